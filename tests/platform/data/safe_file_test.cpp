#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/core/log.h"
#include "platform/data/safe_file.h"
#include "temp_folder.h"

namespace tw {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

struct SafeFileTest : ::testing::Test {
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override { Log::SetEchoToStderr(true); }
    TempFolder dir;
    LogCapture log;
};

TEST_F(SafeFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const auto file = dir / "save.dat";
    ASSERT_TRUE(WriteFileAtomically(file, "first, longer content"));
    ASSERT_TRUE(WriteFileAtomically(file, std::string("sec\0nd", 6)));
    EXPECT_EQ(ReadText(file), std::string("sec\0nd", 6));
    EXPECT_EQ(dir.Listing(), "save.dat");
}

TEST_F(SafeFileTest, AFailedWriteKeepsTheOldFileAndRemovesTheTemporaryFile) {
    const auto file = dir / "save.dat";
    WriteText(file, "old");
    // A file-size limit makes the write fail part way, as a full disk would.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = WriteFileAtomically(file, std::string(5000, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadText(file), "old");
    EXPECT_EQ(dir.Listing(), "save.dat");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write"));
}

TEST_F(SafeFileTest, FailsCleanlyWhenTheFileCannotBePlaced) {
    // A folder where the file should be: the rename fails and the folder is untouched.
    const auto blocked = dir / "settings.json";
    std::filesystem::create_directory(blocked);
    WriteText(blocked / "inside", "keep");
    EXPECT_FALSE(WriteFileAtomically(blocked, "new"));
    EXPECT_EQ(ReadText(blocked / "inside"), "keep");
    EXPECT_EQ(dir.Listing(), "settings.json");

    // A folder that does not exist.
    EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "file", "new"));
    EXPECT_EQ(dir.Listing(), "settings.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "create temporary file"));
}

TEST_F(SafeFileTest, FailsWhenTheFolderIsNotWritable) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const auto file = dir / "save.dat";
    WriteText(file, "old");
    ::chmod(dir.path().c_str(), 0500);
    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(ReadText(file), "old");
    EXPECT_EQ(dir.Listing(), "save.dat");
}

TEST_F(SafeFileTest, MovingAsideNeverOverwritesAnEarlierKeptFile) {
    const auto file = dir / "settings.json";
    WriteText(file, "one");
    EXPECT_EQ(MoveFileAside(file), dir / "settings.json.corrupt-1");
    WriteText(file, "two");
    WriteText(dir / "settings.json.corrupt-2", "someone else's");
    EXPECT_EQ(MoveFileAside(file), dir / "settings.json.corrupt-3");
    EXPECT_EQ(ReadText(dir / "settings.json.corrupt-1"), "one");
    EXPECT_EQ(ReadText(dir / "settings.json.corrupt-2"), "someone else's");
    EXPECT_EQ(ReadText(dir / "settings.json.corrupt-3"), "two");
    EXPECT_FALSE(std::filesystem::exists(file));

    EXPECT_FALSE(MoveFileAside(dir / "absent"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not move"));
}

TEST_F(SafeFileTest, ReadingTellsMissingFromUnreadable) {
    EXPECT_EQ(ReadWholeFile(dir / "absent", 100).status, FileReadResult::Status::Missing);

    WriteText(dir / "small", "12345");
    auto ok = ReadWholeFile(dir / "small", 5);
    EXPECT_EQ(ok.status, FileReadResult::Status::Ok);
    EXPECT_EQ(ok.bytes, "12345");

    auto big = ReadWholeFile(dir / "small", 4);
    EXPECT_EQ(big.status, FileReadResult::Status::Error);
    EXPECT_TRUE(big.bytes.empty());

    std::filesystem::create_directory(dir / "folder");
    auto folder = ReadWholeFile(dir / "folder", 100);
    EXPECT_EQ(folder.status, FileReadResult::Status::Error);
    EXPECT_EQ(folder.error, "not a regular file");
}

}  // namespace
}  // namespace tw
