#include "platform/app/frame_pacer.h"

#include <algorithm>

#include "platform/core/scene.h"

namespace tw {

void FramePacer::Start(double now) {
    last_ = now;
    next_ = now;
    rest_ = 0;
    restEnded_ = false;
}

void FramePacer::Tick(double seconds) {
    scene_.Tick(static_cast<float>(seconds));
    ++ticks_;
}

void FramePacer::EndWait(double now) {
    if (rest_ <= 0) return;
    // The part of the wait that was a rest, in frames the cap lets through whole; what
    // is left over is the frame's own interval (and a stall beyond the plan).
    const double rested = std::min(rest_, std::max(0.0, now - last_ - interval_));
    const double cap = scene_.time().maximumDeltaTime;
    for (double left = rested; left > 0 && cap > 0;) {
        const double step = std::min(left, cap);
        Tick(step);
        left -= step;
    }
    last_ += rested;
    rest_ = 0;
    restEnded_ = true;
}

void FramePacer::Frame(double now, std::optional<float> fixedDt) {
    if (!fixedDt) EndWait(now);
    // The frame after a rest runs too: what the due component set off is taken up there.
    const bool endsRest = restEnded_;
    restEnded_ = false;
    const double elapsed = std::max(0.0, now - last_);
    last_ = now;
    Tick(fixedDt ? *fixedDt : elapsed);
    const int rate = scene_.time().targetFrameRate;
    interval_ = rate > 0 ? 1.0 / rate : 0;
    rest_ = 0;
    if (rate > 0 && !fixedDt && !endsRest) {
        const double due = std::min(scene_.NextDueIn(), kLongestRest);
        if (due > interval_) rest_ = due - interval_;
    }
    next_ = now + interval_ + rest_;
}

void FramePacer::Run(FrameHost& host, std::optional<int64_t> frames, std::optional<float> fixedDt) {
    Start(host.Now());
    for (int64_t i = 0; !host.closed() && (!frames || i < *frames);) {
        if (host.hidden()) {
            // Paused: no frames, and no busy waiting either.
            host.WaitForEvent(kHiddenWait);
            host.TakeEvents();
            Start(host.Now());
            continue;
        }
        // The time rested reaches the scene before the events that ended the rest: what
        // a tap starts is first drawn at its start, and a minimise keeps the time.
        EndWait(host.Now());
        host.TakeEvents();
        if (host.closed() || host.hidden()) continue;

        Frame(host.Now(), fixedDt);
        ++i;
        host.FrameRan();
        if (frames && i >= *frames) break;

        const double wait = next_ - host.Now();
        if (wait <= 0) continue;
        if (resting()) {
            // Nothing is due until then: an event (input, the window, the termination
            // signal) ends the rest at once.
            host.WaitForEvent(wait);
        } else {
            host.Sleep(wait);
        }
    }
}

}  // namespace tw
