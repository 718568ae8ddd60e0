// Ed25519 keys and signatures. A key file holds the 32-byte seed in hexadecimal.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace brindlemark {

class SigningKey {
public:
    /// Writes a new key. Throws PackError rather than replace a file.
    static void generate(const std::filesystem::path& file);

    /// Throws PackError unless the file holds a key.
    explicit SigningKey(const std::filesystem::path& file);

    /// In hexadecimal, as the game's settings take it.
    std::string publicKey() const;

    /// The signature, followed by `content`.
    std::string sign(std::string_view content) const;

private:
    std::array<unsigned char, 32> public_;
    std::array<unsigned char, 64> secret_;
};

}  // namespace brindlemark
