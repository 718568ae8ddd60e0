/*
 * Creates, loads and uses a signing key with libsodium. The file keeps only the seed; the
 * constructor derives both halves of the key pair from it, so the same file gives the same keys on
 * each load. Both generate() and the constructor start the library before they use it.
 */
#include "tools/packer/SigningKey.h"

#include <sodium.h>

#include "tools/packer/Files.h"
#include "tools/packer/Hex.h"
#include "tools/packer/PackError.h"

namespace brindlemark {
namespace {

using Seed = std::array<unsigned char, crypto_sign_SEEDBYTES>;

void startSodium() {
    // sodium_init() returns 1 when it has run before, so only a negative result is a failure.
    if (sodium_init() < 0) throw PackError("libsodium does not start");
}

}  // namespace

void SigningKey::generate(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) throw PackError(file.string() + " exists already");
    startSodium();
    Seed seed;
    randombytes_buf(seed.data(), seed.size());
    writePrivateFile(file, toHex(seed) + "\n");
}

SigningKey::SigningKey(const std::filesystem::path& file) {
    startSodium();
    const std::string hex = readFile(file);
    Seed seed;
    std::size_t length = 0;
    // Newlines are skipped, so the one that generate() writes does no harm. With a null end
    // pointer, other stray characters make the call fail; too few digits show in `length`.
    if (sodium_hex2bin(seed.data(), seed.size(), hex.data(), hex.size(), "\n", &length, nullptr) != 0 ||
        length != seed.size()) {
        throw PackError(file.string() + " does not hold a key");
    }
    crypto_sign_seed_keypair(public_.data(), secret_.data(), seed.data());
}

std::string SigningKey::publicKey() const {
    return toHex(public_);
}

std::string SigningKey::sign(std::string_view content) const {
    // crypto_sign() writes the 64-byte signature and then the content, so 10 bytes become 74. The
    // length is known beforehand, hence the null.
    std::string result(crypto_sign_BYTES + content.size(), '\0');
    crypto_sign(reinterpret_cast<unsigned char*>(result.data()), nullptr,
                reinterpret_cast<const unsigned char*>(content.data()), content.size(), secret_.data());
    return result;
}

}  // namespace brindlemark
