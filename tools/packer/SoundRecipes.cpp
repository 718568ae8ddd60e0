/*
 * Maps sound names to recipe files, folder by folder, and later fills in each sound's data through
 * jobs. The jobs refer to entries of `sounds_`, which must stay unchanged until they have run.
 */
#include "tools/packer/SoundRecipes.h"

#include "platform/Bytes.h"
#include "tools/packer/AssetCache.h"
#include "tools/packer/Files.h"
#include "tools/packer/PackError.h"
#include "tools/synth/Synth.h"

namespace brindlemark {

SoundRecipes::SoundRecipes(const std::vector<std::vector<std::filesystem::path>>& folders) {
    for (const auto& recipes : folders) {
        // Collected per folder first, so that a clash within a folder can be told from a
        // replacement across folders.
        std::map<std::string, Entry> own;
        for (const auto& recipe : recipes) {
            const auto [first, isNew] = own.emplace(soundName(recipe), Entry{recipe});
            if (!isNew) throw PackError({recipe}, "this name is taken by " + first->second.recipe.string());
        }
        // merge() moves over only the names that `own` lacks, so this folder's recipes win over
        // those of earlier folders.
        own.merge(sounds_);
        sounds_ = std::move(own);
    }
}

std::vector<std::function<void()>> SoundRecipes::synthesisingJobs(const AssetCache& cache) {
    std::vector<std::function<void()>> jobs;
    for (auto& entry : sounds_) {
        jobs.emplace_back([&cache, &sound = entry.second] {
            // The synthesiser's hash and the recipe's text form the key, so a change in either one
            // asks for a new sound.
            sound.ogg = cache.get({BRINDLEMARK_SYNTH_HASH, readFile(sound.recipe)},
                                  [&] { return toText(renderSound(sound.recipe)); });
        });
    }
    return jobs;
}

}  // namespace brindlemark
