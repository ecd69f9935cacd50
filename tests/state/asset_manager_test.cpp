/*
 * Drives the loading of versioned game data through a whole scene, with an HTTP client whose
 * replies each test supplies itself. A test prepares the saved version and the cache, starts the
 * scene, feeds a server-time reply into it, runs frames so that the waiting update can go on, and
 * then answers the bundle request. The outcome is read from the control's game data, the cached
 * file, the request counts and the log. The client, the log, the cache and the saved version
 * outlast a single start, so tests that start twice clear what would blur their second check.
 * Version 5 is built in and is what remains loaded when nothing else can be.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "game_data_scene.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// The two literals join into one JSON object. The placeholder stands without quotes, so the
// version put in its place is read as a number.
const std::string kServerTime =
    R"({"dateTime":"2026-03-01 12:30:00","version_game_data":%V%,"seasonal_active":true,)"
    R"("rating_version":3,"dateSeasonEnd":"2026-03-31 00:00:00","version_build":42})";

// Works on a copy, so the template keeps its placeholder for the next call. ServerTimeNaming(7)
// gives "version_game_data":7. The placeholder must be present, because replace throws when it is
// handed the npos of a failed find.
std::string ServerTimeNaming(uint32_t version) {
    std::string text = kServerTime;
    text.replace(text.find("%V%"), 3, std::to_string(version));
    return text;
}

using AssetManagerTest = GameDataTest;

// Two starts cover a saved version below the built-in one (3) and one equal to it (5). At start-up
// only a saved version above 5 leads to a load, as the tests with 6 and 7 show.
TEST_F(AssetManagerTest, TheBuiltInVersionLoadsNothingAndAsksForTheTimeOnceOnline) {
    SaveVersion(3);  // an older saved version loads nothing either
    Start(&http, false).Frames(30);
    EXPECT_TRUE(log.Contains("VersionGameDataSaved: 3"));
    EXPECT_EQ(BundleRequests(), 0u);
    run.reset();
    // Without this clear, the "Is Linux" check of the second start could be met by a line left
    // from the first.
    log.Clear();
    SaveVersion(5);
    GameDataRun& r = Start(&http, false);
    r.Frames(30);
    EXPECT_TRUE(log.Contains("VersionGameDataSaved: 5"));
    EXPECT_TRUE(log.Contains("Is Linux"));
    EXPECT_EQ(BundleRequests(), 0u);
    EXPECT_EQ(r.gc->gameData.combo_count, 10);
    // Checked while still offline, so that the single request counted further down can only come
    // from the connection being verified. The 30 frames that follow also show that the request is
    // not repeated on every frame.
    EXPECT_EQ(ServerTimeRequests(), 0u);
    // The social client first sees a verified connection.
    FacebookS::controls->internet_verified = true;
    r.Frames(30);
    EXPECT_TRUE(r.gc->internet_was_reached);
    EXPECT_EQ(ServerTimeRequests(), 1u);
}

// The whole load comes from the cached file: the checks follow Start directly, no frames are run
// between, and no bundle request is made. The request for the server time still has to wait for a
// connection.
TEST_F(AssetManagerTest, ASavedNewerVersionStartsFromTheCacheOfflineBeforeAskingForTheTime) {
    PutInCache(7, BundleOf(GameDataJson(7, R"(,"combo_count":12,"games_per_ad":3)")));
    SaveVersion(7);
    GameDataRun& r = Start(&http, false);  // no connection
    EXPECT_TRUE(log.Contains("VersionGameDataSaved: 7"));
    EXPECT_EQ(BundleRequests(), 0u);
    EXPECT_TRUE(log.Contains("NoErrorAfterGameDataDownload:0"));
    EXPECT_TRUE(log.Contains("GameDataInit V:7"));
    EXPECT_FALSE(r.assets->downloading);
    EXPECT_EQ(r.gc->gameData.version_game_data, 7u);
    EXPECT_EQ(r.gc->gameData.games_per_ad, 3);
    // The new combo threshold reaches the game and the header's move slider together.
    EXPECT_EQ(r.gc->gameData.combo_count, 12);
    // The game keeps its own copy of the threshold beside the one in the game data, and the slider
    // has a third, so a load must update all three or they drift apart.
    EXPECT_EQ(r.gc->combo_count_for_suit_change, 12);
    EXPECT_EQ(r.header->moveCountSlider->maxValue, 12);
    r.Frames(10);
    EXPECT_EQ(ServerTimeRequests(), 0u);
    // The social client first sees a verified connection.
    FacebookS::controls->internet_verified = true;
    r.Frames(30);
    EXPECT_EQ(ServerTimeRequests(), 1u);
}

// Follows the start-up download in order: request, the server time held back, the answer, the
// cached copy, and only then the server-time request.
TEST_F(AssetManagerTest, ASavedNewerVersionNotCachedIsDownloadedAndKept) {
    SaveVersion(7);
    GameDataRun& r = Start(&http);
    // This has to stop the test on failure, since the next line reads sent[0], which does not
    // exist when nothing was sent.
    ASSERT_EQ(BundleRequests(), 1u);
    EXPECT_EQ(http.sent[0].method, "GET");
    EXPECT_TRUE(r.assets->downloading);
    // The server time waits for the start-up load even once online.
    r.gc->internet_was_reached = true;
    r.Frames(5);
    EXPECT_EQ(ServerTimeRequests(), 0u);
    const std::string bundle = BundleOf(GameDataJson(7, R"(,"share_count":4)"));
    Answer(200, bundle);
    EXPECT_FALSE(r.assets->downloading);
    EXPECT_EQ(r.gc->gameData.share_count, 4);
    // The file is compared with the reply byte for byte: the archive is kept as it arrived, not
    // packed again.
    EXPECT_EQ(testing::ReadText(Cached(7)), bundle);
    r.Frames(2);
    EXPECT_EQ(ServerTimeRequests(), 1u);

    // The next start takes it from the cache without a request.
    http.sent.clear();
    GameDataRun& again = Start(&http);
    EXPECT_EQ(BundleRequests(), 0u);
    EXPECT_EQ(again.gc->gameData.share_count, 4);
}

// The reply names the very version that is on its way. Deciding at once would find 5 loaded and
// ask for 7 a second time; waiting lets the update find 7 already there.
TEST_F(AssetManagerTest, AReplyDuringTheStartUpDownloadWaitsForIt) {
    SaveVersion(7);
    GameDataRun& r = Start(&http);
    ASSERT_EQ(BundleRequests(), 1u);
    r.assets->HandleGetServerInfo(ServerTimeNaming(7));
    r.Frames(3);
    EXPECT_EQ(BundleRequests(), 1u);
    // The missing line shows that the update is still waiting: neither a second request nor a
    // verdict has come out of it yet.
    EXPECT_FALSE(log.Contains("Version : 7"));
    Answer(200, BundleOf(GameDataJson(7)));
    r.Frames(2);
    EXPECT_TRUE(log.Contains("Version : 7 already downloaded"));
    EXPECT_EQ(BundleRequests(), 1u);
}

TEST_F(AssetManagerTest, TheServerTimeReplySetsTheClockAndTheSeasonFacts) {
    GameDataRun& r = Start(&http);
    // Any value but 0 would do here; it makes the reset to 0 visible.
    r.gc->server_timer = 77;
    // Saves are compared with a count taken after the start, so whatever was saved before the
    // reply does not matter.
    const int32_t saves = r.gc->saves;
    r.assets->HandleGetServerInfo(ServerTimeNaming(5));
    const GameData& d = r.gc->gameData;
    EXPECT_EQ(d.dateTime, *UtcDateTime::FromParts(2026, 3, 1, 12, 30, 0));
    EXPECT_EQ(d.dateSeasonEnd, *UtcDateTime::FromParts(2026, 3, 31));
    EXPECT_TRUE(d.seasonal_active);
    EXPECT_EQ(d.rating_version, 3);
    EXPECT_EQ(d.version_build, 42);
    EXPECT_TRUE(r.gc->first_time_server_fetch);
    EXPECT_EQ(r.gc->server_timer, 0);
    // With the timer back at 0, the current server time is exactly the dateTime just read.
    EXPECT_EQ(r.gc->NowServerTime(), d.dateTime);
    // The version it names is the one loaded: nothing to download, a local save.
    EXPECT_TRUE(log.Contains("Version : 5 already downloaded"));
    EXPECT_EQ(BundleRequests(), 0u);
    EXPECT_EQ(r.gc->saves, saves + 1);
}

TEST_F(AssetManagerTest, MalformedServerTimeRepliesChangeNothing) {
    GameDataRun& r = Start(&http);
    // In turn: no JSON, JSON that is not an object, no dateTime, and a dateTime that is not a
    // date. The last two name version 9 and the third also rating_version 4, so a reply taken in
    // part would show as a bundle request or a changed rating version.
    const std::string replies[] = {
        "<html>gateway</html>",
        "[1,2]",
        R"({"version_game_data":9,"rating_version":4})",
        R"({"dateTime":"yesterday","version_game_data":9})",
    };
    for (const std::string& reply : replies) {
        r.assets->HandleGetServerInfo(reply);
        EXPECT_FALSE(r.gc->first_time_server_fetch) << reply;
        EXPECT_EQ(r.gc->gameData.rating_version, 1) << reply;
    }
    // An update started by one of the replies needs frames to send its request, so the count is
    // taken only after some have run.
    r.Frames(2);
    EXPECT_EQ(BundleRequests(), 0u);
    // A good clock without a version sets the clock and downloads nothing.
    r.assets->HandleGetServerInfo(R"({"dateTime":"2026-03-01T00:00:00Z","rating_version":2})");
    EXPECT_TRUE(r.gc->first_time_server_fetch);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "names no game-data version"));
    r.Frames(2);
    EXPECT_EQ(BundleRequests(), 0u);
}

// A version named by the server is loaded whenever it differs from the loaded one, not only when
// it is higher: here 6 gives way to 4. That is unlike the start-up, where a saved version below
// the built-in one loads nothing.
TEST_F(AssetManagerTest, AnOlderVersionNamedByTheServerIsLoadedToo) {
    PutInCache(6, BundleOf(GameDataJson(6, R"(,"rating_gold":1600)")));
    SaveVersion(6);
    GameDataRun& r = Start(&http);
    // Proves that 6 came from the cache first, so that the 1400 further down is a real change and
    // not a leftover.
    EXPECT_EQ(r.gc->gameData.rating_gold, 1600);
    const int32_t saves = r.gc->saves;
    r.assets->HandleGetServerInfo(ServerTimeNaming(4));
    EXPECT_TRUE(log.Contains("Downloading New Version : 4"));
    ASSERT_EQ(BundleRequests(), 1u);
    Answer(200, BundleOf(GameDataJson(4, R"(,"rating_gold":1400)")));
    r.Frames(2);
    EXPECT_EQ(r.gc->version_game_data, 4u);
    EXPECT_EQ(r.gc->gameData.rating_gold, 1400);
    EXPECT_EQ(r.gc->saves, saves + 1);  // the save after the update
    // The saved version is 4 now.
    run.reset();
    log.Clear();
    Start(nullptr);
    EXPECT_TRUE(log.Contains("VersionGameDataSaved: 4"));
}

// The second update waits for the first, then finds 8 loaded and sends nothing. It still runs to
// its end, which is why two saves are counted for one download.
TEST_F(AssetManagerTest, TwoRepliesNamingOneNewVersionDownloadItOnce) {
    GameDataRun& r = Start(&http);
    const int32_t saves = r.gc->saves;
    r.assets->HandleGetServerInfo(ServerTimeNaming(8));
    r.assets->HandleGetServerInfo(ServerTimeNaming(8));
    r.Frames(3);
    ASSERT_EQ(BundleRequests(), 1u);
    Answer(200, BundleOf(GameDataJson(8)));
    r.Frames(3);
    EXPECT_EQ(BundleRequests(), 1u);
    EXPECT_TRUE(log.Contains("Version : 8 already downloaded"));
    EXPECT_EQ(r.gc->version_game_data, 8u);
    EXPECT_EQ(r.gc->saves, saves + 2);  // each update ends with a save
}

TEST_F(AssetManagerTest, TheBundleTakesTheParametersButNotTheServerFacts) {
    GameDataRun& r = Start(&http);
    // A key absent from the bundle goes back to its built-in value and does not keep what the
    // field held, so this text must be gone after the load.
    r.gc->gameData.share_url = "kept-when-absent?";
    r.assets->HandleGetServerInfo(ServerTimeNaming(6));
    // dateTime, rating_version, seasonal_active and version_build each differ here from the
    // server-time reply, so an overwrite by the bundle would show in the checks below. The unknown
    // key must not stop the rest from being taken.
    Answer(200, BundleOf(GameDataJson(6, R"(,"rating_version":9,"seasonal_active":false,)"
                                         R"("version_build":99,"got_time":true,)"
                                         R"("dateTime":"2020-01-01 00:00:00",)"
                                         R"("rating_diamond":6000,"suit_change_free":7,)"
                                         R"("minutes_until_fetch_rank":30,)"
                                         R"("email":"team@example.org","share_divider":"-",)"
                                         R"("unknown_key":1)")));
    const GameData& d = r.gc->gameData;
    EXPECT_EQ(d.version_game_data, 6u);
    EXPECT_EQ(d.rating_diamond, 6000);
    EXPECT_EQ(d.suit_change_free, 7);
    EXPECT_EQ(d.minutes_until_fetch_rank, 30);
    EXPECT_EQ(d.email, "team@example.org");
    EXPECT_EQ(d.share_divider, "-");
    EXPECT_EQ(d.share_extension, "html");  // absent: the built-in default
    EXPECT_EQ(d.share_url, "");
    // From the server-time reply, not from the bundle.
    EXPECT_EQ(d.rating_version, 3);
    EXPECT_TRUE(d.seasonal_active);
    EXPECT_EQ(d.version_build, 42);
    EXPECT_FALSE(d.got_time);
    EXPECT_EQ(d.dateTime, *UtcDateTime::FromParts(2026, 3, 1, 12, 30, 0));
}

// A bad value costs only itself: the version and the valid keys of the same bundle are still
// taken. The thresholds and intervals refuse 0, as combo_count does, while points such as
// rating_bronze accept it.
TEST_F(AssetManagerTest, ValuesThatWouldBreakTheGameKeepTheirPreviousValue) {
    GameDataRun& r = Start(&http);
    r.assets->HandleGetServerInfo(ServerTimeNaming(6));
    Answer(200, BundleOf(GameDataJson(6, R"(,"combo_count":0,"games_per_ad":-2,)"
                                         R"("minutes_until_fetch_rank":0,)"
                                         R"("minutes_until_fetch_friends":-1,)"
                                         R"("rating_gold":-5,"suit_change_free":-1,)"
                                         R"("suit_change_friend_invite":-3,"share_count":-1,)"
                                         R"("rating_bronze":0,"suit_change_1":30)")));
    const GameData& d = r.gc->gameData;
    EXPECT_EQ(d.version_game_data, 6u);
    EXPECT_EQ(d.combo_count, 10);
    // The game's own copy of the threshold must follow the kept value too, not the refused 0.
    EXPECT_EQ(r.gc->combo_count_for_suit_change, 10);
    EXPECT_EQ(d.games_per_ad, 5);
    EXPECT_EQ(d.minutes_until_fetch_rank, 10);
    EXPECT_EQ(d.minutes_until_fetch_friends, 10);
    EXPECT_EQ(d.rating_gold, 1500);
    EXPECT_EQ(d.suit_change_free, 5);
    EXPECT_EQ(d.suit_change_friend_invite, 10);
    EXPECT_EQ(d.share_count, 2);
    EXPECT_EQ(d.rating_bronze, 0);  // zero points is a choice, not a fault
    EXPECT_EQ(d.suit_change_1, 30);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "combo_count = 0 is below 1; kept 10"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "games_per_ad = -2 is below 1; kept 5"));
}

// The bundle is well formed but names 6 where 7 was asked for. It is dropped without marking 7 as
// refused, so a later reply naming 7 may download again.
TEST_F(AssetManagerTest, ABundleOfAnotherVersionIsNeitherTakenNorCached) {
    GameDataRun& r = Start(&http);
    r.assets->HandleGetServerInfo(ServerTimeNaming(7));
    Answer(200, BundleOf(GameDataJson(6, R"(,"combo_count":14)")));
    r.Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds version 6, not the version asked for 7"));
    EXPECT_EQ(r.gc->version_game_data, 5u);
    EXPECT_EQ(r.gc->gameData.combo_count, 10);
    // A copy stored under 7 would be picked up from the cache by later starts in place of the
    // right bundle.
    EXPECT_FALSE(std::filesystem::exists(Cached(7)));
    // The next reply naming 7 tries again; the host serves the right one by then.
    r.assets->HandleGetServerInfo(ServerTimeNaming(7));
    r.Frames(1);
    ASSERT_EQ(BundleRequests(), 2u);
    Answer(200, BundleOf(R"({"combo_count":14})"));  // no version named: taken as asked
    EXPECT_EQ(r.gc->version_game_data, 7u);
    // The JSON named no version, so both version fields get theirs from the request.
    EXPECT_EQ(r.gc->gameData.version_game_data, 7u);
    EXPECT_EQ(r.gc->gameData.combo_count, 14);
    EXPECT_TRUE(std::filesystem::exists(Cached(7)));
}

// Each case names a version of its own: a version whose bundle was refused is not
// downloaded again in the run (see below).
TEST_F(AssetManagerTest, EveryFailedDownloadLeavesTheDataAndTheSavedVersion) {
    struct Case {
        const char* what;
        bool responded;
        int status;
        std::string body;
        // A part of the log line that tells which check ended the download, so a case cannot pass
        // by failing for some other reason.
        const char* line;
    };
    // Ten bytes over the limit for one entry. The expected line is the one for a missing entry,
    // not the one for bad JSON, so the size is judged before the content is read.
    const std::string big(Bundle::kMaxEntryBytes + 10, ' ');
    const Case cases[] = {
        {"no response", false, 0, "", "Dumping Error GameData:0"},
        {"an HTML page", true, 200, "<html>The resource you are looking for</html>",
         "ERROR downloading bundle"},
        {"an error status", true, 404, "Not Found", "ERROR downloading bundle"},
        {"no entry", true, 200, test::MakeZip({{"readme.txt", "hi"}}), "NO BUNDLE OBJECT FOUND"},
        {"the entry one folder up", true, 200,
         test::MakeZip({{"../game_data.json", GameDataJson(7)}}), "NO BUNDLE OBJECT FOUND"},
        {"an oversize entry", true, 200, test::MakeZip({{"game_data.json", big}}),
         "NO BUNDLE OBJECT FOUND"},
        {"an entry that is not JSON", true, 200, BundleOf("combo_count=3"), "is not a JSON object"},
    };
    GameDataRun& r = Start(&http);
    // Raised before its first use, so the seven cases ask for versions 8 to 14.
    uint32_t version = 7;
    for (const Case& c : cases) {
        log.Clear();
        ++version;
        // All cases share one run and its list of requests, so each case counts from here.
        const size_t before = BundleRequests();
        r.assets->HandleGetServerInfo(ServerTimeNaming(version));
        r.Frames(1);
        ASSERT_EQ(BundleRequests(), before + 1) << c.what;
        EXPECT_TRUE(r.assets->downloading) << c.what;
        http.Answer(PendingBundle(),
                    HttpResponse{c.responded, c.status, c.body, c.responded ? "" : "refused"});
        r.Frames(2);
        EXPECT_TRUE(log.Contains(c.line)) << c.what;
        EXPECT_FALSE(r.assets->downloading) << c.what;
        EXPECT_EQ(r.gc->version_game_data, 5u) << c.what;
        EXPECT_EQ(r.gc->gameData.version_game_data, 5u) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Cached(version))) << c.what;
        EXPECT_FALSE(log.Contains("already downloaded")) << c.what;
        // Two different lines can hold this word. Without a response it is the client's error text
        // given above; with status 200 it is the notice that the version will not be downloaded
        // again in this run. The 404 case has neither, because an error status is not held against
        // the version.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "refused"), !c.responded || c.status == 200)
            << c.what;
    }
}

// The host answered with what cannot be the bundle of a version: the replies that name it
// again in the run download nothing, while one that failed, or was of an error status,
// is tried again.
TEST_F(AssetManagerTest, AVersionWhoseBundleWasRefusedIsNotDownloadedAgainInTheRun) {
    struct Case {
        const char* what;
        HttpResponse response;
        bool refused;
    };
    // Like the timeout below it has no response, status 0 and an empty body. The true at the end
    // sets it apart: this version is refused, while the one that timed out is tried again.
    const HttpResponse tooLarge{false, 0, "", "reply larger than 8 MiB", true};
    const Case cases[] = {
        {"larger than a bundle may be", tooLarge, true},
        {"not a zip archive", {true, 200, "<html>portal</html>", ""}, true},
        {"no game_data.json", {true, 200, test::MakeZip({{"readme.txt", "hi"}}), ""}, true},
        {"a text that is no record", {true, 200, BundleOf("[1]"), ""}, true},
        {"no answer", {false, 0, "", "timed out"}, false},
        {"an error status", {true, 503, "busy", ""}, false},
        {"a bundle of another version", {true, 200, BundleOf(GameDataJson(3)), ""}, false},
    };
    GameDataRun& r = Start(&http);
    uint32_t version = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        ++version;
        r.assets->HandleGetServerInfo(ServerTimeNaming(version));
        r.Frames(1);
        // Taken after the first request of the case, so only what the two later namings cause is
        // counted against it.
        const size_t asked = BundleRequests();
        http.Answer(PendingBundle(), c.response);
        r.Frames(2);
        EXPECT_EQ(log.Contains("is refused; it is not downloaded again in this run"), c.refused);
        // Named again by the server time and by a save reply: downloaded again (and
        // answered alike) only when it was not refused.
        const std::function<void()> names[] = {
            [&] { r.assets->HandleGetServerInfo(ServerTimeNaming(version)); },
            [&] {
                r.gc->HandleSaveUser(R"({"version_game_data":)" + std::to_string(version) + "}",
                                     {});
            }};
        // The frames after each answer let the download end before the next naming; otherwise the
        // second one would meet a download still under way.
        for (const auto& name : names) {
            name();
            r.Frames(2);
            // A refused version sends no request, so there is nothing pending to answer.
            if (c.refused) continue;
            http.Answer(PendingBundle(), c.response);
            r.Frames(2);
        }
        // A version that may be tried again is asked for once by the server time and once by the
        // save reply, which makes 2; a refused one adds 0.
        EXPECT_EQ(BundleRequests(), asked + (c.refused ? 0 : 2));
        EXPECT_EQ(log.Contains("Version : " + std::to_string(version) +
                               " was refused in this run; not downloaded again"),
                  c.refused);
        EXPECT_FALSE(r.assets->downloading);
        EXPECT_EQ(r.gc->version_game_data, 5u);
    }
    // The next run tries a refused version once more.
    http.sent.clear();
    GameDataRun& again = Start(&http);
    // 8 is the version of the first case, the oversize reply, because the counter goes from 7 to 8
    // before use. If the cases are reordered, this number must still belong to a refused one.
    again.assets->HandleGetServerInfo(ServerTimeNaming(8));
    again.Frames(2);
    EXPECT_EQ(BundleRequests(), 1u);
}

// After the failed start the saved version is 7 but the loaded one is 5. The server's 7 must be
// compared with the loaded version; against the saved one it would pass as already there and never
// be fetched.
TEST_F(AssetManagerTest, AStartUpLoadThatFailedOfflineIsTriedAgainWhenTheServerNamesIt) {
    SaveVersion(7);
    GameDataRun& r = Start(&http);
    ASSERT_EQ(BundleRequests(), 1u);
    http.Fail(PendingBundle());
    r.Frames(2);
    EXPECT_TRUE(log.Contains("Dumping Error GameData:0"));
    EXPECT_EQ(r.gc->gameData.version_game_data, 5u);
    r.assets->HandleGetServerInfo(ServerTimeNaming(7));
    r.Frames(1);
    EXPECT_FALSE(log.Contains("Version : 7 already downloaded"));
    ASSERT_EQ(BundleRequests(), 2u);
    Answer(200, BundleOf(GameDataJson(7)));
    EXPECT_EQ(r.gc->gameData.version_game_data, 7u);
}

// Save and rank replies without the key read as version 0, which names no version: nothing
// is downloaded and nothing is saved as version 0.
TEST_F(AssetManagerTest, AReplyNamingNoVersionDownloadsNothing) {
    GameDataRun& r = Start(&http);
    r.Frames(3);
    const size_t before = BundleRequests();
    r.gc->HandleSaveUser(R"({"current_rating":10,"already_saved":true})", {});
    r.gc->HandleFetchRank(R"({"player_rank":3,"total_players":9})");
    r.Frames(5);
    EXPECT_EQ(BundleRequests(), before);
    EXPECT_FALSE(log.Contains("FetchNewServerInfo"));
    EXPECT_FALSE(r.assets->downloading);
    // The replies above stop before any update begins. Starting the routine directly with 0 checks
    // that it also turns down version 0 by itself.
    r.assets->StartRoutine(r.assets->UpdateData(0));
    r.Frames(5);
    EXPECT_EQ(BundleRequests(), before);
    EXPECT_TRUE(log.Contains("No game-data version named"));
    EXPECT_EQ(r.gc->version_game_data, 5u);
}

// The saved version is the one loaded: a saved version whose bundle cannot be had, once
// the server names another that is loaded, is neither compared with every reply nor asked
// for at the next start.
TEST_F(AssetManagerTest, ASavedVersionThatCannotBeLoadedFollowsWhatIsLoaded) {
    SaveVersion(7);
    GameDataRun& r = Start(&http);
    ASSERT_EQ(BundleRequests(), 1u);
    http.Fail(PendingBundle());
    r.Frames(2);
    // Naming 5 needs no download, yet the update still moves the saved version from 7 to 5, the
    // one loaded.
    r.assets->HandleGetServerInfo(ServerTimeNaming(5));  // the built-in version
    r.Frames(3);
    EXPECT_TRUE(log.Contains("Version : 5 already downloaded"));
    EXPECT_EQ(r.gc->version_game_data, 5u);
    // Only a line written for the save reply can now match, and that reply names the loaded
    // version, so it has nothing to fetch.
    log.Clear();
    r.gc->HandleSaveUser(R"({"version_game_data":5})", {});
    r.Frames(3);
    EXPECT_FALSE(log.Contains("FetchNewServerInfo"));
    http.sent.clear();
    Start(&http, false).Frames(5);
    EXPECT_TRUE(log.Contains("VersionGameDataSaved: 5"));
    EXPECT_EQ(BundleRequests(), 0u);
}

TEST_F(AssetManagerTest, ACorruptCachedBundleIsDeletedAndDownloadedAgain) {
    // Begins like a zip archive but holds no readable one, so the opening bytes alone are not
    // enough to accept it. The space after \x04 also ends the hex escape.
    PutInCache(7, "PK\x03\x04 not really");
    SaveVersion(7);
    GameDataRun& r = Start(&http);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cached bundle 7.zip cannot be read"));
    EXPECT_FALSE(std::filesystem::exists(Cached(7)));
    ASSERT_EQ(BundleRequests(), 1u);
    const std::string bundle = BundleOf(GameDataJson(7));
    Answer(200, bundle);
    EXPECT_EQ(r.gc->gameData.version_game_data, 7u);
    EXPECT_EQ(testing::ReadText(Cached(7)), bundle);
}

// Game data from outside may nest without end or carry a huge value: it is refused
// without walking it or logged as a short excerpt, by download and from the cache, and a
// refused cached copy is deleted.
TEST_F(AssetManagerTest, DeepOrHugeGameDataIsRefusedInShortLinesByDownloadAndFromTheCache) {
    // Builds balanced brackets: nested(2) is "[[]]".
    const auto nested = [](size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    struct Case {
        const char* what;
        // Starts with a comma when not empty, because it is put between the version and the
        // closing brace.
        std::string more;  // after the version
        const char* line;  // none: taken
    };
    // The limit is 64 levels and the outer object is one of them: 63 arrays inside it make exactly
    // 64 and are taken, 65 go beyond. Brackets inside a text open no level, so 5,000 of them pass.
    const Case cases[] = {
        {"the version 120,000 deep", "", "is refused: it nests deeper than 64 levels"},
        {"the version 60,000 deep", "", "is refused: it nests deeper than 64 levels"},
        {"another key 65 deep", ",\"share_url\":" + nested(65),
         "is refused: it nests deeper than 64 levels"},
        {"brackets inside a text do not count", ",\"share_url\":\"" + std::string(5000, '[') + "\"",
         nullptr},
        {"an unknown key 63 deep", ",\"later\":" + nested(63), nullptr},
        {"the version as a long text", "", "holds version \"9999999999"},
    };
    uint32_t version = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++version;
        // The distance between the addresses gives the case's index, which works only because c is
        // a reference into the array. Cases 0, 1 and 5 get a special version value by this index,
        // so moving cases means changing the numbers below.
        const size_t i = static_cast<size_t>(&c - cases);
        std::string json = "{\"version_game_data\":";
        if (i == 0)
            json += nested(120000);
        else if (i == 1)
            json += nested(60000);
        else if (i == 5)
            json += "\"" + std::string(200000, '9') + "\"";
        else
            json += std::to_string(version);
        json += c.more + "}";
        // Within the entry limit, so that the nesting or the version is what gets refused and not
        // the size. The deepest case comes to about 240,000 characters.
        ASSERT_LE(json.size(), Bundle::kMaxEntryBytes);
        const std::string bundle = BundleOf(json);
        // Holds for every line logged so far in the run. The text of 200,000 digits would break it
        // if it were logged whole.
        const auto shortLines = [&] {
            for (const LogLine& line : log.lines())
                if (line.text.size() > 300) return false;
            return true;
        };

        // By download.
        run.reset();
        log.Clear();
        // The case before may have left its own version as the saved one. With 5 saved, the start
        // loads nothing and the server's reply alone causes the download.
        SaveVersion(5);
        GameDataRun& r = Start(&http);
        r.assets->HandleGetServerInfo(ServerTimeNaming(version));
        r.Frames(1);
        Answer(200, bundle);
        EXPECT_TRUE(shortLines());
        if (c.line == nullptr) {
            EXPECT_EQ(r.gc->gameData.version_game_data, version);
            EXPECT_TRUE(std::filesystem::exists(Cached(version)));
            continue;
        }
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.line));
        EXPECT_EQ(r.gc->gameData.version_game_data, 5u);
        EXPECT_FALSE(std::filesystem::exists(Cached(version)));

        // From the cache, as if a good download had been replaced.
        PutInCache(version, bundle);
        // Saving the version makes the next start look for it in the cache. That start is offline,
        // so the refused copy is not replaced by a download and the built-in 5 remains.
        SaveVersion(version);
        GameDataRun& cached = Start(&http, false);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.line));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cached bundle " + std::to_string(version) +
                                                        ".zip is refused; deleted"));
        EXPECT_TRUE(shortLines());
        EXPECT_FALSE(std::filesystem::exists(Cached(version)));
        EXPECT_EQ(cached.gc->gameData.version_game_data, 5u);
        EXPECT_FALSE(cached.assets->downloading);
    }
}

// Every number of the game data is taken only within what the game can use; a value
// outside keeps the field as it was.
TEST_F(AssetManagerTest, EachNumberIsTakenOnlyWithinWhatTheGameCanUse) {
    struct Case {
        const char* key;
        int64_t value;
        bool taken;
        // A pointer to member lets one loop read whichever field the key belongs to, before and
        // after the load.
        int32_t GameData::*field;
    };
    // Neighbouring cases sit on both sides of a limit: 100000 and 100001, 51 and 52, 1000 and
    // 1001. Their order matters too: 51 is taken first, so the refused 52 must leave 51 and not
    // the built-in 10.
    const Case cases[] = {
        {"rating_diamond", 100000, true, &GameData::rating_diamond},
        {"rating_diamond", 100001, false, &GameData::rating_diamond},
        {"rating_gold", 2147483647, false, &GameData::rating_gold},
        {"rating_silver", 0, true, &GameData::rating_silver},
        {"rating_bronze", 99999999, false, &GameData::rating_bronze},
        {"suit_change_friend_invite", 1000, true, &GameData::suit_change_friend_invite},
        {"suit_change_friend_invite", 2147483647, false, &GameData::suit_change_friend_invite},
        {"suit_change_free", 1001, false, &GameData::suit_change_free},
        {"suit_change_1", 5000, false, &GameData::suit_change_1},
        {"suit_change_2", 1000, true, &GameData::suit_change_2},
        {"suit_change_3", 1000000, false, &GameData::suit_change_3},
        {"combo_count", 51, true, &GameData::combo_count},
        {"combo_count", 52, false, &GameData::combo_count},
        {"combo_count2", 0, false, &GameData::combo_count2},
        {"combo_count2", 99, false, &GameData::combo_count2},
        {"share_count", 1001, false, &GameData::share_count},
        {"games_per_ad", 1000, true, &GameData::games_per_ad},
        {"games_per_ad", 1001, false, &GameData::games_per_ad},
        {"minutes_until_fetch_rank", 1440, true, &GameData::minutes_until_fetch_rank},
        {"minutes_until_fetch_rank", 35791395, false, &GameData::minutes_until_fetch_rank},
        {"minutes_until_fetch_friends", 1441, false, &GameData::minutes_until_fetch_friends},
    };
    GameDataRun& r = Start(&http);
    uint32_t version = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        log.Clear();
        ++version;
        const int32_t before = r.gc->gameData.*c.field;
        r.assets->HandleGetServerInfo(ServerTimeNaming(version));
        r.Frames(1);
        Answer(200, BundleOf(GameDataJson(
                        version, ",\"" + std::string(c.key) + "\":" + std::to_string(c.value))));
        EXPECT_EQ(r.gc->gameData.version_game_data, version);
        EXPECT_EQ(r.gc->gameData.*c.field, c.taken ? c.value : before);
        // The text stops at " is " because the rest depends on the side that was missed: "is below
        // 1" or "is above 1000".
        EXPECT_EQ(log.Contains(LogLevel::Warning,
                               std::string(c.key) + " = " + std::to_string(c.value) + " is "),
                  !c.taken);
        // The header's move slider runs to the run of moves taken.
        EXPECT_EQ(r.header->moveCountSlider->maxValue, r.gc->gameData.combo_count);
    }
}

// A friend reward from the bundle as large as an int: refused where it is read, so the
// friends of a friend-count reply earn the kept reward and the page shows it.
TEST_F(AssetManagerTest, AHugeFriendRewardIsRefusedSoNewFriendsEarnWhatIsKept) {
    GameDataRun& r = Start(&http);
    r.assets->HandleGetServerInfo(ServerTimeNaming(6));
    r.Frames(1);
    Answer(200, BundleOf(GameDataJson(6, R"(,"suit_change_friend_invite":2147483647)")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "suit_change_friend_invite = 2147483647 is above 1000; kept 10"));
    const int32_t before = r.gc->suit_change_count;
    // The text names two friends, 11 and 22, so the kept reward of 10 gives 20. With 2147483647
    // taken, two friends would have wrapped round to -2.
    FacebookS::controls->HandleUpdateFriendCountServer("x11xx22x");
    EXPECT_EQ(r.gc->suit_change_count, before + 20);
    const MainWindow* window = r.scene.FindComponent<MainWindow>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->textNewFriendsBonusCount->text, "+20");
}

// The bonus counts as the player's counters do: past the int range it wraps, defined.
TEST(GameDataBonusTest, TheFriendBonusCountsInTheCountersArithmetic) {
    GameData data;
    EXPECT_EQ(data.FriendInviteBonus(3), 30);
    data.suit_change_friend_invite = 1000;
    // The highest reward the bundle may set, times two million friends, is still below the largest
    // int of 2,147,483,647, so nothing wraps yet.
    EXPECT_EQ(data.FriendInviteBonus(2000000), 2000000000);
    // 2,147,484,000 is 353 past the largest int.
    EXPECT_EQ(data.FriendInviteBonus(2147484),
              GameControl::Counted(std::numeric_limits<int32_t>::max(), 353));
}

// An address the HTTP client refuses is said once, at the start, with the reason.
TEST_F(AssetManagerTest, ABundleAddressThatCannotBeUsedIsSaidOnceWithTheReason) {
    struct Case {
        const char* url;
        const char* why;  // none: the address is used
    };
    const Case cases[] = {
        {"file:///tmp/data.zip", "only https addresses are allowed, not file:"},
        {"gopher://x/data.zip", "only https addresses are allowed, not gopher:"},
        {"http://[::1/data.zip", "not a well-formed address (bad IPv6 address)"},
        {"data.zip", "not an absolute address"},
        {"http://assets.example/data.zip", "plain http is only allowed to a loopback address"},
        {"https://assets.example/data.zip", nullptr},
        {"http://127.0.0.1:9/data.zip", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        // Assigned before the start, since the address is judged while the scene starts.
        ASSERT_TRUE(config.Assign(std::string("bundle_url=") + c.url, error));
        run.reset();
        log.Clear();
        GameDataRun& r = Start(&http);
        // Enough frames for a message repeated from frame to frame to be counted more than once.
        r.Frames(30);
        // Counts matching lines, each comparison adding 0 or 1, because a plain Contains could not
        // tell one message from several.
        size_t said = 0;
        for (const LogLine& line : log.lines())
            said += line.text.find("bundle address is refused") != std::string::npos;
        if (c.why == nullptr) {
            EXPECT_EQ(said, 0u);
            continue;
        }
        EXPECT_EQ(said, 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("The game-data bundle address is "
                                                              "refused (") +
                                                      c.why + "): no game data is downloaded"));
    }
}

}  // namespace
}  // namespace tw
