/*
 * Runs a started routine at once to its first wait, then resumes it from one of two lists:
 * frameWaits_ in the routine step, endOfFrameWaits_ after drawing. A routine awaiting another is
 * in neither list and continues through WakeWaiters. The host's routines_ holds a record until
 * Finish, on return, or Kill, on a stop, destroys the coroutine. Records still listed after that
 * are marked finished and skipped.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/due.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace tw {

RoutineRef RoutineScheduler::Start(Component& host, Routine routine) {
    auto record = std::make_shared<RoutineRecord>();
    Routine::Handle handle = routine.Release();
    if (!handle) {
        record->finished = true;
        return RoutineRef(record);
    }
    if (host.destroyed_ || host.object_->destroyPending() || !host.object_->activeInHierarchy()) {
        handle.destroy();
        record->finished = true;
        Log::Warning("a timed routine was not started: its object '" + host.object().name +
                     "' is inactive or destroyed");
        return RoutineRef(record);
    }
    record->handle = handle;
    record->host = &host;
    record->scheduler = this;
    handle.promise().record = record.get();
    // Must come before Resume, because the routine may end in its first run and Finish then looks
    // for its record here.
    host.routines_.push_back(record);
    Resume(record);
    return RoutineRef(record);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineRecord>& record) {
    if (record->finished) return;
    ++resumes_;
    record->running = true;
    record->wait = WaitKind::None;
    record->awaited.reset();
    record->handle.resume();
    record->running = false;
    // A stop requested while it ran takes effect now that it is suspended.
    if (record->stopRequested && !record->finished) Kill(record);
}

void RoutineScheduler::Enqueue(RoutineRecord& record) {
    record.waitFrame = time_.frameCount;
    const bool atEnd =
        record.wait == WaitKind::EndOfFrame || record.wait == WaitKind::EndOfFrameWhile;
    auto& list = atEnd ? endOfFrameWaits_ : frameWaits_;
    list.push_back(record.shared_from_this());
}

bool RoutineScheduler::Ready(const RoutineRecord& r) const {
    // No wait ends in the frame it began in. WaitSeconds of 0.5 begun at time 2.0 in frame 10 has
    // deadline 2.5 and ends in the first frame from 11 on whose time is at least 2.5.
    if (time_.frameCount <= r.waitFrame) return false;
    switch (r.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return time_.time >= r.deadline;
        case WaitKind::Until:
            return (*r.condition)();
        case WaitKind::While:
            return !(*r.condition)();
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    // The swap leaves frameWaits_ empty to take the waits that resumed routines begin, so the list
    // being walked does not change. Both resume steps share walking_, so neither may run inside
    // the other.
    walking_.swap(frameWaits_);
    for (auto& record : walking_) {
        if (record->finished) continue;
        if (!Ready(*record)) {
            frameWaits_.push_back(std::move(record));
            continue;
        }
        Resume(record);
    }
    walking_.clear();
}

double RoutineScheduler::NextDueIn() const {
    // Conditions change only through code that runs in a frame, so they are not due.
    for (const auto& record : endOfFrameWaits_) {
        if (!record->finished && record->wait != WaitKind::EndOfFrameWhile) return 0;
    }
    double due = kNotDue;
    for (const auto& record : frameWaits_) {
        if (record->finished || record->wait == WaitKind::Until || record->wait == WaitKind::While)
            continue;
        if (record->wait != WaitKind::Seconds) return 0;
        if (time_.timeScale <= 0) continue;  // game time stands still
        // A deadline of 12 at time 10 and scale 0.5 is due in 4 real seconds; an overdue one gives
        // 0.
        due = std::min(due, std::max(0.0, record->deadline - time_.time) / time_.timeScale);
    }
    return due;
}

// Unlike Ready, this does not look at waitFrame: a wait begun earlier in this frame can end in it,
// while one begun during the walk goes to the fresh list and is seen in the next end-of-frame
// step.
void RoutineScheduler::ResumeEndOfFrame() {
    walking_.swap(endOfFrameWaits_);
    for (auto& record : walking_) {
        if (record->finished) continue;
        if (record->wait == WaitKind::EndOfFrameWhile && (*record->condition)()) {
            endOfFrameWaits_.push_back(std::move(record));
            continue;
        }
        Resume(record);
    }
    walking_.clear();
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    // Runs inside the routine's final suspension: the frame may be destroyed here, and
    // nothing of it may be touched afterwards.
    record.finished = true;
    std::coroutine_handle<> handle = std::exchange(record.handle, {});
    std::shared_ptr<RoutineRecord> keep;
    auto& own = record.host->routines_;
    auto it =
        std::find_if(own.begin(), own.end(), [&](const auto& p) { return p.get() == &record; });
    if (it != own.end()) {
        // Takes over the host's reference, so the record outlives the erase and is still there for
        // WakeWaiters.
        keep = std::move(*it);
        own.erase(it);
    }
    handle.destroy();
    WakeWaiters(record, true);
}

void RoutineScheduler::Kill(const std::shared_ptr<RoutineRecord>& record) {
    if (record->finished) return;
    if (record->running) {
        record->stopRequested = true;
        return;
    }
    // Marked and unlinked before the coroutine is destroyed, so destructors of its locals that
    // call the scheduler find the routine already ended.
    record->finished = true;
    std::coroutine_handle<> handle = std::exchange(record->handle, {});
    auto& own = record->host->routines_;
    std::erase_if(own, [&](const auto& p) { return p.get() == record.get(); });
    handle.destroy();
    WakeWaiters(*record, false);
}

void RoutineScheduler::WakeWaiters(RoutineRecord& record, bool immediately) {
    std::vector<std::weak_ptr<RoutineRecord>> waiters = std::move(record.waiters);
    for (auto& weak : waiters) {
        std::shared_ptr<RoutineRecord> waiter = weak.lock();
        // An entry counts only while its routine still waits on this very record.
        if (!waiter || waiter->finished || waiter->wait != WaitKind::Routine) continue;
        if (waiter->awaited.get() != &record) continue;
        if (immediately) {
            Resume(waiter);
        } else {
            // A stopped routine may be stopped from anywhere; its waiters continue at the
            // next routine step instead of inside the caller.
            waiter->wait = WaitKind::NextFrame;
            waiter->awaited.reset();
            // A waiter whose target is stopped during frame 8 resumes in frame 9, even if frame
            // 8's routine step is still to come.
            waiter->waitFrame = time_.frameCount;
            frameWaits_.push_back(std::move(waiter));
        }
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineRecord>& record) {
    if (record && record->scheduler == this) Kill(record);
}

void RoutineScheduler::StopAll(Component& host) {
    // Copied because Kill erases from host.routines_.
    std::vector<std::shared_ptr<RoutineRecord>> all = host.routines_;
    for (const auto& r : all) Kill(r);
}

}  // namespace tw
