// The social network stand-in as a player sets it up on the desktop, through the real
// program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/data/temp_folder.h"
#include "../support/game_server_fixture.h"
#include "running_game.h"

namespace {

namespace fs = std::filesystem;
using Server = tw::test::GameServerFixture;
using tw::test::RunningGame;

// The lines of the README's example, the fenced block after `intro`.
std::vector<std::string> ReadmeExample(const std::string& intro) {
    const fs::path readme = fs::path(__FILE__).parent_path() / ".." / ".." / "README.md";
    const std::string text = tw::testing::ReadText(readme);
    std::vector<std::string> lines;
    const size_t at = text.find(intro);
    if (at == std::string::npos) return lines;
    const size_t open = text.find("```\n", at);
    const size_t close = text.find("```", open + 4);
    std::istringstream block(text.substr(open + 4, close - open - 4));
    for (std::string line; std::getline(block, line);) {
        line.erase(0, line.find_first_not_of(' '));
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Splits a command line at its spaces (the example quotes nothing on it).
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// The README's example, as written, with a home folder of its own: its shell lines run
// as they stand, the test's own server on 127.0.0.1 stands in for Python's (serving the
// same folder's "online"), and the game runs headless in place of scripts/play. The
// connection is verified and the social stand-in starts, so Log In asks on its screen
// rather than saying there is no connection.
TEST(SocialProgramTest, TheReadmesExampleStartsTheSocialStandIn) {
    const std::vector<std::string> example = ReadmeExample("for example, with Python's");
    ASSERT_EQ(example.size(), 5u) << "the README's example changed";
    tw::testing::TempFolder home;
    Server host{"unused-salt-14"};
    std::vector<std::string> game;
    for (const std::string& line : example) {
        if (line.starts_with("python3 -m http.server")) {
            ASSERT_NE(line.find("--directory ~/ann"), std::string::npos);
            ASSERT_NE(line.find("8765"), std::string::npos);
        } else if (line.starts_with("scripts/play ")) {
            game = Words(line.substr(13));
        } else {
            tw::testing::WriteText(home / "line.sh", line + "\n");
            const std::string command =
                "HOME=" + home.path().string() + " sh " + (home / "line.sh").string();
            ASSERT_EQ(std::system(command.c_str()), 0) << line;
        }
    }
    host.Answer("online", {Server::Mode::Body, tw::testing::ReadText(home / "ann/online")});
    for (std::string& word : game) {
        ReplaceAll(word, "$HOME", home.path().string());
        ReplaceAll(word, "http://127.0.0.1:8765/", host.url());
    }
    ASSERT_EQ(game.size(), 4u);
    game.insert(game.end(), {"--data-dir", (home / "data").string()});
    fs::create_directories(home / "data");

    RunningGame run(game, home / "game.log");
    ASSERT_TRUE(run.started());
    EXPECT_TRUE(run.WaitFor([&] {
        return run.Output().find("FB NOT Logged in during Init") != std::string::npos;
    })) << run.Output();
    run.Stop();
    const std::string log = run.Output();
    EXPECT_NE(log.find("Connection check: verified"), std::string::npos) << log;
    EXPECT_NE(log.find("Internet Reached"), std::string::npos) << log;
    EXPECT_EQ(log.find("social profile:"), std::string::npos) << log;
    EXPECT_GE(host.CountOf("online"), 1u);
}

// A pipe named as the profile file must not hang the game: it is found not to be a
// regular file without being opened, and said so.
TEST(SocialProgramTest, APipeAsTheProfileFileDoesNotHangTheGame) {
    tw::testing::TempFolder dir;
    Server host{"unused-salt-14"};
    host.Answer("online", {Server::Mode::Body, "tarnwick-online"});
    ASSERT_EQ(::mkfifo((dir / "profile.json").c_str(), 0600), 0);
    RunningGame run({"--data-dir", dir.path().string(), "--set",
                     "social_profile=" + (dir / "profile.json").string(), "--set",
                     "reachability_url=" + host.url() + "online"},
                    dir / "game.log");
    ASSERT_TRUE(run.started());
    EXPECT_TRUE(run.WaitFor([&] {
        return run.Output().find("FB NOT Logged in during Init") != std::string::npos;
    })) << run.Output();
    run.Stop();
    EXPECT_NE(run.Output().find("(not a regular file); nobody is logged in"), std::string::npos)
        << run.Output();
}

}  // namespace
