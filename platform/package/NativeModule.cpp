#include "platform/package/NativeModule.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <map>

namespace brindlemark {
namespace {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

/// A file in memory that holds `bytes` and can no longer be changed; -1 on failure.
int sealedFile(std::span<const std::uint8_t> bytes) {
    const int file = memfd_create("brindlemark-level", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file < 0) return -1;
    if (write(file, bytes.data(), bytes.size()) == std::ssize(bytes) &&
        fcntl(file, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0) {
        return file;
    }
    close(file);
    return -1;
}

}  // namespace

NativeModule loadNativeModule(std::span<const std::uint8_t> bytes) {
    static std::map<Digest, NativeModule> mapped;
    Digest digest;
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
    if (const auto known = mapped.find(digest); known != mapped.end()) return known->second;

    const int file = sealedFile(bytes);
    if (file < 0) return {.fault = "no room in memory"};
    void* library = dlopen(("/proc/self/fd/" + std::to_string(file)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        close(file);
        return {.fault = dlerror()};
    }
    // The file stays open. dlopen knows a library by its path, so if a later module came by the same
    // descriptor it would be handed this one's code.
    const auto entry = reinterpret_cast<ModuleEntry>(dlsym(library, kModuleEntry));
    return mapped[digest] = {entry, entry ? "" : "it has no entry point"};
}

}  // namespace brindlemark
