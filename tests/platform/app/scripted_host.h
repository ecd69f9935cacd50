#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/app/frame_pacer.h"
#include "platform/core/frame_time.h"
#include "platform/core/scene.h"

namespace tw::test {

// The window as the frame loop sees it, on the scene's manual clock: events come at
// the times the test gives and end a wait as the window's do (they wait in the queue
// until the loop takes them); minimising pauses the scene as the window does. The loop
// ends once the clock reaches `end`.
class ScriptedHost : public FrameHost {
  public:
    explicit ScriptedHost(Scene& scene)
        : scene_(scene), clock_(static_cast<ManualClock&>(scene.clock())) {}

    // An event at `at` (seconds on the clock), handed over by `take`.
    void At(double at, std::function<void()> take) {
        auto later = std::upper_bound(events_.begin(), events_.end(), at,
                                      [](double t, const Event& e) { return t < e.at; });
        events_.insert(later, Event{at, std::move(take)});
    }
    void MinimiseAt(double at) {
        At(at, [this] {
            minimised_ = true;
            scene_.Pause();
        });
    }
    void RestoreAt(double at) {
        At(at, [this] {
            minimised_ = false;
            scene_.Resume();
        });
    }

    double Now() override { return clock_.Now(); }
    void TakeEvents() override {
        while (!events_.empty() && events_.front().at <= Now()) {
            Event e = std::move(events_.front());
            events_.erase(events_.begin());
            e.take();
        }
    }
    void WaitForEvent(double seconds) override {
        double until = std::min(Now() + seconds, end);
        if (!events_.empty()) until = std::min(until, events_.front().at);
        Advance(until - Now());
    }
    void Sleep(double seconds) override { Advance(std::min(seconds, end - Now())); }
    bool closed() const override { return clock_.Now() >= end; }
    bool hidden() const override { return minimised_; }
    void FrameRan() override {
        ++frames;
        if (afterFrame) afterFrame();
    }

    double end = 0;
    int frames = 0;  // frames of the loop (not counting those of a rest)
    double longestWait = 0;
    std::function<void()> afterFrame;

  private:
    struct Event {
        double at;
        std::function<void()> take;
    };
    void Advance(double seconds) {
        if (seconds <= 0) return;
        longestWait = std::max(longestWait, seconds);
        clock_.Advance(seconds);
    }

    Scene& scene_;
    ManualClock& clock_;
    std::vector<Event> events_;
    bool minimised_ = false;
};

}  // namespace tw::test
