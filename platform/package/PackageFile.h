// The steps from a package's bytes to its contents, in the order that they must be taken.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/package/Package.h"

namespace brindlemark {

/// Whether the owner of `publicKey` (Ed25519, in hexadecimal) signed these bytes. Parses nothing.
bool isSigned(std::span<const std::uint8_t> bytes, std::string_view publicKey);

/// Why the manifest is not that of the package wanted; empty when it is. Runs no code.
std::string manifestFault(std::span<const std::uint8_t> bytes, const std::string& name, Code code);

struct OpenedPackage {
    PackagePtr package;  ///< null when there is a fault
    std::string fault;
};

/// Checks the manifest, reads the contents and, last of all, loads any module. The bytes must be trusted:
/// signed, or the application's own.
OpenedPackage openPackage(std::span<const std::uint8_t> bytes, const std::string& name, Code code);

}  // namespace brindlemark
