// The writing half of Amf3.h.
#include <bit>
#include <set>

#include "platform/record/Amf3.h"
#include "platform/record/Amf3Marker.h"

namespace brindlemark {
namespace {

using namespace amf3;

// Writes depth first into bytes_. strings_ and objects_ number their entries in the order of first
// writing, and the decoder counts in the same order, so a change to what gets an index must be
// made on both sides.
class Encoder {
public:
    Bytes encode(const Value& value) && {
        writeValue(value);
        return std::move(bytes_);
    }

private:
    void writeValue(const Value& value) {
        if (const auto truth = value.asBool()) return writeMarker(*truth ? Marker::kTrue : Marker::kFalse);
        if (value.asNumber()) return writeNumber(value);
        if (const auto list = value.asList()) return writeShared(Marker::kArray, *list);
        if (const auto map = value.asMap()) return writeShared(Marker::kObject, *map);
        const auto text = value.asText();
        writeMarker(text ? Marker::kString : Marker::kNull);
        if (text) writeString(*text);
    }

    void writeNumber(const Value& number) {
        const auto whole = number.asInt();
        // 2.5 truncates to 2, which differs from it, so it goes out as a double, as do NaN, the
        // infinities and whole numbers beyond 29 bits. For -1 the mask below gives 0x1FFFFFFF,
        // which the decoder extends to -1 again.
        if (whole && number == *whole && *whole >= kMinInteger && *whole <= kMaxInteger) {
            writeMarker(Marker::kInteger);
            return writeU29(static_cast<std::uint32_t>(*whole) & 0x1FFFFFFF);
        }
        writeMarker(Marker::kDouble);
        const auto bits = std::bit_cast<std::uint64_t>(*number.asNumber());
        for (int shift = 56; shift >= 0; shift -= 8) writeByte(bits >> shift);
    }

    void writeString(const std::string& text) {
        if (!text.empty()) {
            // size() is taken before the insertion, so the first text gets index 0.
            const auto [entry, isNew] = strings_.try_emplace(text, strings_.size());
            if (!isNew) return writeU29(entry->second << 1);
        }
        writeU29(text.size() << 1 | kInline);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    template <typename Container>
    void writeShared(Marker marker, const Container& container) {
        const void* identity = container.identity();
        // A reference back into an open container would make a file that the decoder refuses.
        if (open_.contains(identity)) return writeMarker(Marker::kNull);
        writeMarker(marker);
        // Comes after the cycle test, so that a null takes no index, and before the content, so
        // that outer containers are numbered ahead of inner ones.
        const auto [entry, isNew] = objects_.try_emplace(identity, objects_.size());
        if (!isNew) return writeU29(entry->second << 1);
        open_.insert(identity);
        writeContent(container);
        // Once closed, the container can be met again and is then written as a reference, not as
        // null.
        open_.erase(identity);
    }

    void writeContent(const List& list) {
        writeU29(list.size() << 1 | kInline);
        writeString("");  // No named elements.
        for (const Value& element : list) writeValue(element);
    }

    void writeContent(const Map& map) {
        // The flag is set before any member is written, so a map inside the first one already
        // refers to its traits. The first header is 1 | 2 | 8 = 11, each later one is 1.
        if (std::exchange(traitsWritten_, true)) {
            writeU29(kInline);  // Every map has the traits of the first, whose index is 0.
        } else {
            writeU29(kInline | kInlineTraits | kDynamicTraits);
            writeString("");  // No class name.
        }
        for (const auto& [key, value] : map) {
            // An empty key would be read as the end of the members.
            if (key.empty()) continue;
            writeString(key);
            writeValue(value);
        }
        writeString("");
    }

    // Seven bits to a byte, highest first, except that a fourth byte carries eight.
    void writeU29(std::size_t number) {
        // 300 takes two bytes: 300 >> 7 is 2, written as 0x82, and the low seven bits are 0x2C.
        // From 1 << 21 on, the shifts are 22, 15 and 8, and leading bytes are written even when
        // they carry 0, because the reader knows the eight-bit byte only by its fourth place.
        const bool fourBytes = number >= 1 << 21;
        const int lastBits = fourBytes ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (fourBytes || number >> shift) writeByte(number >> shift | 0x80);
        }
        writeByte(number & ((1U << lastBits) - 1));
    }

    void writeMarker(Marker marker) { writeByte(static_cast<std::uint8_t>(marker)); }
    void writeByte(std::uint64_t bits) { bytes_.push_back(static_cast<std::uint8_t>(bits)); }

    Bytes bytes_;
    std::map<std::string, std::size_t> strings_;
    std::map<const void*, std::size_t> objects_;
    std::set<const void*> open_;
    bool traitsWritten_ = false;
};

}  // namespace

Bytes encodeAmf3(const Value& value) {
    return Encoder().encode(value);
}

}  // namespace brindlemark
