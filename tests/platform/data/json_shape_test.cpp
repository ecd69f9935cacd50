/*
 * Checks how strictly outside text is sorted into record, array or neither, so that something like
 * an HTML error page is not taken for data.
 */
#include "platform/data/json_shape.h"

#include <gtest/gtest.h>

#include "state/rank_info.h"
#include "state/trophy_info.h"

namespace tw {
namespace {

TEST(JsonShapeTest, ARecordTextIsOneObjectWithOneOfTheRecordsKeys) {
    // One known key is enough and unknown keys beside it do not matter; an empty object has none
    // and does not fit.
    const std::pair<const char*, bool> cases[] = {
        {"{\"player_rank\":0}", true},
        {" {\"total_players\":1,\"other\":2} ", true},
        {"{}", false},
        {"{\"rank\":1}", false},
        {"[{\"player_rank\":1}]", false},
        {"\"player_rank\"", false},
        {"{\"player_rank\":", false},
        {"", false},
        {"<html>500</html>", false},
    };
    for (const auto& [text, fits] : cases) {
        EXPECT_EQ(IsJsonRecordText<RankInfo>(text), fits) << text;
    }
}

TEST(JsonShapeTest, AnArrayIsReadOnlyWhenTheWholeTextIsOne) {
    auto two = ReadJsonArrayIfArray<TrophyInfo>("[{\"type\":1},7,{\"type\":2}]");
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);  // the element that is no object is skipped
    EXPECT_EQ((*two)[1].type, 2);
    EXPECT_TRUE(ReadJsonArrayIfArray<TrophyInfo>("[]").has_value());
    // A broken text gives no list at all, unlike [] above, which gives an empty one.
    for (const char* broken : {"[{\"type\":1},", "{\"type\":1}", "", "null", "[1]]"}) {
        EXPECT_FALSE(ReadJsonArrayIfArray<TrophyInfo>(broken).has_value()) << broken;
    }
    EXPECT_TRUE(LooksLikeJsonArray(" [ 1 ] \n"));
    EXPECT_FALSE(LooksLikeJsonArray("[1"));
    EXPECT_FALSE(LooksLikeJsonArray("{}"));
}

}  // namespace
}  // namespace tw
