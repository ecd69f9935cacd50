#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {

// Runs jobs on a few threads of its own, for start-up work that splits into independent
// parts. The threads start with the first job. Wait, and the destructor, return once every
// job given so far has run; the waiting thread runs jobs too. Jobs may give the group
// more jobs (from any thread) and must not throw.
class TaskGroup {
  public:
    // `threads` beside the caller's own; 0 runs every job on the caller's thread in Wait.
    explicit TaskGroup(int threads);
    ~TaskGroup();
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // A few less than the machine's hardware threads (the caller's thread works too).
    static int SpareThreads(int most);

    void Run(std::function<void()> job);
    void Wait();

  private:
    bool RunOne(std::unique_lock<std::mutex>& lock);
    void Work();

    int wanted_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    bool stopping_ = false;
};

}  // namespace tw
