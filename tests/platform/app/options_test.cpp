/*
 * Checks how arguments and settings text become values. ParseOptions hands back the options
 * together with an error text that is empty on success, so the first two tests read one or the
 * other. The last test fills one Config from a file, the environment and single assignments in
 * turn, and checks which source wins for each key. It works on a real temporary folder and on the
 * process environment, and clears both again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/app/config.h"
#include "platform/app/options.h"
#include "platform/core/log.h"

namespace tw {
namespace {

TEST(Options, GoodCommandLines) {
    OptionsResult r = ParseOptions({"--headless", "--frames", "120", "--dt=0.02", "--seed", "7",
                                    "--data-dir", "/tmp/x", "--screenshot", "shot.PNG", "--set",
                                    "server_url=http://localhost:1"});
    // The test must end here on a parse error, because dt is dereferenced below and holds a value
    // only if --dt was taken.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_FLOAT_EQ(*r.options.dt, 0.02f);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    // The upper-case ending passes, so the check for .png ignores case.
    EXPECT_EQ(r.options.screenshot, "shot.PNG");
    EXPECT_EQ(r.options.assignments, (std::vector<std::string>{"server_url=http://localhost:1"}));
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
    EXPECT_FALSE(r.options.developer);
    EXPECT_TRUE(ParseOptions({"--developer"}).options.developer);
    EXPECT_NE(Usage().find("--developer"), std::string::npos);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Numbers must use up the whole argument, so "12x" fails although it starts with digits. For
    // --dt, 0, 2 and nan are all refused while 0.02 passes above. The long seed has 23 digits and
    // overflows 64 bits, which end near 1.8e19. A switch takes no value, so "--headless=yes"
    // counts as unknown.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"headless"}, "unknown option"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "12x"}, "--frames needs a whole number"},
        {{"--dt", "0"}, "--dt needs seconds"},
        {{"--dt", "nan"}, "--dt needs seconds"},
        {{"--dt", "2"}, "--dt needs seconds"},
        {{"--seed", "-3"}, "--seed needs"},
        {{"--seed", "99999999999999999999999"}, "--seed needs"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--screenshot", "out.jpg"}, "ending in .png"},
        {{"--set", "secret-value"}, "--set needs KEY=VALUE"},
        {{"--headless=yes"}, "unknown option"},
        {{"--developer=1"}, "unknown option"},
    };
    for (const Case& c : cases) {
        OptionsResult r = ParseOptions(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << " -> " << r.error;
    }
    // A --set value may be a secret, and so may the value of a mistyped one: neither is
    // repeated in the message.
    EXPECT_EQ(ParseOptions({"--set", "secret-value"}).error.find("secret-value"),
              std::string::npos);
    for (const char* mistyped : {"--request_salt=secret-value", "-request_salt=secret-value"}) {
        const std::string error = ParseOptions({mistyped}).error;
        // The closing quote in the searched text shows that the message cuts the argument at the
        // '=', with one leading dash as with two.
        EXPECT_NE(error.find("request_salt'"), std::string::npos) << error;
        EXPECT_EQ(error.find("secret-value"), std::string::npos) << error;
    }
}

TEST(Config, FileThenEnvironmentThenCommandLine) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("tarnwick-config-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "tarnwick.conf";
    {
        // The stream lives in a block of its own so that the text is flushed and closed before
        // LoadFile reads it.
        std::ofstream out(file);
        out << "# online settings\n"
               "server_url = http://file\n"
               "bundle_url=http://file-bundle\n"
               "advert_id = file-ad\n"
               "colour = blue\n"
               "garbage line\n";
    }
    ::setenv("TARNWICK_BUNDLE_URL", "http://env-bundle", 1);
    ::setenv("TARNWICK_ADVERT_ID", "env-ad", 1);
    Config config;
    EXPECT_EQ(config.Get("server_url"), "");  // every address is empty by default
    // The capture has to exist before the file is loaded, or the two warnings checked at the end
    // would be missed. Echoing is off only around the loads, where those warnings are expected.
    LogCapture log;
    Log::SetEchoToStderr(false);
    config.LoadFile(file);
    config.LoadFile(dir / "missing.conf");  // no file, no complaint
    Log::SetEchoToStderr(true);
    // Later sources overwrite earlier ones, so the order of these calls is the order of
    // precedence: advert_id goes from file-ad to env-ad to flag-ad, bundle_url stops at the
    // environment's value, and server_url keeps the file's.
    config.LoadEnvironment();
    std::string error;
    EXPECT_TRUE(config.Assign("advert_id=flag-ad", error));
    EXPECT_FALSE(config.Assign("nonsense=1", error));
    EXPECT_NE(error.find("unknown setting"), std::string::npos);
    ::unsetenv("TARNWICK_BUNDLE_URL");
    ::unsetenv("TARNWICK_ADVERT_ID");

    EXPECT_EQ(config.Get("server_url"), "http://file");
    EXPECT_EQ(config.Get("bundle_url"), "http://env-bundle");
    EXPECT_EQ(config.Get("advert_id"), "flag-ad");
    EXPECT_EQ(config.Get("reachability_url"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 5"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 6"));
    // Exactly two lines: neither the missing file nor the refused assignment logs anything, the
    // latter reporting through its error text alone.
    EXPECT_EQ(log.lines().size(), 2u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tw
