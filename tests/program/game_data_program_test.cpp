#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/data/temp_folder.h"
#include "../support/game_server_fixture.h"
#include "../support/zip_maker.h"
#include "platform/data/nrbf_reader.h"
#include "platform/data/safe_file.h"
#include "running_game.h"
#include "state/player_data.h"

namespace {

namespace fs = std::filesystem;
using Server = tw::test::GameServerFixture;
using tw::test::RunningGame;
const char* kSalt = "loopback-salt1";

// The game-data version in the save file, 0 while there is none to read.
uint32_t SavedVersion(const fs::path& save) {
    tw::FileReadResult bytes = tw::ReadWholeFile(save, 1 << 20);
    if (bytes.status != tw::FileReadResult::Status::Ok) return 0;
    std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(bytes.bytes.data()),
                                 bytes.bytes.size());
    tw::Result<tw::NrbfObject> stream = tw::ReadNrbf(raw);
    if (!stream.ok()) return 0;
    tw::Result<tw::PlayerData> record = tw::PlayerData::FromNrbf(*stream);
    return record.ok() ? record->version_game_data : 0;
}

// The length of the longest line of a log.
size_t LongestLine(const std::string& log) {
    std::istringstream lines(log);
    size_t longest = 0;
    for (std::string line; std::getline(lines, line);) longest = std::max(longest, line.size());
    return longest;
}

// A bundle whose game_data.json nests its version 120,000 arrays deep: 240 KB, under the
// entry's size limit.
std::string DeeplyNestedBundle() {
    const size_t depth = 120000;
    return tw::test::MakeZip(
        {{"game_data.json",
          R"({"version_game_data":)" + std::string(depth, '[') + std::string(depth, ']') + "}"}});
}

const char* kNestedRefused = "game_data.json is refused: it nests deeper than";

// The game server of the test's own, whose server time names `version`, and an asset host
// that serves the probe and, as "data.zip", `bundle`.
struct OnlineServers {
    Server game{kSalt};
    Server host{kSalt};  // its files are not the game server's: its Problems() say so

    OnlineServers(uint32_t version, const std::string& bundle) {
        host.Answer("online.txt", {Server::Mode::Body, "tarnwick-online"});
        host.Answer("data.zip", {Server::Mode::Body, bundle});
        game.Answer(
            "tarn_gettime.php",
            {Server::Mode::Body,
             R"({"dateTime":"2026-03-01 12:00:00","version_game_data":)" + std::to_string(version) +
                 R"(,"seasonal_active":true,"rating_version":2,)"
                 R"("dateSeasonEnd":"2026-04-01 00:00:00","version_build":3})"});
    }
    // The program's options for a run on `data` against these servers.
    std::vector<std::string> Args(const fs::path& data) const {
        return {"--seed",     "3",
                "--data-dir", data.string(),
                "--set",      "server_url=" + game.url(),
                "--set",      std::string("request_salt=") + kSalt,
                "--set",      "bundle_url=" + host.url() + "data.zip",
                "--set",      "reachability_url=" + host.url() + "online.txt"};
    }
};

// Two runs on one data folder against the game server and an asset host of the test's
// own: the first downloads the newer version the server names, caches it and saves the
// version; the second takes it from the cache, and the server naming it again fetches
// nothing.
TEST(GameDataProgramTest, ANewerVersionIsDownloadedOnceAndTheNextStartTakesItFromTheCache) {
    tw::testing::TempFolder folder;
    const fs::path dir = folder.path();
    const std::string bundle =
        tw::test::MakeZip({{"game_data.json", R"({"version_game_data":8,"combo_count":11})"}});
    OnlineServers servers(8, bundle);
    Server& game = servers.game;
    Server& host = servers.host;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const std::vector<std::string> args = servers.Args(data);
    const fs::path cached = data / "cache" / "8.zip";

    RunningGame first(args, dir / "first.log");
    ASSERT_TRUE(first.started());
    EXPECT_TRUE(first.WaitFor([&] { return SavedVersion(data / "playerInfo.dat") == 8; }))
        << first.Output();
    first.Stop();
    const std::string firstLog = first.Output();
    EXPECT_NE(firstLog.find("VersionGameDataSaved: 5"), std::string::npos) << firstLog;
    EXPECT_NE(firstLog.find("Downloading New Version : 8"), std::string::npos) << firstLog;
    EXPECT_NE(firstLog.find("NoErrorAfterGameDataDownload:" + std::to_string(bundle.size())),
              std::string::npos)
        << firstLog;
    EXPECT_NE(firstLog.find("GameDataInit V:8"), std::string::npos) << firstLog;
    EXPECT_EQ(host.CountOf("data.zip"), 1u);
    EXPECT_EQ(tw::testing::ReadText(cached), bundle);
    const size_t timeRequests = game.CountOf("tarn_gettime.php");
    EXPECT_GE(timeRequests, 1u);

    RunningGame second(args, dir / "second.log");
    ASSERT_TRUE(second.started());
    EXPECT_TRUE(second.WaitFor([&] {
        return second.Output().find("Version : 8 already downloaded") != std::string::npos;
    })) << second.Output();
    second.Stop();
    const std::string secondLog = second.Output();
    // Loaded at the start from the saved version, before the server named it again.
    const size_t loaded = secondLog.find("GameDataInit V:8");
    EXPECT_NE(secondLog.find("VersionGameDataSaved: 8"), std::string::npos) << secondLog;
    EXPECT_NE(loaded, std::string::npos) << secondLog;
    EXPECT_LT(loaded, secondLog.find("Version : 8 already downloaded")) << secondLog;
    // Nothing received: the bundle came from the cache.
    EXPECT_NE(secondLog.find("NoErrorAfterGameDataDownload:0"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("Downloading New Version"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("Cached bundle"), std::string::npos) << secondLog;
    EXPECT_GT(game.CountOf("tarn_gettime.php"), timeRequests);
    EXPECT_EQ(host.CountOf("data.zip"), 1u);
    EXPECT_EQ(tw::testing::ReadText(cached), bundle);
    EXPECT_EQ(SavedVersion(data / "playerInfo.dat"), 8u);
    EXPECT_TRUE(game.Problems().empty()) << game.Problems().front();
}

// The server names a version whose bundle nests without end: each start downloads it
// once, refuses it in one short line without walking it, caches nothing and plays on.
TEST(GameDataProgramTest, ADeeplyNestedBundleByDownloadIsRefusedAndTheGamePlaysOnAtEveryStart) {
    tw::testing::TempFolder folder;
    const fs::path dir = folder.path();
    OnlineServers servers(7, DeeplyNestedBundle());
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const std::vector<std::string> args = servers.Args(data);
    for (size_t start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        RunningGame run(args, dir / ("run" + std::to_string(start) + ".log"));
        ASSERT_TRUE(run.started());
        EXPECT_TRUE(run.WaitFor([&] {
            return run.Output().find(kNestedRefused) != std::string::npos &&
                   run.Output().find("Downloading New Version : 7") != std::string::npos;
        })) << run.Output().substr(0, 4000);
        EXPECT_TRUE(run.Running());
        run.Stop();
        const std::string log = run.Output();
        EXPECT_EQ(servers.host.CountOf("data.zip"), start);
        EXPECT_LT(LongestLine(log), 300u);
        EXPECT_EQ(log.find("GameDataInit"), std::string::npos);
        EXPECT_FALSE(fs::exists(data / "cache" / "7.zip"));
        EXPECT_EQ(SavedVersion(data / "playerInfo.dat"), 5u);
    }
}

// A good version 7 is downloaded and cached; then its cached file is replaced by one that
// nests without end. The next start refuses it and deletes it; the start after that finds
// no copy. Both play their frames and end well.
TEST(GameDataProgramTest, ADeeplyNestedCachedBundleIsDeletedAndTheGameStartsTwiceInARow) {
    tw::testing::TempFolder folder;
    const fs::path dir = folder.path();
    const fs::path data = dir / "data";
    const fs::path cached = data / "cache" / "7.zip";
    fs::create_directories(data);
    {
        OnlineServers servers(
            7, tw::test::MakeZip({{"game_data.json", R"({"version_game_data":7})"}}));
        RunningGame good(servers.Args(data), dir / "good.log");
        ASSERT_TRUE(good.started());
        ASSERT_TRUE(good.WaitFor([&] { return SavedVersion(data / "playerInfo.dat") == 7; }))
            << good.Output();
        good.Stop();
        ASSERT_TRUE(fs::exists(cached));
    }
    tw::testing::WriteText(cached, DeeplyNestedBundle());

    const std::vector<std::string> offline = {"--seed", "3",          "--frames",
                                              "120",    "--data-dir", data.string()};
    RunningGame first(offline, dir / "first.log");
    ASSERT_TRUE(first.started());
    EXPECT_TRUE(first.EndedWell()) << first.Output().substr(0, 4000);
    const std::string firstLog = first.Output();
    EXPECT_NE(firstLog.find("VersionGameDataSaved: 7"), std::string::npos) << firstLog;
    EXPECT_NE(firstLog.find(kNestedRefused), std::string::npos) << firstLog;
    EXPECT_NE(firstLog.find("Cached bundle 7.zip is refused; deleted"), std::string::npos)
        << firstLog;
    EXPECT_LT(LongestLine(firstLog), 300u);
    EXPECT_FALSE(fs::exists(cached));

    RunningGame second(offline, dir / "second.log");
    ASSERT_TRUE(second.started());
    EXPECT_TRUE(second.EndedWell()) << second.Output().substr(0, 4000);
    const std::string secondLog = second.Output();
    EXPECT_NE(secondLog.find("VersionGameDataSaved: 7"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find(kNestedRefused), std::string::npos) << secondLog;
    EXPECT_NE(secondLog.find("Dumping Error GameData:0"), std::string::npos) << secondLog;
}

}  // namespace
