/*
 * Looks a result up by a hash of its inputs and runs the maker only when no file has that name, so
 * `inputs` must cover everything the result depends on.
 */
#include "tools/packer/AssetCache.h"

#include <sodium.h>

#include <array>

#include "tools/packer/Files.h"
#include "tools/packer/Hex.h"

namespace brindlemark {
namespace {

// Each length goes in front to keep the boundaries: "ab", "c" joins to 2:ab1:c, but "a", "bc" to
// 1:a2:bc.
std::string hashOf(const std::vector<std::string_view>& inputs) {
    std::string joined;
    for (const std::string_view input : inputs)
        joined.append(std::to_string(input.size()) + ":").append(input);

    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(joined.data()),
                       joined.size(), nullptr, 0);
    return toHex(hash);
}

}  // namespace

std::string AssetCache::get(const std::vector<std::string_view>& inputs,
                            const std::function<std::string()>& make) const {
    if (folder_.empty()) return make();
    const std::filesystem::path entry = folder_ / hashOf(inputs);
    if (std::filesystem::exists(entry)) return readFile(entry);
    std::string made = make();
    // Stored only after `make` has returned, so one that throws leaves no entry.
    writeFile(entry, made);
    return made;
}

}  // namespace brindlemark
