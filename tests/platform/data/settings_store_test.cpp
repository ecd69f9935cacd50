#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <string>

#include "file_permissions.h"
#include "platform/core/log.h"
#include "platform/data/safe_file.h"
#include "platform/data/settings_store.h"
#include "temp_folder.h"

namespace tw {
namespace {

using testing::PermissionsApply;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

struct SettingsStoreTest : ::testing::Test {
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override { Log::SetEchoToStderr(true); }
    TempFolder dir;
    LogCapture log;
    std::filesystem::path file = dir / "settings.json";
};

TEST_F(SettingsStoreTest, EveryChangeSurvivesARestart) {
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("MusicVolume"));
        EXPECT_EQ(store.GetFloat("MusicVolume", 7.0f), 7.0f);
        EXPECT_TRUE(store.SetFloat("MusicVolume", 0.1f));
        EXPECT_TRUE(store.SetInt("AssistArrowsOn", 1));
        EXPECT_TRUE(store.SetInt("FirstMedal", -2147483647 - 1));
        EXPECT_TRUE(store.SetString("Name", "Zo\xC3\xAB \"q\""));
        EXPECT_TRUE(store.SetInt("Help14", 1));
        EXPECT_TRUE(store.DeleteKey("Help14"));
        // Another type replaces the value; reading it as the old type gives the fallback.
        EXPECT_TRUE(store.SetInt("SpeedVolume", 3));
        EXPECT_TRUE(store.SetFloat("SpeedVolume", 2.5f));
        // No destructor or flush step: the store is simply dropped, as a killed program's is.
    }
    SettingsStore again(file);
    EXPECT_EQ(again.GetFloat("MusicVolume"), 0.1f);
    EXPECT_EQ(again.GetInt("AssistArrowsOn"), 1);
    EXPECT_EQ(again.GetInt("FirstMedal"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("Name"), "Zo\xC3\xAB \"q\"");
    EXPECT_FALSE(again.HasKey("Help14"));
    EXPECT_EQ(again.GetInt("Help14"), 0);
    EXPECT_EQ(again.GetFloat("SpeedVolume"), 2.5f);
    EXPECT_EQ(again.GetInt("SpeedVolume", -1), -1);
    EXPECT_EQ(again.GetString("AssistArrowsOn", "none"), "none");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(dir.Listing(), "settings.json");
}

TEST_F(SettingsStoreTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    const char* cases[] = {
        "",
        "{\"MusicVolume\":{\"float\":5}",
        "[]",
        "{\"MusicVolume\":5}",
        "{\"MusicVolume\":{\"float\":\"5\"}}",
        "{\"MusicVolume\":{\"float\":5,\"int\":5}}",
        "{\"Help14\":{\"int\":2147483648}}",
        "{\"Help14\":{\"bool\":true}}",
    };
    int n = 0;
    for (const char* text : cases) {
        ++n;
        WriteText(file, text);
        log.Clear();
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("MusicVolume")) << text;
        EXPECT_FALSE(store.HasKey("Help14")) << text;
        const auto kept = dir / ("settings.json.corrupt-" + std::to_string(n));
        EXPECT_EQ(ReadText(kept), text) << "kept byte for byte, never overwritten";
        EXPECT_FALSE(std::filesystem::exists(file)) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is corrupt")) << text;
        EXPECT_TRUE(log.Contains(kept.string())) << text;

        // The store works on from empty and writes a good file again.
        EXPECT_TRUE(store.SetInt("IntroRules", 1));
        EXPECT_EQ(SettingsStore(file).GetInt("IntroRules"), 1);
        std::filesystem::remove(file);
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedAndKeepsTheValueInMemory) {
    SettingsStore store(dir / "gone" / "settings.json");  // a folder that is not there
    EXPECT_FALSE(store.SetInt("SaveBatteryOn", 1));
    EXPECT_EQ(store.GetInt("SaveBatteryOn"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings were not saved"));
    EXPECT_FALSE(store.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(store.HasKey("MusicVolume"));
}

// Whatever the reason the file cannot be read, it is kept aside as it was, and the first
// change writes a fresh file.
TEST_F(SettingsStoreTest, AFileUnreadableForAnyReasonIsKeptAside) {
    const struct {
        const char* what;
        std::function<void()> make;
        bool isFile;
        const char* reason;
    } cases[] = {
        {"over the size limit",
         [&] {
             WriteText(file, "{}");
             std::filesystem::resize_file(file, (4u << 20) + 1);
         },
         true, "larger than 4194304 bytes"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, false,
         "not a regular file"},
        // A regular file to look at whose first read fails with an I/O error: the memory
        // of this process at address 0.
        {"a failing read", [&] { std::filesystem::create_symlink("/proc/self/mem", file); }, false,
         "Input/output error"},
        {"a folder", [&] { std::filesystem::create_directory(file); }, false, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            std::filesystem::remove_all(e.path());
        }
        c.make();
        const auto before = std::filesystem::status(file).type();
        log.Clear();

        SettingsStore store(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read"));
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_TRUE(log.Contains("settings.json.corrupt-1"));
        const auto kept = dir / "settings.json.corrupt-1";
        EXPECT_EQ(std::filesystem::status(kept).type(), before);
        if (c.isFile) {
            EXPECT_EQ(std::filesystem::file_size(kept), (4u << 20) + 1);
        }
        EXPECT_TRUE(store.SetInt("IntroRules", 1));
        EXPECT_EQ(SettingsStore(file).GetInt("IntroRules"), 1);
        EXPECT_EQ(std::filesystem::status(kept).type(), before) << "never written over";
    }
}

// A file that cannot be opened may be the player's settings behind a permission: it stays
// where it is and this run writes nothing over it.
TEST_F(SettingsStoreTest, AFileThatCannotBeOpenedIsLeftInPlaceAndNotWrittenOver) {
    auto check = [&](const char* what, const std::function<std::string()>& content) {
        SCOPED_TRACE(what);
        log.Clear();
        const std::string before = content();
        SettingsStore store(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be opened"));
        EXPECT_FALSE(store.SetInt("IntroRules", 1)) << "not written";
        EXPECT_EQ(store.GetInt("IntroRules"), 1) << "kept in memory";
        EXPECT_FALSE(store.DeleteKey("IntroRules"));
        EXPECT_EQ(content(), before);
        EXPECT_EQ(dir.Listing(), "settings.json");
    };
    // A link to itself: nobody can open it, the superuser neither.
    std::filesystem::create_symlink("settings.json", file);
    check("a loop of links", [&] { return std::filesystem::read_symlink(file).string(); });
    std::filesystem::remove(file);

    PermissionsApply permissions;
    if (!permissions.ok()) GTEST_SKIP() << PermissionsApply::reason();
    WriteText(file, R"({"MusicVolume":{"float":5}})");
    ::chmod(file.c_str(), 0);
    check("no read permission", [&] {
        ::chmod(file.c_str(), 0600);
        std::string text = ReadText(file);
        ::chmod(file.c_str(), 0);
        return text;
    });
}

TEST_F(SettingsStoreTest, ACorruptFileThatCannotBeMovedAsideIsNotWrittenOver) {
    // Every name it could be kept under is taken.
    for (int n = 1; n <= kMaxKeptFiles; ++n) {
        WriteText(dir / ("settings.json.corrupt-" + std::to_string(n)), "");
    }
    WriteText(file, "{not json");
    SettingsStore store(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be moved aside"));
    EXPECT_FALSE(store.SetInt("IntroRules", 1));
    EXPECT_EQ(ReadText(file), "{not json");
}

}  // namespace
}  // namespace tw
