/*
 * Builds the archive in a memory buffer that libzip writes to, then copies it out as a string.
 * Entries go in by the map's key order with one fixed date, so neither the order of insertion nor
 * the clock reaches the bytes.
 */
#include "tools/packer/Zip.h"

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "tools/packer/PackError.h"

namespace brindlemark {
namespace {

constexpr int kDeflateLevel = 6;

void require(bool done) {
    if (!done) throw PackError("libzip could not write the archive");
}

/// A zip keeps local times, so this is the same date in every time zone.
std::time_t fixedDate() {
    // Years count from 1900 and months from 0, so this is midnight on 1 January 2000.
    std::tm date{.tm_mday = 1, .tm_year = 100};
    return std::mktime(&date);
}

void add(zip_t* archive, const std::string& name, const std::string& content) {
    // The last 0 leaves the buffer with the caller. libzip reads it in zip_close, so `content`
    // must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    require(index >= 0);
    const bool compressedAlready = name.ends_with(".webp") || name.ends_with(".ogg");
    zip_set_file_compression(archive, index, compressedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                             kDeflateLevel);
    zip_file_set_mtime(archive, index, fixedDate(), 0);
}

}  // namespace

std::string makeZip(const ZipFiles& files) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    require(archive);
    zip_source_keep(memory.get());  // Closing the archive gives up a reference.
    for (const auto& [name, content] : files) add(archive, name, content);
    require(zip_close(archive) == 0);

    // The position at the end is the archive's size. The second seek goes back to the start for
    // the read.
    require(zip_source_open(memory.get()) == 0 && zip_source_seek(memory.get(), 0, SEEK_END) == 0);
    std::string bytes(zip_source_tell(memory.get()), '\0');
    require(zip_source_seek(memory.get(), 0, SEEK_SET) == 0 &&
            zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

}  // namespace brindlemark
