// Keeps rasterised pictures and synthesised sounds under a hash of what they were made from, so that each
// is made once however many packages and build folders need it. The folder can be deleted at any time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlemark {

class AssetCache {
public:
    // With an empty path nothing is kept.
    explicit AssetCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // What `make` gives, or gave earlier for the same `inputs`. Threads and processes may share the folder.
    std::string get(const std::vector<std::string_view>& inputs,
                    const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

}  // namespace brindlemark
