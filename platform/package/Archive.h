// A zip in memory, read within a budget, so that a small file cannot unfold into a huge one.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/Bytes.h"

struct zip;

namespace brindlemark {

class Archive {
public:
    /// What all the files read from one archive may come to.
    static constexpr std::size_t kMaxUnpackedBytes = 128 << 20;

    /// `bytes` must outlive it. If they are not a zip, it has no files.
    explicit Archive(std::span<const std::uint8_t> bytes);

    bool has(const std::string& name) const;
    /// Nothing when the file is missing, damaged or over the budget.
    std::optional<Bytes> read(const std::string& name);

private:
    std::unique_ptr<zip, void (*)(zip*)> zip_;
    std::size_t budget_ = kMaxUnpackedBytes;
};

}  // namespace brindlemark
