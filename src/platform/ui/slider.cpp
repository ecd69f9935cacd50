/*
 * Keeps a number inside a range and shows it as a bar and a handle. Pointer positions become
 * values in SetFromPointer and go through SetValue, so a press or drag notifies the handlers just
 * as a call from code does. Each new value passes through Clamp before Layout places the fill and
 * the handle.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"

namespace tw {

float Slider::Clamp(float v) const {
    // The ends are sorted first because std::clamp needs lo <= hi; minValue may be the larger one.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp unchanged.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping: with the range 0 to 1 and the value at 1, SetValue(5) calls no
    // handler.
    if (value_ == before) return;
    size_t count = onValueChanged.size();
    // Handlers may change the list while it runs: ones added now wait for the next change, and the
    // second test keeps the index valid after removals.
    for (size_t i = 0; i < count && i < onValueChanged.size(); ++i) {
        // The copy stays alive even if the handler removes itself from the list.
        std::function<void(float)> handler = onValueChanged[i];
        handler(value_);
    }
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    Layout();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 4 gives
    // (4 - 10) / (0 - 10) = 0.6.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnPointerDown(const PointerData& data) {
    Interactive::OnPointerDown(data);
    if (interactable) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerData& data) {
    if (interactable) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vec2 p) {
    Affine inverse;
    if (!object().LocalToWorld().Invert(inverse) || object().size.x <= 0) return;
    // In local units the left edge depends on the pivot: width 200 and pivot 0.5 put it at -100,
    // so a press at x = 50 gives t = 150 / 200 = 0.75.
    float left = -object().pivot.x * object().size.x;
    float t = std::clamp((inverse.Apply(p).x - left) / object().size.x, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Started() {
    Interactive::Started();
    value_ = Clamp(value_);
    Layout();
}

void Slider::Update() {
    Interactive::Update();
    Layout();  // the range may have been changed directly
}

void Slider::Layout() {
    const SceneObject& self = object();
    float left = -self.pivot.x * self.size.x;
    float width = self.size.x * normalizedValue();
    float middle = (0.5f - self.pivot.y) * self.size.y;
    if (fillRect != nullptr) {
        // With its pivot on the left edge, the fill grows only to the right as its width changes.
        fillRect->pivot = {0, 0.5f};
        fillRect->size.x = width;
        fillRect->localPosition.x = left;
        fillRect->localPosition.y = middle;
    }
    if (handleRect != nullptr) {
        handleRect->localPosition.x = left + width;
        handleRect->localPosition.y = middle;
    }
}

}  // namespace tw
