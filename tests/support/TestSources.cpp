/*
 * Writes the given files into a folder, then packs them, signs the archive and opens it as a
 * package, in one chain from open() through pack() and signedPackage().
 */
#include "tests/support/TestSources.h"

#include <stdexcept>

#include "platform/package/PackageFile.h"
#include "tools/packer/Packer.h"
#include "tools/packer/SigningKey.h"

namespace brindlemark {

TestSources::TestSources(const std::map<std::string, std::string>& files) {
    for (const auto& [name, content] : files) write(name, content);
}

ZipFiles TestSources::pack(const std::string& name) const {
    return packFiles({.name = name, .folders = {path()}, .cache = path() + "/cache"});
}

PackagePtr TestSources::open() const {
    const auto [package, fault] = openPackage(signedPackage(pack("Test")), "Test", Code::Refused);
    // A package that does not open comes back null with its reason, which becomes the exception's
    // text.
    if (!package) throw std::runtime_error(fault);
    return package;
}

Bytes signedPackage(const ZipFiles& files) {
    return toBytes(SigningKey(BRINDLEMARK_SIGNING_KEY).sign(makeZip(files)));
}

}  // namespace brindlemark
