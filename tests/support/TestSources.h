// A source folder that a test writes for itself, and the package that the real packer makes of it.
#pragma once

#include <map>
#include <string>

#include "platform/package/Package.h"
#include "tests/support/Folders.h"
#include "tools/packer/Zip.h"

namespace brindlemark {

class TestSources : public TemporaryFolder {
public:
    /// `files` are contents by path, such as "layouts/door.xml".
    explicit TestSources(const std::map<std::string, std::string>& files);

    // Both throw what the packer throws.
    ZipFiles pack(const std::string& name) const;
    PackagePtr open() const;
};

/// A package file, signed with the key that this build's game trusts.
Bytes signedPackage(const ZipFiles& files);

}  // namespace brindlemark
