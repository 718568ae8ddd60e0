// Storage that passes everything on to another, and counts the files written through it.
#pragma once

#include "platform/Storage.h"

namespace brindlemark {

class CountedStorage final : public Storage {
public:
    explicit CountedStorage(Storage& inner) : inner_(inner) {}

    /// Each write asked for, whether or not it succeeded.
    int writes = 0;

    bool exists(std::string_view name) const override { return inner_.exists(name); }
    std::optional<Bytes> read(std::string_view name) const override { return inner_.read(name); }
    bool write(std::string_view name, std::span<const std::uint8_t> content) override {
        ++writes;
        return inner_.write(name, content);
    }
    bool remove(std::string_view name) override { return inner_.remove(name); }
    bool isBlocked(std::string_view name) const override { return inner_.isBlocked(name); }

private:
    Storage& inner_;
};

}  // namespace brindlemark
