/*
 * Runs the atomic write, move-aside, bounded read and stale-file cleanup functions against a real
 * folder and checks three things: the result, the files left behind and the logged text. Failures
 * are provoked through the operating system, with size limits, permission bits, links, pipes and
 * folders in the way, so the real error paths run. Process-wide or folder-wide changes are undone
 * before the expectations that follow them, because those read the same folder. The permission
 * tests are skipped where permission bits have no effect.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "file_permissions.h"
#include "platform/core/log.h"
#include "platform/data/safe_file.h"
#include "temp_folder.h"

namespace tw {
namespace {

using testing::PermissionsApply;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

struct SafeFileTest : ::testing::Test {
    // The echo switch is static, so it outlives the fixture. TearDown turns it back on for
    // whatever test runs next.
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override { Log::SetEchoToStderr(true); }
    TempFolder dir;
    LogCapture log;
};

TEST_F(SafeFileTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const auto file = dir / "save.dat";
    ASSERT_TRUE(WriteFileAtomically(file, "first, longer content"));
    // The second content is shorter than the first, so bytes left over from the old file would
    // show. The explicit length 6 keeps the zero byte and what follows it; built from the bare
    // literal, the string would end after "sec".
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
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Lowering just the soft limit lets an ordinary process raise it again afterwards. The 5000
    // bytes written below are well past 100, so the write cannot complete.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = WriteFileAtomically(file, std::string(5000, 'n'));
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    // The signal action goes back after it, so that no write meets the limit with the default
    // action in force.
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
    // An entry inside the folder makes any replacement or emptying of it visible.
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
    PermissionsApply permissions;
    // The superuser is not bound by mode bits, so for that user the write below would succeed.
    if (!permissions.ok()) GTEST_SKIP() << PermissionsApply::reason();
    const auto file = dir / "save.dat";
    WriteText(file, "old");
    ::chmod(dir.path().c_str(), 0500);
    // Mode 0500 forbids creating or renaming entries in the folder, yet save.dat itself is still
    // writable. Writing in place would therefore succeed; the expected failure shows that the
    // write needs a new entry in the folder.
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
    // Number 2 is taken by a file that MoveFileAside did not make. With 1 and 2 both present, the
    // next move has to settle on 3.
    WriteText(dir / "settings.json.corrupt-2", "someone else's");
    EXPECT_EQ(MoveFileAside(file), dir / "settings.json.corrupt-3");
    EXPECT_EQ(ReadText(dir / "settings.json.corrupt-1"), "one");
    EXPECT_EQ(ReadText(dir / "settings.json.corrupt-2"), "someone else's");
    EXPECT_EQ(ReadText(dir / "settings.json.corrupt-3"), "two");
    EXPECT_FALSE(std::filesystem::exists(file));

    // With nothing to move, the result tests false and the failure is logged.
    EXPECT_FALSE(MoveFileAside(dir / "absent"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not move"));
}

TEST_F(SafeFileTest, ReadingTellsMissingFromUnreadable) {
    EXPECT_EQ(ReadWholeFile(dir / "absent", 100).status, FileReadResult::Status::Missing);

    WriteText(dir / "small", "12345");
    // The limit is inclusive: five bytes pass with a limit of 5. With a limit of 4 the same file
    // is an error and no partial content is handed back.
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

TEST_F(SafeFileTest, SomethingThatIsNotARegularFileIsRefusedWithoutWaiting) {
    // A pipe would block an open until a writer comes; an endless device would be read
    // until memory runs out.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The link is followed to the device it names, so it is judged by its target. The expected
    // reason is the file type, not the size limit of 1048576 bytes.
    std::filesystem::create_symlink("/dev/zero", dir / "endless");
    for (const char* name : {"pipe", "endless"}) {
        auto read = ReadWholeFile(dir / name, 1 << 20);
        EXPECT_EQ(read.status, FileReadResult::Status::Error) << name;
        EXPECT_EQ(read.error, "not a regular file") << name;
    }
}

TEST_F(SafeFileTest, AFileThatCannotBeOpenedIsToldApart) {
    // A link to itself cannot be opened by anyone, the superuser too.
    std::filesystem::create_symlink("loop", dir / "loop");
    // This part needs no permission bits and comes first, so it still runs where the rest of the
    // test is skipped.
    auto loop = ReadWholeFile(dir / "loop", 100);
    EXPECT_EQ(loop.status, FileReadResult::Status::Unopenable);
    EXPECT_FALSE(loop.error.empty());

    PermissionsApply permissions;
    if (!permissions.ok()) GTEST_SKIP() << PermissionsApply::reason();
    WriteText(dir / "private", "secret");
    ::chmod((dir / "private").c_str(), 0);
    // Mode 0 on the file does not hinder the cleanup, since removing an entry depends on the
    // permissions of its folder.
    auto denied = ReadWholeFile(dir / "private", 100);
    EXPECT_EQ(denied.status, FileReadResult::Status::Unopenable);
    EXPECT_EQ(denied.error, "Permission denied");
}

TEST_F(SafeFileTest, AWriteThatCannotBeMadeDurableSaysSo) {
    PermissionsApply permissions;
    if (!permissions.ok()) GTEST_SKIP() << PermissionsApply::reason();
    // Files can be made and renamed in the folder, but the folder cannot be opened.
    ::chmod(dir.path().c_str(), 0300);
    // Mode 0300 allows creating and renaming but not reading, and opening a folder to sync it
    // needs read permission. The rename has happened by then, so the result is true and a warning
    // carries the doubt about durability.
    const bool ok = WriteFileAtomically(dir / "save.dat", "content");
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_TRUE(ok) << "the content is in place";
    EXPECT_EQ(ReadText(dir / "save.dat"), "content");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "to make the write durable"));
}

TEST_F(SafeFileTest, StaleTemporaryFilesOfTheNamedFilesAreRemoved) {
    // The first two names end in exactly six letters or digits and belong to a listed file, so
    // they go. Of the others, "a1B2c" has five characters, "a1B2c3d" has seven, and "ab-def" has
    // six but contains a hyphen.
    for (const char* name : {"playerInfo.dat.tmp-a1B2c3", "settings.json.tmp-ZZZZZZ",
                             // Not ours or not of that form: they stay.
                             "other.dat.tmp-a1B2c3", "playerInfo.dat.tmp-a1B2c", "playerInfo.dat",
                             "playerInfo.dat.tmp-a1B2c3d", "settings.json.tmp-ab-def"}) {
        WriteText(dir / name, "x");
    }
    // "folder" and "link00" are six characters long and fit the name pattern, so it is their type
    // that spares them. The link points to a regular file, which shows that the link itself is
    // examined and not its target.
    std::filesystem::create_directory(dir / "settings.json.tmp-folder");
    std::filesystem::create_symlink("playerInfo.dat", dir / "playerInfo.dat.tmp-link00");

    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path(), {"playerInfo.dat", "settings.json"}), 2);
    EXPECT_EQ(dir.Listing(),
              "other.dat.tmp-a1B2c3 playerInfo.dat playerInfo.dat.tmp-a1B2c "
              "playerInfo.dat.tmp-a1B2c3d playerInfo.dat.tmp-link00 settings.json.tmp-ab-def "
              "settings.json.tmp-folder");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Removed 2 temporary files"));
    // A folder that does not exist counts as nothing to remove.
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir / "absent", {"playerInfo.dat"}), 0);
}

}  // namespace
}  // namespace tw
