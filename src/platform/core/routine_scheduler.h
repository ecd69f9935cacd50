#pragma once

#include <memory>
#include <vector>

#include "platform/core/frame_time.h"
#include "platform/core/routine.h"

namespace tw {

// Runs the scene's timed routines. Every routine belongs to a host component, which
// holds its record; the scheduler's lists hold the routines that wait for a frame, for
// game time, for a condition or for the end of the frame.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineRef Start(Component& host, Routine routine);
    // Ends the routine: at once when it is suspended, at its next wait when it is the
    // one running. Routines that awaited it resume in the next frame.
    void Stop(const std::shared_ptr<RoutineRecord>& record);
    void StopAll(Component& host);

    // The frame's routine step: next-frame, timed and condition waits.
    void ResumeFrameWaits();
    // After drawing: end-of-frame waits.
    void ResumeEndOfFrame();

    size_t waitingCount() const { return frameWaits_.size() + endOfFrameWaits_.size(); }
    // Seconds of real time until a waiting routine is due: 0 when one waits for a frame
    // or a condition, the nearest timed wait at the current time scale otherwise.
    double NextDueIn() const;
    // How many times routines were resumed; a frame that resumed none did nothing here.
    uint64_t resumeCount() const { return resumes_; }

  private:
    friend struct Routine::promise_type;
    void Resume(const std::shared_ptr<RoutineRecord>& record);
    void Enqueue(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    void Kill(const std::shared_ptr<RoutineRecord>& record);
    void WakeWaiters(RoutineRecord& record, bool immediately);
    bool Ready(const RoutineRecord& record) const;

    const FrameTime& time_;
    std::vector<std::shared_ptr<RoutineRecord>> frameWaits_;
    std::vector<std::shared_ptr<RoutineRecord>> endOfFrameWaits_;
    std::vector<std::shared_ptr<RoutineRecord>> walking_;  // reused between frames
    uint64_t resumes_ = 0;
};

}  // namespace tw
