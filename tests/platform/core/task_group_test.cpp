/*
 * Runs counting jobs on a TaskGroup with zero, one and four threads and checks that Wait returns
 * only after the queued jobs have run, as does the destructor.
 */
#include "platform/core/task_group.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace tw {
namespace {

TEST(TaskGroup, EveryJobHasRunWhenWaitReturnsWithOrWithoutThreadsAndAgainAfterAWait) {
    for (int threads : {0, 1, 4}) {
        std::vector<int> done(200, 0);
        TaskGroup group(threads);
        for (size_t round = 0; round < 2; ++round) {
            for (size_t i = round * 100; i < (round + 1) * 100; ++i)
                group.Run([&done, i] { done[i] += 1; });
            group.Wait();
            // The second round looks at jobs 0 to 99 again, so one that ran twice would show as 2.
            for (size_t i = 0; i < (round + 1) * 100; ++i)
                ASSERT_EQ(done[i], 1) << threads << " threads, job " << i;
        }
    }
}

TEST(TaskGroup, TheDestructorWaitsForJobsStillQueued) {
    std::atomic<int> done{0};
    {
        TaskGroup group(2);
        for (int i = 0; i < 50; ++i) group.Run([&done] { ++done; });
    }
    EXPECT_EQ(done.load(), 50);
}

}  // namespace
}  // namespace tw
