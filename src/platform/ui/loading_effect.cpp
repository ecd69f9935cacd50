/*
 * Runs spinners that other code reaches by id through a scene. Start and Stop look the effect up
 * with a depth-first search and switch it on or off, and Update turns elapsed real time into whole
 * rotation steps. BuildDots supplies the ring that makes the turning visible.
 */
#include "platform/ui/loading_effect.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace tw {
namespace {

LoadingEffect* FindBelow(const SceneObject& object, int id) {
    // Skips an object awaiting destruction together with all below it, so a replacement with the
    // same id can be found.
    if (object.destroyPending()) return nullptr;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        auto* effect = dynamic_cast<LoadingEffect*>(object.component(i));
        if (effect != nullptr && effect->id == id) return effect;
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        if (LoadingEffect* e = FindBelow(*object.child(i), id)) return e;
    }
    return nullptr;
}

}  // namespace

void LoadingEffect::StartAnimation() {
    running_ = true;
    elapsed_ = 0;
    object().SetActive(true);
}

void LoadingEffect::StopAnimation() {
    running_ = false;
    // Back to the upright position, so the next start begins with the leading dot at the top.
    object().localRotation = 0;
    if (hideWhenStopped) object().SetActive(false);
}

LoadingEffect* LoadingEffect::Find(const Scene& scene, int id) {
    for (size_t i = 0; i < scene.topLevelCount(); ++i) {
        if (LoadingEffect* e = FindBelow(*scene.topLevel(i), id)) return e;
    }
    return nullptr;
}

bool LoadingEffect::Start(const Scene& scene, int id) {
    LoadingEffect* e = Find(scene, id);
    if (e != nullptr) e->StartAnimation();
    return e != nullptr;
}

bool LoadingEffect::Stop(const Scene& scene, int id) {
    LoadingEffect* e = Find(scene, id);
    if (e != nullptr) e->StopAnimation();
    return e != nullptr;
}

void LoadingEffect::Update() {
    // A step of zero or less would keep the loop below from ending.
    if (!running_ || stepSeconds <= 0) return;
    elapsed_ += scene().time().unscaledDeltaTime;
    // A long frame makes several steps and the remainder is carried over: at 1/12 s per step, 0.2
    // s gives two steps and leaves about 0.033 s.
    while (elapsed_ >= stepSeconds) {
        elapsed_ -= stepSeconds;
        // Turning clockwise: negative degrees, y being upward.
        object().localRotation = std::fmod(object().localRotation - stepDegrees, 360.0f);
    }
}

void LoadingEffect::BuildDots(int count, float radius, float dotSize, Color color) {
    // Angles grow anticlockwise, so later dots trail the clockwise turn: of 12 dots, number 3 sits
    // at the far left. With a count of zero nothing is built.
    for (int i = 0; i < count; ++i) {
        // The leading dot (full alpha) sits at the top; the tail fades behind it.
        float angle = std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * i / count;
        SceneObject& dot = scene().CreateObject("Dot" + std::to_string(i), &object());
        dot.localPosition = {radius * std::cos(angle), radius * std::sin(angle), 0};
        dot.size = {dotSize, dotSize};
        Image& image = dot.AddComponent<Image>();
        image.color = color;
        // Of 12 dots the last keeps 1 - 0.85 * 11 / 12, about 0.22 of the colour's alpha, so the
        // whole ring stays visible.
        image.color.a *= 1.0f - 0.85f * static_cast<float>(i) / count;
        image.raycastTarget = false;
    }
}

}  // namespace tw
