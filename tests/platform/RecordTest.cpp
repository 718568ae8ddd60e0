// Values, and their way into AMF 3 and JSON and back.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/record/Amf3.h"
#include "platform/record/Json.h"
#include "platform/record/Limits.h"

namespace brindlemark {
namespace {

// Reads hexadecimal numbers parted by any amount of white space, so the tables can group bytes
// with double spaces.
Bytes hex(const std::string& digits) {
    Bytes bytes;
    std::istringstream stream(digits);
    for (int byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

Value nested(int depth, Value core = {}) {
    for (int i = 0; i < depth; ++i) core = List{core};
    return core;
}

// One list handle is stored under two keys. AMF 3 has to bring that sharing back, while JSON can
// only repeat the content.
Map savedGame() {
    const List opened{1, 2, 3};
    return {{"tcoin", 40},
            {"Language", "ไทย"},
            {"bgsoundon", true},
            {"entry", 1798290000123.0},
            {"PROGRESS_COUNT", List{"", 12.5, nullptr}},
            {"LevelOpenedArr", opened},
            {"PlayingLevel", opened},
            {"Object1to10", Map{{"Game1", Map{{"puzzle2", -4}, {"Language", "ไทย"}}}}}};
}

// Setting index 2 of a one-item list fills the gap with null. The copied map keeps its own keys,
// so "copied" survives the erase, but its "shared" entry is still the same list: the copy goes one
// level deep.
TEST(Value, HandlesShareTheirContentAndCopiesDoNot) {
    List field{1};
    Map record{{"shared", field}, {"copied", field.copy()}};
    const Map snapshot = record.copy();
    field.set(2, "late");
    record.erase("copied");

    EXPECT_EQ(record, (Map{{"shared", List{1, nullptr, "late"}}}));
    EXPECT_EQ(snapshot.get("copied"), List{1.0});
    EXPECT_TRUE(snapshot.get("shared").asList()->sameAs(field));
    EXPECT_TRUE(field.at(3).isNull());
}

TEST(Value, OnlyNumbersThatFitReadAsIntegers) {
    EXPECT_EQ(Value(-7.9).asInt(), -7);
    EXPECT_EQ(Value(2147483647U).asInt(), 2147483647);
    for (const Value& other : List{2147483648U, std::nan(""), HUGE_VAL, "7", true, nullptr}) {
        EXPECT_FALSE(other.asInt());
    }
}

// Integers take seven bits a byte, so 128 becomes 81 00; a fourth byte carries eight. Outside
// -0x10000000 to 0xFFFFFFF a double is written instead. A repeated "a" turns into reference 00,
// while the empty string is spelled out as 01 each time and takes no index. In the shared case the
// outer list is object 0 and the inner one object 1, hence 09 02.
TEST(Amf3, WritesAndReadsTheStandardBytes) {
    const List shared{true};
    const std::pair<Value, const char*> cases[] = {
        {127, "04 7F"},
        {128.0, "04 81 00"},
        {0x4000, "04 81 80 00"},
        {0x1FFFFF, "04 FF FF 7F"},
        {0x200000, "04 80 C0 80 00"},
        {0xFFFFFFF, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-0x10000000, "04 C0 80 80 00"},
        {0x10000000, "05 41 B0 00 00 00 00 00 00"},
        {0.5, "05 3F E0 00 00 00 00 00 00"},
        {List{"", "a", "", "a"}, "09 09 01  06 01  06 03 61  06 01  06 00"},
        {List{shared, shared}, "09 05 01  09 03 01 03  09 02"},
        {Map{{"a", Map{{"a", false}}}}, "0A 0B 01  03 61  0A 01 00 02 01  01"},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(encodeAmf3(value), hex(bytes)) << bytes;
        EXPECT_EQ(decodeAmf3(hex(bytes)), std::optional(value)) << bytes;
    }
}

// These forms are only read, as the plain values on the right. In the gap case, 7 is the dense
// item and 9 has the key "2", so index 1 becomes null. With the key "k" the array cannot stay a
// list and turns into a map, its dense item under "0".
TEST(Amf3, ReadsWhatOtherEncodersWrite) {
    const std::tuple<const char*, const char*, Value> cases[] = {
        {"undefined", "00", nullptr},
        {"sealed traits, used again", "09 05 01  0A 13 03 43 03 78 04 01  0A 01 04 02",
         List{Map{{"x", 1}}, Map{{"x", 2}}}},
        {"sealed and dynamic", "0A 1B 01 03 78 03  03 79 02 01", Map{{"x", true}, {"y", false}}},
        {"array with a gap", "09 03  03 32 04 09 01  04 07", List{7, nullptr, 9}},
        {"array with a name", "09 03  03 6B 04 09 01  04 07", Map{{"0", 7}, {"k", 9}}},
        {"date and its reference", "09 05 01  08 01 40 8F 40 00 00 00 00 00  08 02", List{1000, 1000}},
        {"int vector", "0D 03 00 FF FF FF FF", List{-1}},
        {"uint vector", "0E 03 00 FF FF FF FF", List{4294967295U}},
        {"double vector", "0F 03 01 3F E0 00 00 00 00 00 00", List{0.5}},
        {"object vector", "10 03 00 03 2A 06 00", List{"*"}},
        {"dictionary", "11 03 00 04 05 03", Map{{"5", true}}},
        {"byte array", "0C 05 68 69", "hi"},
    };
    for (const auto& [what, bytes, value] : cases) {
        EXPECT_EQ(decodeAmf3(hex(bytes)), std::optional(value)) << what;
    }
}

TEST(Amf3, ARecordComesBackWithItsSharing) {
    const Map record = decodeAmf3(encodeAmf3(savedGame())).value().asMap().value();
    EXPECT_EQ(record, savedGame());
    EXPECT_TRUE(record.get("PlayingLevel").asList()->sameAs(*record.get("LevelOpenedArr").asList()));
}

TEST(Amf3, RefusesHostileInput) {
    Value doubling = List{};
    // After 40 rounds there are only 41 distinct lists and few bytes, yet following the references
    // would visit 2^40 innermost lists. The decoder has to count what references stand for, not
    // just what was sent.
    for (int i = 0; i < 40; ++i) doubling = List{doubling, doubling};
    List repeatedText;
    for (int i = 0; i < 1000; ++i) repeatedText.push(std::string(10000, 'x'));
    // One level short of the limit. Inside one list it just fits, as the last line of this test
    // shows; inside two it is one too deep, even when reached by reference.
    const Value deep = nested(kMaxRecordDepth - 1);

    const std::pair<const char*, Bytes> cases[] = {
        {"unknown marker", hex("12 01")},
        {"list inside itself", hex("09 03 01 09 00")},
        {"unknown string", hex("06 00")},
        {"unknown object", hex("0A 02")},
        {"unknown traits", hex("0A 05")},
        {"external traits", hex("0A 07 03 43")},
        {"absurd text", hex("06 FF FF FF FF")},
        {"absurd array", hex("09 FF FF FF FF 01")},
        {"absurd vector", hex("0F FF FF FF FF 00")},
        {"absurd traits", hex("0A FF FF FF F3 01")},
        {"absurd index", hex("09 01 13 39 39 39 39 39 39 39 39 39 03 01")},
        {"too deep", encodeAmf3(nested(kMaxRecordDepth + 1))},
        {"too deep by reference", encodeAmf3(List{deep, List{deep}})},
        {"doubling references", encodeAmf3(doubling)},
        {"repeated text", encodeAmf3(repeatedText)},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(decodeAmf3(bytes)) << what;
    EXPECT_TRUE(decodeAmf3(encodeAmf3(List{deep, deep})));
}

// The first list spends kMaxRecordWeight on its items alone, and passes because each item has
// bytes of its own. The second loop adds to the same list and exceeds even the larger allowance
// for spelled out records.
TEST(Amf3, AHeavyRecordIsReadWhenItsBytesSpellItOut) {
    List levels;
    for (std::size_t i = 0; i < kMaxRecordWeight / kValueWeight; ++i) levels.push(1);
    EXPECT_TRUE(decodeAmf3(encodeAmf3(Map{{"LevelOpenedArr", levels}})));
    for (std::size_t i = 0; i < kMaxSpelledOutRecordWeight / kValueWeight; ++i) levels.push(1);
    EXPECT_FALSE(decodeAmf3(encodeAmf3(Map{{"LevelOpenedArr", levels}})));
}

// Every shorter prefix, the empty one included, must be refused. A flipped bit may still give a
// readable value, so the test asks only that whatever was decoded survives a trip through JSON.
TEST(Amf3, ACutFileIsRefusedAndAnAlteredOneIsHarmless) {
    const Bytes whole = encodeAmf3(savedGame());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(decodeAmf3(std::span(whole).first(at))) << at;
        for (int bit = 0; bit < 8; ++bit) {
            Bytes altered = whole;
            altered[at] ^= 1 << bit;
            const auto value = decodeAmf3(altered);
            EXPECT_TRUE(!value || decodeJson(encodeJson(*value))) << at;
        }
    }
}

TEST(Json, ARecordComesBackEqualButUnshared) {
    const Map record = decodeJson(encodeJson(savedGame())).value().asMap().value();
    EXPECT_EQ(record, savedGame());
    EXPECT_FALSE(record.get("PlayingLevel").asList()->sameAs(*record.get("LevelOpenedArr").asList()));
}

// Whole doubles lose their decimal point, values JSON has no number for become null, and the stray
// byte FF is replaced so that the text stays valid UTF-8.
TEST(Json, WritesWholeNumbersPlainlyAndMendsWhatItCannotHold) {
    EXPECT_EQ(encodeJson(List{50.0, 1798290000123.0, std::nan(""), -HUGE_VAL, "a\xFF"}),
              "[50,1798290000123,null,null,\"a\uFFFD\"]");
}

// The million open brackets would exhaust the stack of a reader that recursed without a depth
// limit. The last text is well-formed and fails by weight alone.
TEST(Json, RefusesHostileInput) {
    const std::string cases[] = {"",
                                 R"({"tcoin":4)",
                                 "{} {}",
                                 "1e999",
                                 "\"\xFF\"",
                                 encodeJson(nested(kMaxRecordDepth + 1)),
                                 std::string(1000000, '['),
                                 encodeJson(std::string(kMaxRecordWeight, 'x'))};
    for (const std::string& text : cases) EXPECT_FALSE(decodeJson(text)) << text.substr(0, 20);
}

TEST(Record, AListInsideItselfIsWrittenAsNull) {
    List list{1};
    list.push(list);
    const std::optional<Value> expected = List{1, nullptr};
    EXPECT_EQ(decodeAmf3(encodeAmf3(list)), expected);
    EXPECT_EQ(decodeJson(encodeJson(list)), expected);
    // Takes the list's handle to itself out again, since shared ownership alone would never free
    // such a cycle.
    list.erase(1);
}

}  // namespace
}  // namespace brindlemark
