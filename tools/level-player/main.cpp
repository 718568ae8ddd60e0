// Runs one level package in a window, without the shell: for trying a level while it is being written.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "generated/PackageKey.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/package/PackageFile.h"
#include "tools/level-player/LoneLevel.h"

namespace brindlemark {
namespace {

constexpr const char* kUsage = R"(usage: level-player FOLDER/NRandom_N.pkg

Help is free. The level's record is kept apart from the game's, as NRandom_N in the game's storage folder.
)";

/// The N of "NRandom_N", or 0.
int levelNumber(std::string_view name) {
    // `NRandom_12` gives 12. Without digits after the prefix, or with a number too large for
    // `int`, `from_chars` leaves the 0 alone, and `play` refuses it.
    constexpr std::string_view kPrefix = "NRandom_";
    int number = 0;
    if (name.starts_with(kPrefix))
        std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), number);
    return number;
}

int refuse(const std::filesystem::path& file, std::string_view fault) {
    std::cerr << file.string() << ": " << fault << '\n';
    return 1;
}

int play(const std::filesystem::path& file) {
    const std::string name = file.stem();
    const int number = levelNumber(name);
    if (number < 1) return refuse(file, "a level's package is named NRandom_N.pkg");
    // With the error code, a failed lookup counts as no file instead of throwing.
    if (std::error_code error; !is_regular_file(file, error)) return refuse(file, "there is no such file");

    std::ifstream stream(file, std::ios::binary);
    const Bytes bytes(std::istreambuf_iterator<char>(stream), {});
    // Checked on the raw bytes before they are opened, since the package is opened with its code
    // allowed.
    if (!isSigned(bytes, kPackagePublicKey)) return refuse(file, "it is not signed with this build's key");
    const auto [package, fault] = openPackage(bytes, name, Code::Allowed);
    if (!package) return refuse(file, fault);
    // `LoneLevel` calls the module without a check of its own.
    if (!package->module) return refuse(file, "it has no rules");

    // Made before the level, so the level is destroyed first and its destructor still finds the
    // stage.
    DesktopPlatform desktop({.title = "Brindlemark: " + name, .publicKey = kPackagePublicKey});
    const LoneLevel level(desktop.platform(), package, number);
    return desktop.run();
}

}  // namespace
}  // namespace brindlemark

int main(int argc, char** argv) {
    // A lone option, such as `--help`, gets the usage text and 2, and is not looked for as a file.
    if (argc == 2 && argv[1][0] != '-') return brindlemark::play(argv[1]);
    std::cerr << brindlemark::kUsage;
    return 2;
}
