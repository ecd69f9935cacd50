#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../platform/data/temp_folder.h"

extern "C" char** environ;

namespace tw::test {

// The real program, headless and without a frame limit (its transfers take wall time,
// not frames), its output in `log`; stopped by the destructor.
class RunningGame {
  public:
    RunningGame(const std::vector<std::string>& args, const std::filesystem::path& log)
        : log_(log) {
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
            if (!Running()) return done();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return done();
    }
    // Whether the program still runs; once it has ended, its wait status is kept.
    bool Running() {
        if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
        return pid_ > 0;
    }
    // Whether the program ended by itself with exit code 0 (after a --frames run).
    bool EndedWell() {
        WaitFor([] { return false; });
        return pid_ == 0 && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }
    std::string Output() const { return tw::testing::ReadText(log_); }
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, &status_, 0);
        pid_ = 0;
    }

  private:
    std::filesystem::path log_;
    pid_t pid_ = 0;
    int status_ = -1;
};

}  // namespace tw::test
