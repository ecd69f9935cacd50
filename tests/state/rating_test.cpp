/*
 * Checks the calculations the player state offers to the rest of the game: ratings, ranking
 * scores, ordinals, share dates, the friends board and friend pictures. Each test sets fields of a
 * bare GameControl directly, calls one helper and compares the returned value or the fields it
 * filled in. The scene is never ticked, so nothing but the test and the helpers changes those
 * fields. The trophy weights come from the gameData defaults unless a test overrides one.
 */
#include <gtest/gtest.h>

#include <string>

#include "player_state_scene.h"

namespace tw {
namespace {

// The helpers need no save file: a player state on its own, never started.
struct RatingTest : ::testing::Test {
    RatingTest() { Log::SetEchoToStderr(false); }
    ~RatingTest() override { Log::SetEchoToStderr(true); }
    Scene scene;
    // Must stay declared after scene, because members are initialised in declaration order and
    // this initialiser uses the scene.
    GameControl& gc = scene.CreateObject("GameControl").AddComponent<GameControl>();
};

TEST_F(RatingTest, RatingIsTheWeightedSumOfTrophies) {
    gc.trophies_diamond = 1, gc.trophies_gold = 2, gc.trophies_silver = 0, gc.trophies_bronze = 3;
    gc.trophies_diamond_current = 0, gc.trophies_gold_current = 1;
    gc.trophies_silver_current = 2, gc.trophies_bronze_current = 5;
    // All-time: 1 * 5000 + 2 * 1500 + 0 + 3 * 100 = 8300. The argument true switches to the season
    // counts: 1 * 1500 + 2 * 300 + 5 * 100 = 2600.
    EXPECT_EQ(gc.CalculateRating(false), 5000 + 3000 + 0 + 300);
    EXPECT_EQ(gc.CalculateRating(true), 1500 + 600 + 500);
    EXPECT_EQ(gc.GetTotalTrophies(), 6);
    EXPECT_EQ(gc.GetTotalTrophiesCurrent(), 8);

    FriendData f;
    f.trophies_diamond = 2, f.trophies_bronze = 1, f.trophies_gold_current = 9;
    // A leftover value, to show that the rating is replaced and not added to: 2 * 5000 + 1 * 100 =
    // 10100, with the nine season golds left out.
    f.rating = 77;
    gc.CalculateFriendRating(f);
    EXPECT_EQ(f.rating, 10100) << "all-time counts only";

    // An unusual weight proves that the value is read from gameData; kinds outside 0 to 3 are
    // worth 0.
    gc.gameData.rating_silver = 7;
    const struct {
        int32_t kind, value;
    } values[] = {{0, 5000}, {1, 1500}, {2, 7}, {3, 100}, {4, 0}, {-1, 0}};
    for (const auto& v : values) EXPECT_EQ(gc.GetTrophyValue(v.kind), v.value) << v.kind;

    gc.gameData.rating_version = 3;
    EXPECT_EQ(gc.CurrentSeasonString(), "Season 3");
}

// The score is (total + 1 - rank) / total * 1000, rounded up: rank 3 of 7 gives 5 / 7 * 1000 =
// 714.29, so 715. The trophy variant uses the same figures but never goes below 1 here. Doing the
// sum in double precision could change the result for rank 0 of 1000.
TEST_F(RatingTest, GlobalScoreIsComputedInSinglePrecision) {
    const struct {
        int32_t rank, total, score, trophy;
    } cases[] = {
        {1, 1, 1000, 1000},
        {500, 1000, 501, 501},
        {1000, 1000, 1, 1},
        {2, 3, 667, 667},
        {3, 7, 715, 715},
        {0, 1000, 1002, 1002},  // 1001 / 1000 * 1000 lands just above 1001
                                // in float
        {1001, 1000, 0, 1},     // below the last place: only the trophy score is raised
        {5000, 1000, -3999, 1},
        {7, 0, 0, 1},  // no ranked population: no score
    };
    for (const auto& c : cases) {
        gc.player_rank = c.rank;
        gc.total_players_ranked = c.total;
        EXPECT_EQ(gc.CalculateGlobalScore(), c.score) << c.rank << " of " << c.total;
        TrophyInfo t;
        t.rank = c.rank;
        t.total_players = c.total;
        EXPECT_EQ(gc.CalculateGlobalScoreTrophy(t), c.trophy) << c.rank << " of " << c.total;
    }
}

// The last two digits decide before the last one: 11, 12, 13 and 111 take "th", while 21 and 103
// follow their final digit. Zero and negative numbers get no suffix.
TEST_F(RatingTest, OrdinalSuffixes) {
    const struct {
        int32_t n;
        const char* text;
    } cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},   {11, "11th"},
                 {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"}, {40, "40th"},
                 {103, "103rd"}, {111, "111th"}, {112, "112th"}, {0, "0"},     {-5, "-5"}};
    for (const auto& c : cases) EXPECT_EQ(GameControl::AddOrdinal(c.n), c.text);
}

// Part days are cut towards zero, so 30 hours ahead gives -1 and not -2.
TEST_F(RatingTest, LastShareCountsWholeDays) {
    const struct {
        TimeSpan ago;
        int32_t days;
    } cases[] = {{TimeSpan::FromHours(23), 0},
                 {TimeSpan::FromHours(25), 1},
                 {TimeSpan::FromDays(3) + TimeSpan::FromHours(23), 3},
                 {-TimeSpan::FromHours(30), -1}};  // a date ahead of the clock
    for (const auto& c : cases) {
        gc.last_shared_friends = UtcDateTime::Now() - c.ago;
        EXPECT_EQ(gc.CalculateLastShareFriends(), c.days);
    }
}

// Makes a friend with just the fields sorting needs. The board tests compare these shared
// pointers, so two friends with equal figures still count as different.
FriendRef Friend(const char* id, int32_t rating, int32_t ratingCurrent) {
    auto f = std::make_shared<FriendData>();
    f->fb_id = id;
    f->rating = rating;
    f->rating_current = ratingCurrent;
    return f;
}

TEST_F(RatingTest, TheBoardIsSortedByTypeAndFindsThePlayerByIdentity) {
    FacebookS& social = scene.CreateObject("FacebookS").AddComponent<FacebookS>();
    social.profile_pic_missing = std::make_shared<Sprite>("missing", 1, 1);
    gc.fb_token = "x9x";
    gc.fbname = "Me";
    gc.trophies_gold = 1;            // rating 1500
    gc.trophies_silver_current = 1;  // season rating 300
    gc.games_played = 4;
    gc.gameData.rating_version = 2;

    // With no profile picture set yet, the record falls back to the placeholder; the record built
    // after the picture is set carries the real one.
    EXPECT_EQ(gc.BuildPlayerData()->picture, social.profile_pic_missing);
    social.profile_pic = std::make_shared<Sprite>("me", 1, 1);
    FriendRef own = gc.BuildPlayerData();
    EXPECT_EQ(own->fb_id, "x9x");
    EXPECT_EQ(own->fb_name, "Me");
    EXPECT_EQ(own->rating, 1500);
    EXPECT_EQ(own->rating_current, 300);
    EXPECT_EQ(own->rating_version, 2);
    EXPECT_EQ(own->games_played, 4);
    EXPECT_EQ(own->saves, 0);
    EXPECT_EQ(own->picture, social.profile_pic);

    gc.BuildFriendsBoard(1);
    ASSERT_EQ(gc.friendBoard.size(), 1u);
    EXPECT_EQ(gc.player_board_index, 0) << "no friends: only the player";

    // One friend holds exactly the player's figures: found by value it would be mistaken.
    FriendRef twin = gc.BuildPlayerData();
    // All-time ratings are 100, 1500 and 5000 for a, twin and b, so type 1 gives b, twin, a.
    // Season ratings are 900, 300 and 50, so type 2 gives a, twin, b. Type 0 keeps the order of
    // friendsBox.
    FriendRef a = Friend("x1x", 100, 900), b = Friend("x2x", 5000, 50);
    gc.friendsBox = {a, twin, b};
    const struct {
        int32_t type;
        std::vector<FriendRef> friendsInOrder;
    } cases[] = {{1, {b, twin, a}}, {2, {a, twin, b}}, {0, {a, twin, b}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        gc.BuildFriendsBoard(c.type);
        EXPECT_EQ(gc.rank_type, c.type);
        ASSERT_EQ(gc.friendBoard.size(), 4u);
        const FriendRef& mine = gc.friendBoard[static_cast<size_t>(gc.player_board_index)];
        EXPECT_NE(mine, twin);
        EXPECT_EQ(std::count(gc.friendsBox.begin(), gc.friendsBox.end(), mine), 0);
        EXPECT_EQ(mine->fb_id, "x9x");
        // The player ties with twin in both sorted orders, so the player's own record is taken out
        // before comparing and either order of the two passes.
        std::vector<FriendRef> others = gc.friendBoard;
        others.erase(others.begin() + gc.player_board_index);
        EXPECT_EQ(others, c.friendsInOrder);
    }
    // Relies on type 0 being the last case above, since the index is left from that build.
    EXPECT_EQ(gc.player_board_index, 3) << "unsorted: the player's record comes last";
}

TEST_F(RatingTest, FriendsGetTheirCachedPictures) {
    LogCapture log;
    SpriteRef p11 = std::make_shared<Sprite>("11", 1, 1);
    SpriteRef p12 = std::make_shared<Sprite>("12", 1, 1);
    gc.pic_dict = {{"11", p11}, {"12", p12}};
    // Starts with a picture whose key does not match its own id "33", so the helper has to clear
    // it and not merely skip the friend.
    FriendRef stale = Friend("x33x", 0, 0);
    stale->picture = p11;
    gc.friendsBox = {Friend("x11x", 0, 0), Friend("x1x2x", 0, 0), stale};
    gc.PopulateFriendPics();
    EXPECT_EQ(gc.friendsBox[0]->picture, p11);
    EXPECT_EQ(gc.friendsBox[1]->picture, p12) << "every x is removed from the key";
    EXPECT_EQ(gc.friendsBox[2]->picture, nullptr) << "not fetched: no picture";
    EXPECT_TRUE(log.Contains("PicsAssigned"));
}

}  // namespace
}  // namespace tw
