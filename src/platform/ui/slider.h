#pragma once

#include <functional>
#include <vector>

#include "platform/ui/interactive.h"

namespace tw {

class SceneObject;

// A horizontal value control over its object's rectangle. The fill object (set in the
// scene, a child of the slider) is stretched from the slider's left edge to the value;
// the handle object, when there is one, sits at the value. A press or drag on the
// slider sets the value from the pointer. Values are clamped to [minValue, maxValue]
// and rounded when wholeNumbers is on; the change handlers run on every change with the
// new value.
class Slider : public Interactive {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SceneObject* fillRect = nullptr;    // set in the scene
    SceneObject* handleRect = nullptr;  // set in the scene; may stay null
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value's place in the range, from 0 to 1.
    float normalizedValue() const;

    uint8_t pointerEvents() const override { return kDown | kUp | kDrag; }
    void OnPointerDown(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;

  protected:
    void Started() override;
    void Update() override;

  private:
    float Clamp(float v) const;
    void SetFromPointer(Vec2 p);
    void Layout();
    float value_ = 0;
};

}  // namespace tw
