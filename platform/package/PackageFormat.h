// How a package lies in its file: a signature, then the zip that it signs. The manifest lists the rest:
//
//     <package name="NRandom_1" contract="1">
//       <picture name="room/desk#drawer" file="pictures/1.webp" bounds="x y w h" painted="x y w h"/>
//       <sound name="drawer" file="sounds/1.ogg"/>
//       <texts name="english" file="texts/english.xml"/>     holding <text key="…" value="…"/>
//     </package>
#pragma once

#include <cstddef>

namespace brindlemark {

inline constexpr std::size_t kSignatureBytes = 64;

inline constexpr const char* kManifestFile = "manifest.xml";
inline constexpr const char* kLayoutFile = "layout.xml";
inline constexpr const char* kModuleFile = "module.so";

}  // namespace brindlemark
