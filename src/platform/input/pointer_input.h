#pragma once

#include <memory>
#include <vector>

#include "platform/core/frame_step.h"
#include "platform/input/pointer_event.h"
#include "platform/input/pointer_handler.h"
#include "platform/render/draw_list.h"

namespace tw {

class Scene;
class SceneObject;

// The pointer-input service: the window (or a test) pushes mouse events, which queue
// until the scene's input step; the step then hit-tests each press and release in
// drawing order (topmost first, passing over canvases with input off and elements that
// take no input) and delivers the events as PointerHandler describes. A test injects
// events with Press/Move/Release, which take the window's path.
class PointerInput final : public FrameStep, public PointerSink {
  public:
    // A pointer that moves less than this far (canvas units) between press and release
    // makes a tap: no drag, no drop, and a button under it clicks.
    static constexpr float kDragThreshold = 5;

    explicit PointerInput(Scene& scene);
    ~PointerInput() override;
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    void Push(const PointerEvent& event) override;
    void Step() override;
    // Every frame while events wait, a press is held, and in the frame after events.
    double DueIn() const override { return !queue_.empty() || pressed_ || stepped_ ? 0 : kNotDue; }

    void Press(Vec2 p) { Push({PointerEvent::Type::Down, p}); }
    void Move(Vec2 p) { Push({PointerEvent::Type::Move, p}); }
    void Release(Vec2 p) { Push({PointerEvent::Type::Up, p}); }

    // The pointer's canvas position as of the last input step.
    Vec2 position() const { return position_; }
    bool pressed() const { return pressed_; }
    // The topmost object whose element takes input at a canvas point, as drawn now.
    SceneObject* HitTest(Vec2 p);

    float dragThreshold = kDragThreshold;

  private:
    struct Target {
        PointerHandler* handler = nullptr;
        std::weak_ptr<char> life;
        PointerHandler* get() const { return life.expired() ? nullptr : handler; }
    };
    void Down(Vec2 p);
    void MoveTo(Vec2 p);
    void Up(Vec2 p);
    Target Find(SceneObject* hit, uint8_t event, bool stopAtDrop = false) const;

    Scene& scene_;
    DrawList list_;
    std::vector<PointerEvent> queue_;
    Vec2 position_;
    bool pressed_ = false;
    PointerData data_;
    Target down_;
    Target up_;
    Target click_;
    Target drag_;
    bool dragging_ = false;
    bool stepped_ = false;  // the last input step had events
};

}  // namespace tw
