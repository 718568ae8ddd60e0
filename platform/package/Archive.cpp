/*
 * Opens a zip over the caller's bytes and unpacks whole entries, charging each one's stated size
 * to a shared budget before any memory is taken for it.
 */
#include "platform/package/Archive.h"

#include <zip.h>

namespace brindlemark {

Archive::Archive(std::span<const std::uint8_t> bytes) : zip_(nullptr, zip_discard) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (source) zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    // An opened archive owns its source; after a failed open it must be freed here.
    if (!zip_) zip_source_free(source);
}

bool Archive::has(const std::string& name) const {
    return zip_ && zip_name_locate(zip_.get(), name.c_str(), 0) >= 0;
}

std::optional<Bytes> Archive::read(const std::string& name) {
    zip_stat_t entry;
    if (!zip_ || zip_stat(zip_.get(), name.c_str(), 0, &entry) != 0 || entry.size > budget_)
        return std::nullopt;
    // Charged before reading, so damaged and repeated reads count too. After 100 MiB, 28 MiB are
    // left and a 30 MiB entry is refused.
    budget_ -= entry.size;

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_.get(), entry.index, 0),
                                                                 zip_fclose);
    if (!file) return std::nullopt;
    Bytes content(entry.size);
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content)) return std::nullopt;
    // The checksum is compared only when a read meets the end.
    std::uint8_t beyond = 0;
    // A failed checksum gives -1 and surplus data gives 1; only the end gives 0.
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return content;
}

}  // namespace brindlemark
