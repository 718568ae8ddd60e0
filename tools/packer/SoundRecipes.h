// A package's sounds, synthesised from its recipes.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brindlemark {

class AssetCache;

class SoundRecipes {
public:
    struct Entry {
        std::filesystem::path recipe;
        std::string ogg;  ///< empty until its job has run
    };

    /// A later folder's recipe takes the place of an earlier one's. Throws PackError when two recipes of one
    /// folder give one name.
    explicit SoundRecipes(const std::vector<std::vector<std::filesystem::path>>& folders);

    const std::map<std::string, Entry>& all() const { return sounds_; }

    /// One for each sound; they can run side by side.
    std::vector<std::function<void()>> synthesisingJobs(const AssetCache& cache);

private:
    std::map<std::string, Entry> sounds_;
};

}  // namespace brindlemark
