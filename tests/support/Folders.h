// Where a test finds the repository and the build's results, and where it may write.
#pragma once

#include <string>
#include <string_view>

namespace brindlemark {

// The repository's root. No folder named here ends in a slash.
std::string sourceFolder();

// The folder that holds the programs, packages/ and content/.
std::string buildFolder();

// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

    // Writes a file inside the folder, making sub-folders as needed, and returns its full path.
    std::string write(const std::string& name, std::string_view content) const;

private:
    std::string path_;
};

}  // namespace brindlemark
