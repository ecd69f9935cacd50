#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/nrbf_format.h"
#include "platform/data/nrbf_reader.h"
#include "platform/data/nrbf_writer.h"

namespace tw {
namespace {

using Bytes = std::vector<uint8_t>;

// A small record with one member of every type the save file uses.
NrbfObject SampleObject() {
    NrbfObject o;
    o.libraryName = "Lib";
    o.className = "Rec";
    o.Add("a", int32_t{-2});
    o.Add("b", uint32_t{4000000000u});
    o.Add("c", true);
    o.Add("d", NrbfDateTime{636556752000000000, DateTimeKind::Utc});  // 2018-03-03 12:00 UTC
    o.Add("e", std::optional<std::string>("h\xC3\xA9"));              // "hé", 3 UTF-8 bytes
    o.Add("f", std::optional<std::string>());                         // absent
    o.Add("g", std::optional<std::string>(""));                       // present but empty
    return o;
}

// The same record, byte by byte from the record layouts.
const Bytes kGolden = {
    // Serialization header: record type 0, root id 1, header id -1, version 1.0.
    0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00,
    // [17] Binary library: record type 12, library id 2, name "Lib" (length 3).
    0x0C, 0x02, 0x00, 0x00, 0x00, 0x03, 'L', 'i', 'b',
    // [26] Class with members and types: record type 5, object id 1, name "Rec".
    0x05, 0x01, 0x00, 0x00, 0x00, 0x03, 'R', 'e', 'c',
    // [35] Member count 7, then the names "a" to "g", each with a 1-byte length.
    0x07, 0x00, 0x00, 0x00, 0x01, 'a', 0x01, 'b', 0x01, 'c', 0x01, 'd', 0x01, 'e', 0x01, 'f', 0x01,
    'g',
    // [53] Binary types: four primitives (0), three strings (1).
    0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01,
    // [60] Primitive types of the four primitives: Int32 8, UInt32 15, Boolean 1, DateTime 13.
    0x08, 0x0F, 0x01, 0x0D,
    // [64] Library id 2.
    0x02, 0x00, 0x00, 0x00,
    // [68] a: Int32 -2.
    0xFE, 0xFF, 0xFF, 0xFF,
    // [72] b: UInt32 4000000000 = 0xEE6B2800.
    0x00, 0x28, 0x6B, 0xEE,
    // [76] c: Boolean true.
    0x01,
    // [77] d: ticks 0x08D580FE4A562000 with kind 1 (UTC) in the top two bits: 0x48D5...
    0x00, 0x20, 0x56, 0x4A, 0xFE, 0x80, 0xD5, 0x48,
    // [85] e: string record type 6, object id 3, length 3, UTF-8 "hé".
    0x06, 0x03, 0x00, 0x00, 0x00, 0x03, 'h', 0xC3, 0xA9,
    // [94] f: the null record, type 10.
    0x0A,
    // [95] g: string record type 6, object id 4, length 0.
    0x06, 0x04, 0x00, 0x00, 0x00, 0x00,
    // [101] Message end, type 11.
    0x0B};

constexpr std::size_t kLibraryRecord = 17, kLibraryNameLength = 22, kClassRecord = 26,
                      kClassId = 27, kMemberCount = 35, kBinaryTypes = 53, kPrimitiveTypes = 60,
                      kClassLibraryId = 64, kBool = 76, kDate = 77, kFirstString = 85,
                      kFirstStringLength = 90, kSecondString = 95, kMessageEnd = 101;

void Put32(Bytes& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void Replace(Bytes& b, std::size_t at, std::size_t count, const Bytes& with) {
    b.erase(b.begin() + at, b.begin() + at + count);
    b.insert(b.begin() + at, with.begin(), with.end());
}

TEST(Nrbf, WriterIsByteExactToTheRecordLayouts) {
    auto written = WriteNrbf(SampleObject());
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(*written, kGolden);
}

TEST(Nrbf, ReaderRoundTripsTheGoldenStream) {
    auto read = ReadNrbf(kGolden);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read, SampleObject());
    EXPECT_EQ(read->GetDateTime("d")->kind, DateTimeKind::Utc);
    ASSERT_TRUE(read->GetString("f")) << "a string member";
    EXPECT_FALSE(*read->GetString("f")) << "holding the null record";
    EXPECT_EQ(read->GetInt32("b"), std::nullopt) << "a UInt32 member is not an Int32";
    EXPECT_EQ(read->GetInt32("missing"), std::nullopt);
    EXPECT_EQ(*WriteNrbf(*read), kGolden);
}

// Another writer writes a string object that several members share once, and a member
// reference (record type 9 and the string's object id) for each later member.
TEST(Nrbf, MemberReferencesReadAsTheStringTheyNameAndDatesOfEveryKind) {
    Bytes shared = kGolden;
    // g: a reference to e's string record (id 3) in place of its own empty string.
    Replace(shared, kSecondString, 6, {0x09, 0x03, 0x00, 0x00, 0x00});
    // d: kind 3 in the top two bits, the formatter's local time in a repeated hour.
    shared[kDate + 7] |= 0xC0;
    auto read = ReadNrbf(shared);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(**read->GetString("g"), "h\xC3\xA9");
    EXPECT_EQ(**read->GetString("e"), "h\xC3\xA9");
    EXPECT_EQ(*read->GetDateTime("d"), (NrbfDateTime{636556752000000000, DateTimeKind::Local}));

    // Written back, each member has a string record of its own.
    NrbfObject expected = SampleObject();
    expected.members[3].value = NrbfDateTime{636556752000000000, DateTimeKind::Local};
    expected.members[6].value = std::optional<std::string>("h\xC3\xA9");
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(*ReadNrbf(*WriteNrbf(*read)), expected);

    for (uint8_t kind : {0x00, 0x80}) {
        Bytes other = kGolden;
        other[kDate + 7] = static_cast<uint8_t>((other[kDate + 7] & 0x3F) | kind);
        EXPECT_EQ(ReadNrbf(other)->GetDateTime("d")->kind,
                  kind == 0 ? DateTimeKind::Unspecified : DateTimeKind::Local);
    }
}

TEST(Nrbf, ReferencesMayNotMakeTheObjectMuchLargerThanTheStream) {
    // One string of 100 bytes and members that all refer to it: each reference takes five
    // bytes of the stream and copies a hundred.
    auto stream = [](int references) {
        NrbfObject o;
        o.className = "S";
        o.Add("s", std::optional<std::string>(std::string(100, 'x')));
        for (int i = 0; i < references; ++i) o.Add("r", std::optional<std::string>(""));
        Bytes b = *WriteNrbf(o);
        // Each empty string record (type, id, length 0: six bytes) before the message end
        // becomes a reference to the first string (id 3).
        for (int i = references; i > 0; --i) {
            Replace(b, b.size() - 1 - 6 * static_cast<std::size_t>(i), 6,
                    {0x09, 0x03, 0x00, 0x00, 0x00});
        }
        return b;
    };
    auto one = ReadNrbf(stream(1));
    ASSERT_TRUE(one) << one.error;
    EXPECT_EQ(**one->GetString("r"), std::string(100, 'x'));
    auto many = ReadNrbf(stream(3));
    EXPECT_FALSE(many);
    EXPECT_NE(many.error.find("references copy too many bytes"), std::string::npos) << many.error;
}

TEST(Nrbf, StringLengthsUseSevenBitGroups) {
    const struct {
        std::size_t length;
        Bytes prefix;
    } cases[] = {{0, {0x00}},
                 {127, {0x7F}},
                 {128, {0x80, 0x01}},
                 {16383, {0xFF, 0x7F}},
                 {16384, {0x80, 0x80, 0x01}},
                 {2097152, {0x80, 0x80, 0x80, 0x01}}};
    for (const auto& c : cases) {
        NrbfObject o;
        o.className = "S";
        o.Add("s", std::optional<std::string>(std::string(c.length, 'x')));
        Bytes bytes = *WriteNrbf(o);
        // Header 17, library 6 with an empty name, class 18, string record type and id 5.
        const std::size_t at = 17 + 6 + 18 + 5;
        ASSERT_GT(bytes.size(), at + c.prefix.size());
        EXPECT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + c.prefix.size()), c.prefix)
            << c.length;
        auto back = ReadNrbf(bytes);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(*back, o);
    }
}

TEST(Nrbf, WriterRefusesWhatTheReaderWouldRefuse) {
    NrbfObject bigString = SampleObject();
    bigString.Add("h", std::optional<std::string>(std::string(nrbf::kMaxValueBytes + 1, 'x')));
    NrbfObject badKind = SampleObject();
    badKind.Add("h", NrbfDateTime{0, static_cast<DateTimeKind>(3)});
    NrbfObject badTicks = SampleObject();
    badTicks.Add("h", NrbfDateTime{-1, DateTimeKind::Utc});
    for (const NrbfObject* o : {&bigString, &badKind, &badTicks}) {
        auto w = WriteNrbf(*o);
        EXPECT_FALSE(w);
        EXPECT_FALSE(w.error.empty());
    }
}

TEST(Nrbf, EveryTruncationOfTheGoldenStreamFailsCleanly) {
    for (std::size_t n = 0; n < kGolden.size(); ++n) {
        auto read = ReadNrbf(std::span(kGolden.data(), n));
        EXPECT_FALSE(read) << "cut at " << n;
        EXPECT_NE(read.error.find("cut short"), std::string::npos) << n << ": " << read.error;
    }
}

TEST(Nrbf, DamagedStreamsFailWithAClearError) {
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* error;
    } cases[] = {
        {"other first record", [](Bytes& b) { b[0] = 0x01; }, "expected the serialization header"},
        {"version 2.0", [](Bytes& b) { Put32(b, 9, 2); }, "format version 2.0"},
        {"root id 0", [](Bytes& b) { Put32(b, 1, 0); }, "root id 0"},
        {"class before library", [](Bytes& b) { b[kLibraryRecord] = 0x05; }, "expected a library"},
        {"system class record", [](Bytes& b) { b[kClassRecord] = 0x04; },
         "expected a class with members"},
        {"class id is not the root", [](Bytes& b) { Put32(b, kClassId, 7); }, "is not the root id"},
        {"library id reused by the class", [](Bytes& b) { Put32(b, 18, 1); }, "used twice"},
        {"unknown library", [](Bytes& b) { Put32(b, kClassLibraryId, 9); },
         "class library id 9 unknown"},
        {"negative member count", [](Bytes& b) { Put32(b, kMemberCount, 0xFFFFFFFF); },
         "member count -1"},
        {"huge member count", [](Bytes& b) { Put32(b, kMemberCount, 0x7FFFFFFF); },
         "member count 2147483647"},
        {"object member", [](Bytes& b) { b[kBinaryTypes + 4] = 0x02; }, "binary type 2"},
        {"double member", [](Bytes& b) { b[kPrimitiveTypes] = 0x06; }, "primitive type 6"},
        {"boolean 2", [](Bytes& b) { b[kBool] = 0x02; }, "boolean value 2"},
        {"date-time past the year 9999", [](Bytes& b) { b[kDate + 7] = 0x3F; },
         "date-time out of range"},
        {"reference to a string not read yet", [](Bytes& b) { b[kFirstString] = 0x09; },
         "reference to 3, not a string read before, for string member e"},
        {"reference to the root object",
         [](Bytes& b) {
             Replace(b, kSecondString, 6, {0x09, 0x01, 0x00, 0x00, 0x00});
         },
         "reference to 1, not a string read before, for string member g"},
        {"reference to the library",
         [](Bytes& b) {
             Replace(b, kSecondString, 6, {0x09, 0x02, 0x00, 0x00, 0x00});
         },
         "reference to 2, not a string read before"},
        {"reference cut short", [](Bytes& b) { b.resize(kSecondString + 3); }, "cut short"},
        {"other record for a string", [](Bytes& b) { b[kFirstString] = 0x01; },
         "record type 1 for string member e"},
        {"string id reused", [](Bytes& b) { Put32(b, kSecondString + 1, 3); }, "used twice"},
        {"string id negative", [](Bytes& b) { Put32(b, kSecondString + 1, 0x80000000); },
         "not positive"},
        {"no message end", [](Bytes& b) { b[kMessageEnd] = 0x0A; }, "expected the message end"},
        {"bytes after the end", [](Bytes& b) { b.push_back(0x00); }, "bytes after the message end"},
        {"library name of 2^31-1 bytes",
         [](Bytes& b) {
             Replace(b, kLibraryNameLength, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x07});
         },
         "over the limit"},
        {"length over 31 bits",
         [](Bytes& b) {
             Replace(b, kLibraryNameLength, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
         },
         "over 31 bits"},
        {"length of six bytes",
         [](Bytes& b) {
             Replace(b, kLibraryNameLength, 1, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00});
         },
         "over 31 bits"},
        {"string longer than the stream",
         [](Bytes& b) {
             Replace(b, kFirstStringLength, 1, {0x80, 0x80, 0x80, 0x08});
         },
         "16777216 bytes cut short"},
        {"string over the limit",
         [](Bytes& b) {
             Replace(b, kFirstStringLength, 1, {0x81, 0x80, 0x80, 0x08});
         },
         "over the limit"},
    };
    for (const auto& c : cases) {
        Bytes damaged = kGolden;
        c.damage(damaged);
        auto read = ReadNrbf(damaged);
        EXPECT_FALSE(read) << c.name;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
        EXPECT_NE(read.error.find(" at byte "), std::string::npos) << c.name;
    }
}

}  // namespace
}  // namespace tw
