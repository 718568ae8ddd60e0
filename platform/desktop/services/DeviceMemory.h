// The few things that a phone itself would remember for the game: consent, permissions, the last account.
// They have a file of their own, so they stay with the installation and never travel with a saved game.
#pragma once

#include <string_view>

#include "platform/Storage.h"

namespace brindlemark {

class DeviceMemory {
public:
    explicit DeviceMemory(Storage& storage)
        : storage_(storage), values_(storage.readObject(kFile).value_or(Value()).asMap().value_or(Map())) {}

    /// Null when nothing is remembered.
    Value get(std::string_view key) const { return values_.get(key); }
    void set(std::string_view key, Value value) {
        values_.set(key, std::move(value));
        storage_.writeObject(kFile, values_);
    }

private:
    static constexpr std::string_view kFile = "StandIns.conf";

    Storage& storage_;
    Map values_;
};

}  // namespace brindlemark
