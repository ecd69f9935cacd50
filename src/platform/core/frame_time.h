#pragma once

#include <cstdint>

namespace tw {

// The scene's clock, advanced once at the top of every frame.
struct FrameTime {
    float deltaTime = 0;          // this frame's game time: unscaled time * timeScale
    float unscaledDeltaTime = 0;  // this frame's time before scaling
    float timeScale = 1;          // 0 freezes game time (timed waits stop counting)
    double time = 0;              // game time since the scene started
    double timeSinceLevelLoad = 0;
    double realtimeSinceStartup = 0;       // wall time; keeps counting while the game is paused
    int64_t frameCount = 0;                // frames begun; the first frame is 1
    int targetFrameRate = 60;              // the window paces frames to this; <= 0 means unpaced
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall counts as this much game time
};

// The source of real time. The window uses the steady clock; headless runs and tests
// use a manual clock so that every run is exact.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds since start-up
};

class ManualClock final : public Clock {
  public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
};

class SteadyClock final : public Clock {
  public:
    SteadyClock();
    double Now() const override;

  private:
    int64_t startNs_;
};

}  // namespace tw
