/*
 * Connects co_await in a routine to the scheduler. An awaiter's await_ready decides whether to
 * wait at all; await_suspend then writes the wait into the routine's record and queues it, or
 * lists it with the routine it awaits. When the body ends, the final awaiter hands the record to
 * Finish.
 */
#include "platform/core/routine.h"

#include <exception>
#include <string>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/routine_scheduler.h"

namespace tw {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineRef::done() const {
    return !record_ || record_->finished;
}

void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    RoutineRecord* record = h.promise().record;
    // Finish destroys the frame that holds this awaiter, so nothing may follow this call.
    record->scheduler->Finish(*record);
}

// The exception ends here, so the routine reaches its final suspension and its waiters resume as
// after a normal return.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a timed routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("a timed routine stopped on an unknown exception");
    }
}

bool Routine::promise_type::FrameAwaiter::await_ready() {
    if (kind == WaitKind::Until) return condition && condition();
    if (kind == WaitKind::While || kind == WaitKind::EndOfFrameWhile)
        return !condition || !condition();
    return false;
}

void Routine::promise_type::FrameAwaiter::await_suspend(std::coroutine_handle<>) {
    record->wait = kind;
    record->deadline = record->scheduler->time_.time + seconds;
    // Points into the coroutine frame, which stays in place during the suspension.
    record->condition = &condition;
    record->scheduler->Enqueue(*record);
}

void Routine::promise_type::RoutineAwaiter::await_suspend(std::coroutine_handle<>) {
    record->wait = WaitKind::Routine;
    record->awaited = target;
    // This wait is in no scheduler list; WakeWaiters ends it. The link is weak so that two records
    // cannot keep each other alive.
    target->waiters.push_back(record->weak_from_this());
}

Routine::promise_type::RoutineAwaiter Routine::promise_type::await_transform(Routine&& r) {
    RoutineRef started = record->host->StartRoutine(std::move(r));
    return {record, started.record()};
}

}  // namespace tw
