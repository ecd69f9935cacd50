#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tw {

class Component;
class RoutineScheduler;
struct RoutineRecord;

// --- Wait values -------------------------------------------------------------------
// Plain values: a routine awaits them with co_await. They hold no per-wait state, so one
// value may be shared by any number of routines (the scene hub keeps shared ones).

// Resume in the next frame, after the updates.
struct NextFrame {};
// Resume in this frame, after drawing and before the next frame's updates.
struct EndOfFrame {};
// Resume once this much game time (scaled) has passed; at least one frame later.
struct WaitSeconds {
    float seconds = 0;
};
// Resume in the first later frame in which the condition holds; no wait if it holds now.
struct WaitUntil {
    std::function<bool()> condition;
};
// Resume in the first later frame in which the condition fails; no wait if it fails now.
struct WaitWhile {
    std::function<bool()> condition;
};

// Resume at the end of the first frame (this one included) in which the condition fails,
// looked at in each end-of-frame step; no wait if it fails now. The same as
// `while (condition()) co_await EndOfFrame{};`, except that the wait is not due by
// itself: a condition changes only through code that runs in a frame, so the window may
// rest while a routine waits on one. (So do WaitUntil and WaitWhile.)
struct EndOfFrameWhile {
    std::function<bool()> condition;
};

// --- The routine type ------------------------------------------------------------------

// The return type of a timed routine. A routine does nothing until a component starts
// it (Component::StartRoutine) or another routine awaits it; it then runs at once up to
// its first wait. A routine that is never started is discarded with its value.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

  private:
    friend class Component;
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

// A started routine, for waiting on it or stopping it. Cheap to copy; stays valid after
// the routine ends.
class RoutineRef {
  public:
    RoutineRef() = default;
    explicit RoutineRef(std::shared_ptr<RoutineRecord> r) : record_(std::move(r)) {}
    // True once the routine has returned or was stopped (or never started).
    bool done() const;
    const std::shared_ptr<RoutineRecord>& record() const { return record_; }

  private:
    std::shared_ptr<RoutineRecord> record_;
};

// --- Internals shared by the scheduler and the awaiters -----------------------------------

enum class WaitKind {
    None,
    NextFrame,
    EndOfFrame,
    EndOfFrameWhile,
    Seconds,
    Until,
    While,
    Routine
};

struct RoutineRecord : std::enable_shared_from_this<RoutineRecord> {
    std::coroutine_handle<> handle;
    Component* host = nullptr;
    RoutineScheduler* scheduler = nullptr;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;  // the frame in which the wait began
    double deadline = 0;
    const std::function<bool()>* condition = nullptr;  // lives in the awaiter
    std::shared_ptr<RoutineRecord> awaited;
    std::vector<std::weak_ptr<RoutineRecord>> waiters;  // routines awaiting this one
};

struct Routine::promise_type {
    RoutineRecord* record = nullptr;  // set when started

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct FrameAwaiter {
        RoutineRecord* record;
        WaitKind kind;
        double seconds = 0;
        std::function<bool()> condition;
        bool await_ready();
        void await_suspend(std::coroutine_handle<>);
        void await_resume() {}
    };
    FrameAwaiter await_transform(NextFrame) { return {record, WaitKind::NextFrame, 0, {}}; }
    FrameAwaiter await_transform(EndOfFrame) { return {record, WaitKind::EndOfFrame, 0, {}}; }
    FrameAwaiter await_transform(const WaitSeconds& w) {
        return {record, WaitKind::Seconds, w.seconds, {}};
    }
    FrameAwaiter await_transform(const WaitUntil& w) {
        return {record, WaitKind::Until, 0, w.condition};
    }
    FrameAwaiter await_transform(const WaitWhile& w) {
        return {record, WaitKind::While, 0, w.condition};
    }
    FrameAwaiter await_transform(const EndOfFrameWhile& w) {
        return {record, WaitKind::EndOfFrameWhile, 0, w.condition};
    }

    struct RoutineAwaiter {
        RoutineRecord* record;
        std::shared_ptr<RoutineRecord> target;
        bool await_ready() const { return !target || target->finished; }
        void await_suspend(std::coroutine_handle<>);
        void await_resume() {}
    };
    RoutineAwaiter await_transform(const RoutineRef& r) { return {record, r.record()}; }
    // Awaiting a routine that was not started starts it on the same host first.
    RoutineAwaiter await_transform(Routine&& r);
};

}  // namespace tw
