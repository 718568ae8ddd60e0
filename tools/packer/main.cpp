// The packer's command line.
#include <iostream>
#include <map>
#include <span>

#include "tools/packer/Files.h"
#include "tools/packer/Packer.h"
#include "tools/packer/SigningKey.h"

namespace brindlemark {
namespace {

constexpr const char* kUsage = R"(usage:
  packer keygen KEY       writes a new signing key to the file KEY
  packer public-key KEY   prints the public key that goes with it
  packer pack --key KEY --output NAME.pkg [--module LIBRARY] [--cache FOLDER] SOURCE-FOLDER...
                          packs and signs the package NAME (see docs/layouts.md)
)";

// Each gives false when its arguments make no sense.
using Arguments = std::span<const std::string>;

bool pack(Arguments arguments) {
    std::map<std::string, std::filesystem::path> options{
        {"--key", {}}, {"--output", {}}, {"--module", {}}, {"--cache", {}}};
    // Options come in pairs ahead of the folders: `--key k --output a.pkg src` takes two rounds
    // and leaves `src`. A repeated option keeps its last value.
    for (; arguments.size() >= 2 && options.contains(arguments[0]); arguments = arguments.subspan(2)) {
        options[arguments[0]] = arguments[1];
    }
    // `--module` and `--cache` are optional, and reach packFiles as empty paths when not given.
    if (options["--key"].empty() || options["--output"].empty()) return false;
    // A dash here means an unknown option or one without its value, not a folder.
    if (arguments.empty() || arguments[0].starts_with('-')) return false;

    const SigningKey key(options["--key"]);
    // The package is named after the output file without folder or extension: `out/base.pkg` gives
    // `base`.
    const ZipFiles files = packFiles({.name = options["--output"].stem(),
                                      .folders = {arguments.begin(), arguments.end()},
                                      .module = options["--module"],
                                      .cache = options["--cache"]});
    writeFile(options["--output"], key.sign(makeZip(files)));
    return true;
}

bool run(Arguments arguments) {
    if (arguments.size() < 2) return false;
    if (arguments[0] == "pack") return pack(arguments.subspan(1));
    // `pack` has been dealt with by now. The other commands take exactly one argument.
    if (arguments.size() > 2) return false;
    if (arguments[0] == "keygen") {
        SigningKey::generate(arguments[1]);
    } else if (arguments[0] == "public-key") {
        std::cout << SigningKey(arguments[1]).publicKey() << '\n';
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace brindlemark

// The exit status is 0 for success, 2 for arguments that make no sense, and 1 for an exception,
// whose message is printed instead of the usage.
int main(int count, char** words) try {
    if (brindlemark::run(std::vector<std::string>(words + 1, words + count))) return 0;
    std::cerr << brindlemark::kUsage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
