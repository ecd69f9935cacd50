#include "state/sound/clip_making.h"

#include <algorithm>
#include <thread>

namespace tw {

int ClipMaking::DefaultWorkers() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

ClipMaking::ClipMaking(int workers) {
    jobs_.emplace(workers);
    for (size_t i = 0; i < clips_.size(); ++i) jobs_->Run([this, i] { Make(i); });
}

ClipMaking::~ClipMaking() {
    stop_ = true;
    jobs_.reset();
}

void ClipMaking::Make(size_t index) {
    if (stop_) return;
    try {
        clips_[index] = SoundBank::MakeClip(index);
    } catch (...) {
        stop_ = true;
        std::lock_guard lock(failureMutex_);
        if (!failure_) failure_ = std::current_exception();
    }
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
