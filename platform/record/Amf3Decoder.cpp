// The reading half of Amf3.h. Nothing is allocated on the strength of a length that the input claims, and
// the first fault sets a flag under which every read gives an empty result and every loop ends.
#include <algorithm>
#include <bit>
#include <charconv>
#include <deque>

#include "platform/record/Amf3.h"
#include "platform/record/Amf3Marker.h"
#include "platform/record/Limits.h"

namespace brindlemark {
namespace {

using namespace amf3;

// The list index that a key spells, if it does.
std::optional<std::uint32_t> indexOf(const std::string& key) {
    // from_chars leaves 0 for an empty or overflowing key and stops early at a stray character.
    // Comparing the number's own spelling with the key catches all of these: "12" gives 12, while
    // "", "007", "1a" and "-1" give nothing.
    std::uint32_t index = 0;
    std::from_chars(key.data(), key.data() + key.size(), index);
    if (std::to_string(index) != key) return std::nullopt;
    return index;
}

// Reads by recursive descent: readValue() handles plain values and passes the rest to
// readShared(), whose readContent() comes back to readValue() for the elements. References are
// indexes into strings_, objects_ and traits_, so each table must be filled in exactly the order
// in which the encoder numbered its entries.
class Decoder {
public:
    // An input of 1 MiB may weigh 16 MiB, while a tiny one still gets 8 MiB.
    explicit Decoder(std::span<const std::uint8_t> bytes)
        : rest_(bytes), maxWeight_(maxRecordWeight(bytes.size())) {}

    std::optional<Value> decode() {
        Value value = readValue();
        if (failed_) return std::nullopt;
        return value;
    }

private:
    // What later references may stand for, and what each of them adds to the record.
    struct Shared {
        Value value;
        // Leaves out the container's own kValueWeight, which readValue() adds at each reference as
        // well.
        std::size_t weight = 0;
        // Levels from the container down, itself included: 1 for a list of numbers.
        int height = 0;
        bool complete = false;
    };

    struct Traits {
        std::vector<std::string> sealedNames;
        bool dynamic = false;
    };

    Value readValue() {
        addWeight(kValueWeight);
        const auto marker = static_cast<Marker>(readBigEndian(1));
        switch (marker) {
            case Marker::kUndefined:
            case Marker::kNull:
                return {};
            case Marker::kFalse:
                return false;
            case Marker::kTrue:
                return true;
            case Marker::kInteger:
                // Moves the sign, bit 28, up to bit 31 and back, which copies it into the bits
                // above: 0x1FFFFFFF becomes 0xFFFFFFF8 and then -1.
                return static_cast<std::int32_t>(readU29() << 3) >> 3;
            case Marker::kDouble:
                return readDouble();
            case Marker::kString:
                return readString();
            default:
                return readShared(marker);
        }
    }

    Value readShared(Marker marker) {
        const std::uint32_t header = readU29();
        if (!(header & kInline)) return followReference(header >> 1);

        // The entry takes its index before its content is read, so an outer container precedes
        // those inside it, as in writeShared().
        Shared& shared = objects_.emplace_back();
        const std::size_t weightBefore = weight_;
        // deepest_ starts afresh here to measure this container alone, and the surrounding maximum
        // is merged back at the end. A list met at depth_ 2 that holds an empty list reaches 4, so
        // its height is 2.
        const int deepestBefore = std::exchange(deepest_, depth_);
        reachDepth(++depth_);
        shared.value = readContent(marker, header);
        --depth_;
        shared.weight = weight_ - weightBefore;
        shared.height = deepest_ - depth_;
        shared.complete = true;
        reachDepth(deepestBefore);
        return shared.value;
    }

    Value followReference(std::size_t index) {
        // A reference to something that is still being read is a cycle.
        if (index >= objects_.size() || !objects_[index].complete) return fail();
        const Shared& shared = objects_[index];
        // A reference costs as much as reading the content again: a list of 100 numbers adds 1600,
        // and its height counts from the present depth.
        addWeight(shared.weight);
        reachDepth(depth_ + shared.height);
        return shared.value;
    }

    Value readContent(Marker marker, std::uint32_t header) {
        const std::uint32_t length = header >> 1;
        switch (marker) {
            case Marker::kArray:
                return readArray(length);
            case Marker::kObject:
                return readObject(header);
            case Marker::kDate:
                return readDouble();
            case Marker::kXmlDocument:
            case Marker::kXml:
            case Marker::kByteArray:
                return readText(length);
            case Marker::kIntVector:
            case Marker::kUintVector:
            case Marker::kDoubleVector:
            case Marker::kObjectVector:
                return readVector(marker, length);
            case Marker::kDictionary:
                return readDictionary(length);
            default:
                return fail();
        }
    }

    // Encoders put the elements that follow a gap under their indexes, so those go back into the list.
    // An array with any other name can only be kept as a map.
    Value readArray(std::uint32_t length) {
        Map named;
        readMembers(named);
        List list;
        while (list.size() < length && !failed_) list.push(readValue());

        if (!std::ranges::all_of(named, [](const auto& entry) { return indexOf(entry.first).has_value(); })) {
            for (std::size_t i = 0; i < list.size(); ++i) named.set(std::to_string(i), list.at(i));
            return named;
        }
        // With two dense elements and a value named "4", the gap at 2 and 3 adds 32 to the weight,
        // and set() then grows the list to 5. Weighing comes first so that a name such as
        // "4000000000" fails before the list grows.
        for (const auto& [key, value] : named) {
            const std::size_t index = *indexOf(key);
            if (index > list.size()) addWeight((index - list.size()) * kValueWeight);
            if (!failed_) list.set(index, value);
        }
        return list;
    }

    Value readObject(std::uint32_t header) {
        const Traits* traits = readTraits(header);
        if (!traits) return fail();
        Map map;
        for (const std::string& name : traits->sealedNames) {
            // The names were read once with the traits, but count again for each object that uses
            // them.
            addWeight(name.size());
            map.set(name, readValue());
            if (failed_) break;
        }
        if (traits->dynamic) readMembers(map);
        return map;
    }

    const Traits* readTraits(std::uint32_t header) {
        // With traits by reference the index lies above two flag bits; with traits in place the
        // member count lies above four. Header 1 means traits 0, and 0x23 means two sealed names
        // and no dynamic members.
        if (!(header & kInlineTraits)) return header >> 2 < traits_.size() ? &traits_[header >> 2] : nullptr;
        if (header & kExternalTraits) return nullptr;  // Only the class itself knows such content.
        Traits& traits = traits_.emplace_back();
        traits.dynamic = (header & kDynamicTraits) != 0;
        // Read although unused, since it moves the input on and may take an index in strings_ that
        // later references count on.
        readString();  // The class name.
        while (traits.sealedNames.size() < header >> 4 && !failed_) {
            addWeight(kValueWeight);
            traits.sealedNames.push_back(readString());
        }
        return &traits;
    }

    void readMembers(Map& map) {
        // An empty key ends the members. After a fault readString() gives an empty one too, so the
        // loop needs no test of failed_.
        for (std::string key = readString(); !key.empty(); key = readString()) map.set(key, readValue());
    }

    Value readVector(Marker marker, std::uint32_t length) {
        take(1);                                            // Whether the length is fixed.
        if (marker == Marker::kObjectVector) readString();  // The elements' class name.
        List list;
        while (list.size() < length && !failed_) list.push(readVectorElement(marker));
        return list;
    }

    Value readVectorElement(Marker marker) {
        if (marker == Marker::kObjectVector) return readValue();
        // These are bare numbers without a marker, so readValue() has not weighed them.
        addWeight(kValueWeight);
        if (marker == Marker::kDoubleVector) return readDouble();
        const std::uint64_t bits = readBigEndian(4);
        return marker == Marker::kIntVector ? Value(static_cast<std::int32_t>(bits)) : Value(bits);
    }

    // Keys that are neither text nor number have no place in a map.
    Value readDictionary(std::uint32_t length) {
        take(1);  // Whether the keys are weak.
        Map map;
        for (std::uint32_t i = 0; i < length && !failed_; ++i) {
            // Both are read before the key is judged; skipping the value of an unusable key would
            // leave the input at the wrong place.
            const Value key = readValue();
            const Value value = readValue();
            if (const auto text = key.asText()) map.set(*text, value);
            if (const auto number = key.asInt()) map.set(std::to_string(*number), value);
        }
        return map;
    }

    std::string readString() {
        const std::uint32_t header = readU29();
        if (header & kInline) {
            std::string text = readText(header >> 1);
            // Empty text takes no index, the same rule as in writeString(); otherwise later
            // references would find the wrong text.
            if (!text.empty()) strings_.push_back(text);
            return text;
        }
        if (header >> 1 >= strings_.size()) fail();
        if (failed_) return {};
        addWeight(strings_[header >> 1].size());
        return strings_[header >> 1];
    }

    std::string readText(std::size_t length) {
        addWeight(length);
        return toText(take(length));
    }

    double readDouble() { return std::bit_cast<double>(readBigEndian(8)); }

    // Three bytes give seven bits each, their top bit telling that more follows, and a fourth
    // gives eight, 29 in all. 0x81 0x00 reads as 1 << 7 | 0 = 128.
    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const auto byte = static_cast<std::uint32_t>(readBigEndian(1));
            number = number << 7 | (byte & 0x7F);
            if (!(byte & 0x80)) return number;
        }
        return number << 8 | static_cast<std::uint32_t>(readBigEndian(1));
    }

    std::uint64_t readBigEndian(std::size_t size) {
        std::uint64_t bits = 0;
        for (const std::uint8_t byte : take(size)) bits = bits << 8 | byte;
        return bits;
    }

    // All input is consumed here. When too little is left, failed_ is set and nothing is consumed;
    // from then on every call gives an empty span, which readBigEndian() turns into 0.
    std::span<const std::uint8_t> take(std::size_t size) {
        if (size > rest_.size()) fail();
        if (failed_) return {};
        return std::exchange(rest_, rest_.subspan(size)).first(size);
    }

    void addWeight(std::size_t weight) {
        weight_ += weight;
        if (weight_ > maxWeight_) fail();
    }

    // Level 64 is still accepted; level 65 sets failed_, which also ends the recursion.
    void reachDepth(int depth) {
        deepest_ = std::max(deepest_, depth);
        if (depth > kMaxRecordDepth) fail();
    }

    Value fail() {
        failed_ = true;
        return {};
    }

    std::span<const std::uint8_t> rest_;
    std::vector<std::string> strings_;
    // Deques, because an entry is held while the ones inside it are added.
    std::deque<Shared> objects_;
    std::deque<Traits> traits_;
    std::size_t maxWeight_;
    std::size_t weight_ = 0;
    int depth_ = 0;
    int deepest_ = 0;  // Within the container being read.
    bool failed_ = false;
};

}  // namespace

std::optional<Value> decodeAmf3(std::span<const std::uint8_t> bytes) {
    return Decoder(bytes).decode();
}

}  // namespace brindlemark
