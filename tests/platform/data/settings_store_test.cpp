#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/core/log.h"
#include "platform/data/settings_store.h"
#include "temp_folder.h"

namespace tw {
namespace {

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
    std::filesystem::create_directory(file);  // a folder in the way of the file
    SettingsStore store(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read"));
    EXPECT_FALSE(store.SetInt("SaveBatteryOn", 1));
    EXPECT_EQ(store.GetInt("SaveBatteryOn"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings were not saved"));
    EXPECT_FALSE(store.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(store.HasKey("MusicVolume"));
}

}  // namespace
}  // namespace tw
