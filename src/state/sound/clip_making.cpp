#include "state/sound/clip_making.h"

#include <algorithm>
#include <system_error>

namespace tw {

unsigned ClipMaking::DefaultWorkers() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

ClipMaking::ClipMaking(unsigned workers) {
    workers_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;  // the threads running, or Take, make the rest
        }
    }
}

ClipMaking::~ClipMaking() {
    stop_ = true;
    JoinWorkers();
}

void ClipMaking::Work() {
    try {
        for (size_t i = next_++; i < clips_.size() && !stop_; i = next_++) {
            clips_[i] = SoundBank::MakeClip(i);
        }
    } catch (...) {
        stop_ = true;
        std::lock_guard lock(failureMutex_);
        if (!failure_) failure_ = std::current_exception();
    }
}

void ClipMaking::JoinWorkers() {
    for (std::thread& t : workers_) t.join();
    workers_.clear();
}

std::vector<AudioClipRef> ClipMaking::Take() {
    Work();
    JoinWorkers();
    if (failure_) std::rethrow_exception(failure_);
    return {clips_.begin(), clips_.end()};
}

}  // namespace tw
