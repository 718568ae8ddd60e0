/*
 * Puts AMF 3 records on top of the derived class's `read` and `write`.
 */
#include "platform/Storage.h"

#include "platform/record/Amf3.h"

namespace brindlemark {

std::optional<Value> Storage::readObject(std::string_view name) const {
    const auto content = read(name);
    return content ? decodeAmf3(*content) : std::nullopt;
}

bool Storage::writeObject(std::string_view name, const Value& value) {
    return write(name, encodeAmf3(value));
}

bool Storage::isPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set; a plain literal would end before it.
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace brindlemark
