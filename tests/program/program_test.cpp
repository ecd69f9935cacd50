#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "platform/data/nrbf_reader.h"
#include "platform/data/safe_file.h"
#include "state/player_data.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs the real program binary with the given arguments.
RunResult RunTarnwick(const std::string& args) {
    std::string command = std::string(TARNWICK_BINARY) + " " + args + " 2>&1";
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
