// Whole files in and out. Every failure is a PackError.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brindlemark {

std::string readFile(const std::filesystem::path& path);

// Readers see the old file or the whole new one, never a part. Missing folders are made.
void writeFile(const std::filesystem::path& path, std::string_view content);

// The same, for a file that only its owner may read.
void writePrivateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace brindlemark
