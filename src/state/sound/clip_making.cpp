/*
 * Queues the music's ranges and then the effects, each job writing its own part, until Take joins
 * the workers and copies the slots out. Guarded wraps each job, so the first exception stops the
 * jobs not yet begun and reaches the caller through Take.
 */
#include "state/sound/clip_making.h"

#include <algorithm>
#include <thread>

namespace tw {

int ClipMaking::DefaultWorkers() {
    // hardware_concurrency may give 0 when the count is unknown; the clamp makes that 1.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

ClipMaking::ClipMaking(int workers) {
    music_.emplace(workers);
    // Set before the first Run, as a worker may finish a range and count it down at once.
    musicRangesLeft_ = music_->Ranges();
    jobs_.emplace(workers);
    for (int r = 0; r < music_->Ranges(); ++r) jobs_->Run([this, r] { MakeMusicRange(r); });
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (i != SoundBank::kMusicIndex) jobs_->Run([this, i] { Make(i); });
    }
}

ClipMaking::~ClipMaking() {
    // Set first, so that jobs still queued return at once in Guarded.
    stop_ = true;
    jobs_.reset();
}

template <typename Job>
void ClipMaking::Guarded(const Job& job) {
    if (stop_) return;
    try {
        job();
    } catch (...) {
        stop_ = true;
        std::lock_guard lock(failureMutex_);
        if (!failure_) failure_ = std::current_exception();
    }
}

void ClipMaking::MakeMusicRange(int range) {
    Guarded([&] {
        music_->Render(range);
        // The last range's job sees every other range's samples (the count is sequentially
        // consistent) and is the only one left to touch the loop.
        if (musicRangesLeft_.fetch_sub(1) != 1) return;
        clips_[SoundBank::kMusicIndex] =
            SoundBank::MakeClip(SoundBank::kMusicIndex, music_->Finish());
        music_.reset();
    });
}

void ClipMaking::Make(size_t index) {
    Guarded([&] { clips_[index] = SoundBank::MakeClip(index); });
}

std::vector<AudioClipRef> ClipMaking::Take() {
    if (jobs_) {
        jobs_->Wait();
        jobs_.reset();
    }
    if (failure_) std::rethrow_exception(failure_);
    return {clips_.begin(), clips_.end()};
}

}  // namespace tw
