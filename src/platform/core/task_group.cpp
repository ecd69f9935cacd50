/*
 * Runs jobs on worker threads that are started one by one as jobs arrive, up to the wanted number.
 * One mutex guards the queue, the running count and the stop flag, and one condition variable
 * serves both the workers and Wait(). With no threads, jobs run inside Wait().
 */
#include "platform/core/task_group.h"

#include <algorithm>

namespace tw {

TaskGroup::TaskGroup(int threads) : wanted_(std::max(0, threads)) {}

TaskGroup::~TaskGroup() {
    Wait();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int TaskGroup::SpareThreads(int most) {
    // The count may be reported as 0, which gives -1 and clamps to 0; 8 with a limit of 4 gives 4.
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hardware - 1, 0, std::max(0, most));
}

void TaskGroup::Run(std::function<void()> job) {
    {
        // Under the lock: a job may give the group more jobs from a worker.
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        if (threads_.size() < static_cast<size_t>(wanted_)) {
            threads_.emplace_back([this] { Work(); });
        }
    }
    changed_.notify_one();
}

bool TaskGroup::RunOne(std::unique_lock<std::mutex>& lock) {
    if (jobs_.empty()) return false;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Raised under the same lock as the pop, so Wait() never sees an empty queue while a job is
    // still in hand.
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    --running_;
    changed_.notify_all();
    return true;
}

void TaskGroup::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (RunOne(lock)) {
    }
    changed_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void TaskGroup::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // When stopping, a worker still drains the queue before it returns.
        if (!RunOne(lock) && stopping_) return;
    }
}

}  // namespace tw
