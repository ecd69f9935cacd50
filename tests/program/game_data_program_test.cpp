#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "../platform/data/temp_folder.h"
#include "../support/game_server_fixture.h"
#include "../support/zip_maker.h"
#include "platform/data/nrbf_reader.h"
#include "platform/data/safe_file.h"
#include "state/player_data.h"

extern "C" char** environ;

namespace {

namespace fs = std::filesystem;
using Server = tw::test::GameServerFixture;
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

// The real program, headless and without a frame limit (its transfers take wall time,
// not frames), its output in `log`; stopped by the destructor.
class RunningGame {
  public:
    RunningGame(const std::vector<std::string>& args, const fs::path& log) : log_(log) {
        std::vector<std::string> all = {TARNWICK_BINARY, "--headless"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (::posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
    }
    ~RunningGame() { Stop(); }
    bool started() const { return pid_ > 0; }
    // Waits, at most 60 s, until `done` holds or the program has ended.
    bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 1200 && !done(); ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = 0;
                return done();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return done();
    }
    std::string Output() const { return tw::testing::ReadText(log_); }
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

  private:
    fs::path log_;
    pid_t pid_ = 0;
};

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
