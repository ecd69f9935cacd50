#pragma once

#include <cstdint>
#include <optional>

namespace tw {

class Scene;

// What the frame loop runs in: the window, or a test's stand-in for it.
class FrameHost {
  public:
    virtual ~FrameHost() = default;
    // Seconds on the loop's clock.
    virtual double Now() = 0;
    // Hands every waiting event to its handler (the pointer input, the window's state).
    virtual void TakeEvents() = 0;
    // Waits up to `seconds`, less when an event comes; the event stays waiting.
    virtual void WaitForEvent(double seconds) = 0;
    // Waits `seconds`; events wait meanwhile.
    virtual void Sleep(double seconds) = 0;
    virtual bool closed() const = 0;
    // Minimised or hidden: no frames run.
    virtual bool hidden() const = 0;
    // After each frame of the loop.
    virtual void FrameRan() {}
};

// The frame loop's timing. After a frame the next one is due a frame interval later (the
// scene's target frame rate) or, while nothing in the scene is due, once its earliest
// due time comes: the loop rests, and an event may end the rest sooner. The time of a
// rest is handed to the scene in frames of at most the frame-time cap as the rest ends,
// before the events that ended it are taken and before the frame after it: timers that
// add up frame times keep all of it (a minimise too), and what a tap starts is first
// drawn at its start. Time beyond the planned wait (a stall) counts as it always did,
// capped. Unpaced scenes (no target frame rate) and fixed frame times never rest.
class FramePacer {
  public:
    explicit FramePacer(Scene& scene) : scene_(scene) {}

    // The loop starts, or starts again after a pause, at `now` (seconds of its clock).
    void Start(double now);
    // Runs the frame due at `now`: the rest's frames, then the frame itself (of
    // `fixedDt` when given, of the time since the last frame otherwise). Then plans the
    // next frame.
    void Frame(double now, std::optional<float> fixedDt = std::nullopt);
    // The wait ended at `now` (its time came, or an event): the time rested until then
    // reaches the scene, in the rest's frames. Frame does this too, when not done yet.
    void EndWait(double now);
    // Runs frames in the host until it is closed or the frame count is reached, waiting
    // between them as planned; while the host is hidden no frames run. After each wait
    // the rest's time goes to the scene first, then the waiting events, then the frame.
    void Run(FrameHost& host, std::optional<int64_t> frames, std::optional<float> fixedDt);

    // When the next frame is due, on the loop's clock.
    double nextFrameAt() const { return next_; }
    // Whether the wait until then is a rest that events should end.
    bool resting() const { return rest_ > 0; }
    // Frames the scene ran, those inside rests included.
    long long ticks() const { return ticks_; }

    // The longest rest: a scene with nothing due still wakes this often.
    static constexpr double kLongestRest = 60.0;
    // How long a hidden host waits for an event before it looks again.
    static constexpr double kHiddenWait = 0.25;

  private:
    void Tick(double seconds);

    Scene& scene_;
    double last_ = 0;         // when the last frame ran
    double next_ = 0;         // when the next is due
    double interval_ = 0;     // the frame interval planned after the last frame
    double rest_ = 0;         // the planned wait beyond that interval
    bool restEnded_ = false;  // the rest's time was handed over; its frame is still to run
    long long ticks_ = 0;
};

}  // namespace tw
