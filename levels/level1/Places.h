// Where the player can be: the scenes of the level clip, and the frames of the close-up panel.
#pragma once

#include <string>

namespace brindlemark::level1 {

inline constexpr const char* kStudy = "main1";
inline constexpr const char* kRecordsRoom = "main2";
inline constexpr const char* kIntro = "main3";
inline constexpr const char* kColourScreen = "zoom51";
inline constexpr const char* kSequenceScreen = "zoom52";

/// A close-up's number is that of its frame, its art `nN`, its hotspot `movN` and its scene hint.
enum CloseUp {
    kNoCloseUp = 1,  ///< what the panel rests on
    kStudyTerminal,
    kFloor,
    kStudyDrawer,
    kScanner,
    kTypewriter,
    kClocks,
    kRecordsTerminal,
    kShelf,
    kRecordsDrawer,
    kExitLock,
};

inline std::string labelOf(CloseUp closeUp) {
    return "a" + std::to_string(closeUp);
}

constexpr const char* roomOf(CloseUp closeUp) {
    return closeUp <= kScanner ? kStudy : kRecordsRoom;
}

inline constexpr const char* kFileView = "iner1";
inline constexpr const char* kTornPaperView = "iner2";
inline constexpr const char* kPaperView = "iner3";
inline constexpr const char* kBoxView = "iner4";
inline constexpr const char* kCluePaperView = "iner5";
inline constexpr const char* kSparePaperView = "iner6";

}  // namespace brindlemark::level1
