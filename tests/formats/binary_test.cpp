/*
 * Checks the binary codec in both directions. Small helpers put records together as strings, and
 * the tests compare them with what toBinary writes or feed them to fromBinary. Other tests send
 * sample records through both functions and back. The last two cover bad input, where a stream is
 * either read or refused with formats::Error and nothing else may escape.
 */
#include "formats/binary.h"
#include "formats/json.h"
#include "sample_records.h"

#include <gtest/gtest.h>

namespace {

using formats::fromBinary;
using formats::toBinary;
using sample::Pantry;
using namespace std::string_literals;

// Streams put together by hand from the record layouts of MS-NRBF, so that the codec is not only checked against
// itself.
std::string int32(std::int32_t value) {
    // Copies the number as it lies in memory, which matches the format's low byte first only on a
    // little-endian machine.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string text(const std::string& value) {
    // The length is a single byte here, which suits texts below 128 bytes; longer ones need more
    // length bytes.
    return static_cast<char>(value.size()) + value;
}

std::string stream(const std::string& records) {
    // The header names object 1 as the root, so the records must define that id. The s suffix
    // keeps the leading zero byte, which a plain literal would treat as its end.
    return "\0"s + int32(1) + int32(-1) + int32(1) + int32(0) + records + "\x0b";
}

std::string reference(int id) {
    return "\x09" + int32(id);
}

const std::string library = "\x0c" + int32(2) + text("Zestora, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");

/// The start of a root object with one member of no declared type.
std::string rootWith(const std::string& member, const std::string& className = "Pantry") {
    // Ends where the member's value begins, so the caller appends that value as a record of its
    // own. Ids 1 and 2 are taken by the root and the library.
    return library + "\x05" + int32(1) + text(className) + int32(1) + text(member) + "\x02" + int32(2);
}

/// A growable list whose items are object 4.
std::string list(int size, const std::string& className = "System.Collections.Generic.List`1[[X]]") {
    // The type bytes say that _items is an object and _size a 32-bit number; the two values follow
    // in that order. The caller has to append object 4.
    return "\x04" + int32(3) + text(className) + int32(2) + text("_items") + text("_size") + "\x02\0\x08"s +
           reference(4) + int32(size);
}

const std::string threeNumbers = "\x0f" + int32(4) + int32(3) + "\x08" + int32(7) + int32(8) + int32(0);

TEST(Binary, WritesTheRecordsOfTheFormat) {
    EXPECT_EQ(toBinary("hello"s), stream("\x06" + int32(1) + text("hello")));

    // The number stands in the record itself, while the spice follows as a record of its own.
    // Types come before the library id and values after it.
    const std::string jar = "\x05" + int32(1) + text("Pantry+Jar") + int32(2) + text("grams") + text("spice") +
                            "\0\x04\x08"s + text("Pantry+Spice") + int32(2) + int32(2) + int32(20);
    const std::string spice =
        "\x05" + int32(-3) + text("Pantry+Spice") + int32(1) + text("value__") + "\0\x08"s + int32(2) + int32(7);
    EXPECT_EQ(toBinary(Pantry::Jar{20, Pantry::Spice::Saffron}), stream(library + jar + spice));
}

TEST(Binary, ReadsBackEveryKindOfField) {
    const Pantry pantry = sample::stockedPantry();
    // Comparing the JSON of both covers all fields that JSON shows without an equality operator
    // for the records.
    EXPECT_EQ(formats::toJson(fromBinary<Pantry>(toBinary(pantry))), formats::toJson(pantry));
    EXPECT_EQ(fromBinary<std::string>(toBinary(pantry.owner)), pantry.owner);
}

TEST(Binary, KeepsNoneApartFromEmptyAndSharedRecordsShared) {
    Pantry pantry = sample::stockedPantry();
    pantry.favourites.push_back(nullptr);
    // A copy with equal content but its own identity. After reading, entries 0 and 1 must still be
    // one object and entry 3 another.
    pantry.favourites.push_back(std::make_shared<Pantry::Jar>(*pantry.favourites[0]));
    const Pantry read = fromBinary<Pantry>(toBinary(pantry));
    EXPECT_FALSE(read.orders);
    EXPECT_EQ(read.favourites.at(0), read.favourites.at(1));
    EXPECT_EQ(read.favourites.at(2), nullptr);
    EXPECT_NE(read.favourites.at(0), read.favourites.at(3));

    pantry.orders.emplace();
    EXPECT_EQ(fromBinary<Pantry>(toBinary(pantry)).orders, std::vector<int>{});
}

TEST(Binary, ReadsWhatOtherWritersMayWrite) {
    // The array has three items but the list a size of 2, so the last item is spare room and is
    // dropped.
    const auto spareCapacity = fromBinary<Pantry>(stream(rootWith("orders") + reference(3) + list(2) + threeNumbers));
    EXPECT_EQ(spareCapacity.orders, (std::vector{7, 8}));
    // The stream has no owner, so the field keeps its default.
    EXPECT_EQ(spareCapacity.owner, "Tamsi");

    // One record stands for three nulls and fills the array of four after "hot". The list uses two
    // entries, and the null among them is read as an empty text.
    const std::string runOfNulls = "\x11" + int32(4) + int32(4) + "\x06" + int32(5) + text("hot") + "\x0d\x03";
    EXPECT_EQ(fromBinary<Pantry>(stream(rootWith("labels") + list(2) + runOfNulls)).labels, (std::vector{"hot"s, ""s}));

    EXPECT_NO_THROW(fromBinary<Pantry>(stream(rootWith("retired") + "\x08\x08" + int32(1))));
}

TEST(Binary, RefusesHostileStreams) {
    // Each array holds just the next one, which makes nearly 100,000 levels; a reader that calls
    // itself for each level without a limit would run out of stack.
    std::string nested = rootWith("retired");
    for (int id = 3; id < 100'000; ++id) {
        nested += "\x10" + int32(id) + int32(1);
    }
    std::string multiplied = rootWith("labels") + list(10'000) + "\x11" + int32(4) + int32(10'000);
    // The three length bytes carry seven bits each: 0x40 shifted by 14 is 1,048,576, the 1 << 20
    // characters that follow.
    multiplied += "\x06" + int32(5) + "\x80\x80\x40" + std::string(1 << 20, 'x');
    for (int i = 1; i < 10'000; ++i) {
        // Each reference takes five bytes but stands for the whole text, so a stream of about one
        // megabyte would grow to some ten gigabytes if each label got its own copy.
        multiplied += reference(5);
    }
    // Each case breaks one rule within an otherwise complete stream. The two billion nulls take
    // only a few bytes, so the size must be refused before memory is set aside for it.
    const std::pair<const char*, std::string> cases[] = {
        {"another root class", rootWith("owner", "System.Diagnostics.Process") + "\x0a"},
        {"another class for a list", rootWith("orders") + list(1, "System.Collections.Stack") + threeNumbers},
        {"a number for a text", rootWith("owner") + "\x08\x08" + int32(1)},
        {"a reference to nothing", rootWith("retired") + reference(9)},
        {"one id twice", rootWith("owner") + "\x06" + int32(1) + text("x")},
        {"an undescribed class", rootWith("retired") + "\x01" + int32(3) + int32(3)},
        {"a list longer than its items", rootWith("orders") + list(4) + threeNumbers},
        {"a negative size", rootWith("orders") + list(-1) + threeNumbers},
        {"two billion nulls", rootWith("retired") + "\x10" + int32(3) + int32(INT32_MAX) + "\x0e" + int32(INT32_MAX)},
        {"endless nesting", nested + "\x0a"},
        {"one long text many times", multiplied},
    };
    for (const auto& [what, records] : cases) {
        EXPECT_THROW(fromBinary<Pantry>(stream(records)), formats::Error) << what;
    }
}

TEST(Binary, RefusesEveryCutAndSurvivesEveryDamagedByte) {
    const std::string bytes = toBinary(sample::stockedPantry());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Covers each shorter length, the empty stream included.
        EXPECT_THROW(fromBinary<Pantry>(bytes.substr(0, at)), formats::Error) << at;
        // The three masks change the lowest bit, two middle bits and the whole byte, so each byte
        // is tried as a near and a distant value.
        for (const int flipped : {0x01, 0x0c, 0xff}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ flipped);
            try {
                fromBinary<Pantry>(damaged);
            } catch (const formats::Error&) {
                // The format has no checksum, so either outcome is right; any other exception is not.
            }
        }
    }
}

}  // namespace
