#pragma once

#include <optional>

namespace tw {

class Scene;

// The frame loop's timing. After a frame the next one is due a frame interval later (the
// scene's target frame rate) or, while nothing in the scene is due, once its earliest
// due time comes: the loop rests, and an event may end the rest sooner. The time of a
// rest is handed to the scene in frames of at most the frame-time cap before the frame
// that ends it, so timers that add up frame times keep all of it; time beyond the
// planned wait (a stall) counts as it always did, capped. Unpaced scenes (no target
// frame rate) and fixed frame times never rest.
class FramePacer {
  public:
    explicit FramePacer(Scene& scene) : scene_(scene) {}

    // The loop starts, or starts again after a pause, at `now` (seconds of its clock).
    void Start(double now);
    // Runs the frame due at `now`: the rest's frames, then the frame itself (of
    // `fixedDt` when given, of the time since the last frame otherwise). Then plans the
    // next frame.
    void Frame(double now, std::optional<float> fixedDt = std::nullopt);

    // When the next frame is due, on the loop's clock.
    double nextFrameAt() const { return next_; }
    // Whether the wait until then is a rest that events should end.
    bool resting() const { return rest_ > 0; }
    // Frames the scene ran, those inside rests included.
    long long ticks() const { return ticks_; }

    // The longest rest: a scene with nothing due still wakes this often.
    static constexpr double kLongestRest = 60.0;

  private:
    void Tick(double seconds);

    Scene& scene_;
    double last_ = 0;      // when the last frame ran
    double next_ = 0;      // when the next is due
    double interval_ = 0;  // the frame interval planned after the last frame
    double rest_ = 0;      // the planned wait beyond that interval
    long long ticks_ = 0;
};

}  // namespace tw
