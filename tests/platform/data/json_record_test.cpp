/*
 * Reads and writes JSON through a small record type and checks both the result and the log. Damage
 * costs as little as possible: a bad text gives the record as made, a mistyped value leaves one
 * field, and an array element that is no object is skipped. The caller gets no error for these
 * losses, just a log line, so the tests capture the log and clear it between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/data/json_record.h"
#include "platform/data/json_shape.h"

namespace tw {
namespace {

struct Sample {
    int32_t count = 0;
    uint32_t version = 0;
    float volume = 0;
    bool active = false;
    std::string name;

    static constexpr std::string_view kJsonName = "Sample";
    // Links each key to a member; the order here is the order of the written keys. The member
    // defaults matter too, since a field that is absent, null or refused keeps them.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"count", &Sample::count},
                          JsonField{"version", &Sample::version},
                          JsonField{"volume", &Sample::volume},
                          JsonField{"active", &Sample::active}, JsonField{"name", &Sample::name}};
    }
    bool operator==(const Sample&) const = default;
};

// Echoing is a static setting that outlives one test, so it is switched off for the warnings
// expected here and back on afterwards.
struct JsonRecordTest : ::testing::Test {
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override { Log::SetEchoToStderr(true); }
    LogCapture log;
};

TEST_F(JsonRecordTest, ReadsNamedKeysIgnoresUnknownOnesAndLeavesAbsentOnesAsMade) {
    Sample s = ReadJsonRecord<Sample>(
        R"({"name":"Ann","extra":{"deep":[1,2]},"count":-7,"volume":2.5,"version":4294967295})");
    EXPECT_EQ(s, (Sample{-7, 4294967295u, 2.5f, false, "Ann"}));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(ReadJsonRecord<Sample>("{}"), Sample{});
}

TEST_F(JsonRecordTest, AMistypedValueLeavesOnlyThatFieldAndIsLogged) {
    // The limits are those of the member's type: 2147483648 is one past int32_t, and 1e39 is past
    // the largest float, about 3.4e38. 7.0 counts as a whole number and 2.5 does not. null leaves
    // the default without a warning.
    const struct {
        const char* text;
        Sample expected;
        const char* warning;  // nullptr: no warning
    } cases[] = {
        {R"({"count":"5","name":"x"})", {0, 0, 0, false, "x"}, "key \"count\" is a string"},
        {R"({"count":2.5})", {}, "key \"count\" is not a whole number"},
        {R"({"count":7.0})", {7, 0, 0, false, ""}, nullptr},
        {R"({"count":2147483648})", {}, "key \"count\" is out of range"},
        {R"({"count":-2147483649})", {}, "key \"count\" is out of range"},
        {R"({"count":1e300})", {}, "key \"count\" is out of range"},
        {R"({"count":-2147483648})", {INT32_MIN, 0, 0, false, ""}, nullptr},
        {R"({"version":-1})", {}, "key \"version\" is out of range"},
        {R"({"version":18446744073709551615})", {}, "key \"version\" is out of range"},
        {R"({"volume":1e39})", {}, "key \"volume\" is out of range"},
        {R"({"volume":"1"})", {}, "key \"volume\" is a string"},
        {R"({"volume":3})", {0, 0, 3.0f, false, ""}, nullptr},
        {R"({"active":1})", {}, "key \"active\" is a number"},
        {R"({"active":true})", {0, 0, 0, true, ""}, nullptr},
        {R"({"name":5})", {}, "key \"name\" is a number"},
        {R"({"name":["a"]})", {}, "key \"name\" is an array"},
        {R"({"count":null,"name":null})", {}, nullptr},
    };
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_EQ(ReadJsonRecord<Sample>(c.text), c.expected) << c.text;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Sample: ") + c.warning))
                << c.text;
        } else {
            EXPECT_TRUE(log.lines().empty()) << c.text;
        }
    }
}

TEST_F(JsonRecordTest, TextThatIsNotAnObjectGivesTheRecordAsMadeAndALogLine) {
    // The last text has the shape of an object, but its name holds the byte 0xFF, which is not
    // valid UTF-8, so the whole text is refused.
    for (const char* text : {"", "{", "user does not exist", R"({"count":1,})", "[1,2]", "5",
                             "null", "{\"name\":\"\xff\"}"}) {
        log.Clear();
        EXPECT_EQ(ReadJsonRecord<Sample>(text), Sample{}) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sample: text is not")) << text;
    }
}

// Every reader of outside JSON refuses a text nested deeper than the limit before it is
// parsed, and takes one at the limit; brackets inside strings are text, not nesting.
TEST_F(JsonRecordTest, EveryReaderRefusesTextThatNestsTooDeep) {
    const auto nested = [](size_t depth, const std::string& inside = "") {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    struct Case {
        const char* what;
        std::string text;
        bool refused;
    };
    // The record's own object is one level: 64 arrays in it reach 65 and are refused, 63 reach 64
    // and pass. The accepted rows all carry count 1, which the loop below checks.
    const Case cases[] = {
        {"an array 120,000 deep", nested(120000), true},
        {"a value 65 deep in a record", R"({"count":1,"extra":)" + nested(64) + "}", true},
        {"objects 65 deep", std::string(65, '{') + std::string(65, '}'), true},
        {"an unclosed text 100,000 deep", std::string(100000, '['), true},
        {"a value 64 deep in a record", R"({"count":1,"extra":)" + nested(63) + "}", false},
        {"brackets in a string", R"({"count":1,"name":")" + std::string(500, '[') + "\"}", false},
        {"an escaped quote, then brackets in the string",
         R"({"count":1,"name":"a\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        EXPECT_EQ(JsonNestsDeeperThan(c.text, kMaxJsonDepth), c.refused);
        std::string why;
        EXPECT_EQ(ParseOutsideJson(c.text, why).is_discarded(), c.refused || c.text.front() != '{');
        const Sample record = ReadJsonRecord<Sample>(c.text);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Sample: text nests deeper than 64 levels"),
                  c.refused);
        if (c.refused) {
            EXPECT_EQ(why, "nests deeper than 64 levels");
            // The refused record row also has count 1 in its text, so a default record shows that
            // nothing was read from it.
            EXPECT_EQ(record, Sample{});
            EXPECT_TRUE(ReadJsonArray<Sample>("[" + c.text + "]").empty());
            EXPECT_FALSE(IsJsonRecordText<Sample>(c.text));
            EXPECT_FALSE(ReadJsonArrayIfArray<Sample>("[" + c.text + "]").has_value());
        } else {
            EXPECT_EQ(record.count, 1);
            EXPECT_TRUE(IsJsonRecordText<Sample>(c.text));
        }
        // The refused texts run to 240,000 characters, so a short line shows that the text itself
        // is not copied into the log.
        for (const LogLine& line : log.lines()) EXPECT_LT(line.text.size(), 300u);
    }
}

// An outside value in a log line is an excerpt: never the whole of a long text, never the
// content of an array or object.
TEST_F(JsonRecordTest, OutsideValuesAreLoggedAsShortExcerpts) {
    EXPECT_EQ(JsonLogExcerpt(nlohmann::json(42)), "42");
    EXPECT_EQ(JsonLogExcerpt(nlohmann::json(nullptr)), "null");
    // The newline comes out escaped, so an outside value does not break a log line in two.
    EXPECT_EQ(JsonLogExcerpt(nlohmann::json("a\nb")), "\"a\\nb\"");
    EXPECT_EQ(JsonLogExcerpt(nlohmann::json(std::string(5000, '9'))),
              "\"" + std::string(40, '9') + "...\"");
    EXPECT_EQ(JsonLogExcerpt(nlohmann::json::parse("[[[1]]]")), "an array");
    EXPECT_EQ(JsonLogExcerpt(nlohmann::json::parse(R"({"a":{"b":1}})")), "an object");
}

TEST_F(JsonRecordTest, ReadsArraysOfRecordsInOrder) {
    // Four elements give three records: the 7 is no object and is dropped, while the object with a
    // mistyped count stays as a default record. Positions in the list can therefore differ from
    // those in the text.
    auto list = ReadJsonArray<Sample>(R"([{"count":1},{"name":"b"},7,{"count":"x"}])");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].count, 1);
    EXPECT_EQ(list[1].name, "b");
    EXPECT_EQ(list[2], Sample{});
    EXPECT_TRUE(log.Contains("array element is not an object"));

    EXPECT_TRUE(ReadJsonArray<Sample>("[]").empty());
    log.Clear();
    EXPECT_TRUE(ReadJsonArray<Sample>(R"({"count":1})").empty());
    EXPECT_TRUE(log.Contains("text is not a JSON array"));
    EXPECT_TRUE(ReadJsonArray<Sample>("[{").empty());
}

TEST_F(JsonRecordTest, WritesCompactlyWithKeysInFieldOrder) {
    // The float is written in its short form, 0.1, and not with the longer digits the same value
    // has as a double. 4000000000 is above the int32_t limit and has to stay positive; the
    // accented letter keeps its UTF-8 bytes.
    Sample s{-3, 4000000000u, 0.1f, true, "a\"b\xC3\xA9"};
    const std::string text = WriteJsonRecord(s);
    EXPECT_EQ(text,
              "{\"count\":-3,\"version\":4000000000,\"volume\":0.1,\"active\":true,"
              "\"name\":\"a\\\"b\xC3\xA9\"}");
    EXPECT_EQ(ReadJsonRecord<Sample>(text), s);

    // The null pointer is left out of the written array, so two objects remain.
    std::vector<std::shared_ptr<Sample>> list = {
        std::make_shared<Sample>(Sample{1, 0, 0, false, ""}), nullptr,
        std::make_shared<Sample>(Sample{2, 0, 0, false, ""})};
    EXPECT_EQ(WriteJsonArray(list),
              R"([{"count":1,"version":0,"volume":0.0,"active":false,"name":""},)"
              R"({"count":2,"version":0,"volume":0.0,"active":false,"name":""}])");
    EXPECT_EQ(WriteJsonArray(std::vector<Sample>{}), "[]");
}

TEST_F(JsonRecordTest, WritingNeverThrowsOnBadTextOrNumbers) {
    // JSON has no infinity, so it is written as null, which reads back as the default 0. The stray
    // byte 0xFF becomes EF BF BD, the UTF-8 form of the replacement character U+FFFD, so this name
    // does not survive the round trip unchanged.
    Sample s;
    s.name = "bad \xff byte";
    s.volume = std::numeric_limits<float>::infinity();
    const std::string text = WriteJsonRecord(s);
    EXPECT_NE(text.find("\"volume\":null"), std::string::npos);
    Sample back = ReadJsonRecord<Sample>(text);
    EXPECT_EQ(back.volume, 0.0f);
    EXPECT_EQ(back.name, "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace tw
