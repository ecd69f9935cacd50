#include <gtest/gtest.h>

#include <filesystem>
#include <span>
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

// Two runs on one data folder against the game server and an asset host of the test's
// own: the first downloads the newer version the server names, caches it and saves the
// version; the second takes it from the cache, and the server naming it again fetches
// nothing.
TEST(GameDataProgramTest, ANewerVersionIsDownloadedOnceAndTheNextStartTakesItFromTheCache) {
    tw::testing::TempFolder folder;
    const fs::path dir = folder.path();
    Server game{kSalt};
    Server host{kSalt};  // its files are not the game server's: its Problems() say so
    host.Answer("online.txt", {Server::Mode::Body, "tarnwick-online"});
    const std::string bundle =
        tw::test::MakeZip({{"game_data.json", R"({"version_game_data":8,"combo_count":11})"}});
    host.Answer("data.zip", {Server::Mode::Body, bundle});
    game.Answer(
        "tarn_gettime.php",
        {Server::Mode::Body, R"({"dateTime":"2026-03-01 12:00:00","version_game_data":8,)"
                             R"("seasonal_active":true,"rating_version":2,)"
                             R"("dateSeasonEnd":"2026-04-01 00:00:00","version_build":3})"});
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const std::vector<std::string> args = {
        "--seed",     "3",
        "--data-dir", data.string(),
        "--set",      "server_url=" + game.url(),
        "--set",      std::string("request_salt=") + kSalt,
        "--set",      "bundle_url=" + host.url() + "data.zip",
        "--set",      "reachability_url=" + host.url() + "online.txt"};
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

}  // namespace
