#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <thread>

#include "platform/data/nrbf_reader.h"
#include "platform/data/safe_file.h"
#include "state/player_data.h"

namespace {

namespace fs = std::filesystem;

extern "C" char** environ;

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs the real program binary with the given arguments; with a time limit, a run that
// hangs is stopped and ends with code 124.
RunResult RunTarnwick(const std::string& args, int limitSeconds = 0) {
    std::string command =
        (limitSeconds > 0 ? "timeout " + std::to_string(limitSeconds) + " " : "") +
        std::string(TARNWICK_BINARY) + " " + args + " 2>&1";
    RunResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.output.append(buffer.data(), n);
    int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

struct ProgramTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarnwick-program-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ProgramTest, HeadlessRunOf120FramesExitsCleanly) {
    RunResult r = RunTarnwick("--headless --frames 120 --seed 1 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(ProgramTest, ScreenshotIsAPngOfTheWindowSize) {
    fs::path shot = dir / "table.png";
    RunResult r = RunTarnwick("--headless --frames 60 --data-dir " + dir.string() +
                              " --screenshot " + shot.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    SDL_FreeSurface(image);
}

TEST_F(ProgramTest, AFirstRunWritesTheDefaultSaveAndASecondLoadsItUntouched) {
    std::string args = "--headless --frames 120 --data-dir " + dir.string();
    RunResult first = RunTarnwick(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    fs::path save = dir / "playerInfo.dat";
    tw::FileReadResult bytes = tw::ReadWholeFile(save, 1 << 20);
    ASSERT_EQ(bytes.status, tw::FileReadResult::Status::Ok);
    std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(bytes.bytes.data()),
                                 bytes.bytes.size());
    tw::Result<tw::NrbfObject> stream = tw::ReadNrbf(raw);
    ASSERT_TRUE(stream.ok()) << stream.error;
    tw::Result<tw::PlayerData> record = tw::PlayerData::FromNrbf(*stream);
    ASSERT_TRUE(record.ok()) << record.error;
    EXPECT_EQ(record->saves, 1);
    EXPECT_EQ(record->suit_change_count, 5);
    EXPECT_EQ(record->global_score, 1);

    RunResult second = RunTarnwick(args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Loaded"), std::string::npos);
    EXPECT_EQ(tw::ReadWholeFile(save, 1 << 20).bytes, bytes.bytes);
}

TEST_F(ProgramTest, BadFlagsPrintTheProblemAndTheUsageWithExitCode2) {
    for (const char* args : {"--frames", "--bogus", "--dt -1", "--screenshot x.bmp"}) {
        RunResult r = RunTarnwick(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("usage: tarnwick"), std::string::npos) << args;
    }
    RunResult help = RunTarnwick("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
}

// Every file below a folder with its content, to show that a run touched nothing.
std::map<std::string, std::string> Contents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::string key = fs::relative(e.path(), dir).string();
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            out[key] = std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            out[key] = "(not a file)";
        }
    }
    return out;
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

TEST_F(ProgramTest, ASecondCopyOnTheSameFolderSaysSoAndTouchesNothing) {
    // The first copy runs until it is stopped; its first frame writes the save file.
    std::string binary = TARNWICK_BINARY, data = dir.string();
    std::vector<char*> argv = {binary.data(), const_cast<char*>("--headless"),
                               const_cast<char*>("--data-dir"), data.data(), nullptr};
    pid_t first = 0;
    ASSERT_EQ(::posix_spawn(&first, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    for (int i = 0; i < 600 && !fs::exists(dir / "playerInfo.dat"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(fs::exists(dir / "playerInfo.dat"));
    // Held still, so that every change in the folder from now on is the second copy's.
    ::kill(first, SIGSTOP);
    // Something for the second copy to be tempted by: a stale temporary file.
    WriteFile(dir / "playerInfo.dat.tmp-abcdef", "half");
    const auto before = Contents(dir);

    RunResult second = RunTarnwick("--headless --frames 30 --data-dir " + data);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("the game is already running with the folder " + data),
              std::string::npos)
        << second.output;
    EXPECT_EQ(Contents(dir), before);

    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    // The lock goes with the process, however it ended.
    RunResult third = RunTarnwick("--headless --frames 30 --data-dir " + data);
    EXPECT_EQ(third.exitCode, 0) << third.output;
}

TEST_F(ProgramTest, ALockThatCannotBeTakenIsWarnedAboutAndTheGameRuns) {
    fs::create_directory(dir / "tarnwick.lock");  // a folder in the way of the lock file
    RunResult r = RunTarnwick("--headless --frames 5 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("another copy of the game could use the folder too"), std::string::npos)
        << r.output;
}

TEST_F(ProgramTest, StaleTemporaryFilesOfOurFilesAreRemovedAtStart) {
    for (const char* name : {"playerInfo.dat.tmp-Ab12Cd", "settings.json.tmp-000000",
                             "notes.txt.tmp-Ab12Cd", "playerInfo.dat.tmp-short"}) {
        WriteFile(dir / name, "left by a killed run");
    }
    RunResult r = RunTarnwick("--headless --frames 5 --data-dir " + dir.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(fs::exists(dir / "playerInfo.dat.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp-000000"));
    EXPECT_TRUE(fs::exists(dir / "notes.txt.tmp-Ab12Cd")) << "not ours";
    EXPECT_TRUE(fs::exists(dir / "playerInfo.dat.tmp-short")) << "not of that form";
}

// A pipe or a device where a file is expected must not hang the start: each is found
// not to be a regular file without being opened. The files the game owns are kept
// aside; the configuration, the player's own, is left alone.
TEST_F(ProgramTest, APipeOrADeviceInPlaceOfAFileDoesNotHangTheStart) {
    for (const char* name : {"playerInfo.dat", "settings.json", "tarnwick.conf"}) {
        SCOPED_TRACE(name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
        RunResult r = RunTarnwick("--headless --frames 5 --data-dir " + dir.string(), 60);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("not a regular file"), std::string::npos) << r.output;
    }
    // An endless device as the configuration: refused before a byte is read. So is a
    // configuration past the size limit.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_symlink("/dev/zero", dir / "tarnwick.conf");
    RunResult endless = RunTarnwick("--headless --frames 5 --data-dir " + dir.string(), 60);
    EXPECT_EQ(endless.exitCode, 0) << endless.output;
    EXPECT_NE(endless.output.find("tarnwick.conf could not be read (not a regular file)"),
              std::string::npos)
        << endless.output;
    fs::remove(dir / "tarnwick.conf");
    WriteFile(dir / "tarnwick.conf", "server_url = http://127.0.0.1:1/\n");
    fs::resize_file(dir / "tarnwick.conf", (1u << 20) + 1);
    RunResult big = RunTarnwick("--headless --frames 5 --data-dir " + dir.string(), 60);
    EXPECT_EQ(big.exitCode, 0) << big.output;
    EXPECT_NE(big.output.find("larger than 1048576 bytes); ignored"), std::string::npos)
        << big.output;
}

TEST_F(ProgramTest, WithoutACacheFolderTheGameStillRuns) {
    WriteFile(dir / "cache", "a file where the cache folder would be");
    RunResult r = RunTarnwick("--headless --frames 30 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("cannot create the cache folder"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("downloads are not cached"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(dir / "playerInfo.dat"));
}

TEST_F(ProgramTest, AnUnknownOptionIsEchoedByItsNameOnly) {
    // A mistyped --set must not print the secret it carries.
    RunResult r = RunTarnwick("--request_salt=s3cr3t-value --headless");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("unknown option '--request_salt'"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("s3cr3t"), std::string::npos) << r.output;
}

}  // namespace

namespace {

// The window needs a display: these run under a virtual X server when one is installed.
// Leak checking is off for them, since the X and GL client libraries keep allocations of
// their own past exit (the headless runs check our code for leaks).
bool HaveVirtualDisplay() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

std::string InWindow(const std::string& script) {
    return "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a sh -c '" + script + "'";
}

TEST_F(ProgramTest, WindowRunsFramesAndEndsCleanlyWhenAskedToClose) {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    std::string bin = TARNWICK_BINARY;
    std::string data = " --data-dir " + dir.string();
    EXPECT_EQ(std::system(InWindow(bin + " --frames 30" + data).c_str()), 0);
    // SDL turns a termination request into the same quit event as the close button.
    // Asked to close once it runs frames (its first frame writes the save file), however
    // slowly the machine starts it.
    std::string save = (dir / "closing" / "playerInfo.dat").string();
    std::string closing = bin + " --data-dir " + (dir / "closing").string() +
                          " & pid=$!; for i in $(seq 300); do [ -f " + save +
                          " ] && break; sleep 0.1; done; kill -TERM $pid; wait $pid";
    EXPECT_EQ(std::system(InWindow(closing).c_str()), 0);
}

}  // namespace
