/*
 * Slides shop arrows out and back in turn, and makes objects appear to spin by squeezing their
 * width. Each arrow joins the main window's shopArrowAnimList at start; ArrowAnimation makes one
 * trip and then asks the window for the next arrow. Clearing the window's shop_arrow_animation
 * flag ends the chain. Rotate works on its own, frame by frame.
 */
#include "windows/shop_arrow_anim.h"

#include <cmath>

#include "platform/core/scene.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

MainWindow* Window() {
    return Main_References::control ? Main_References::control->mainWindowScript : nullptr;
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void ShopArrowAnim::Started() {
    arrowRect = &object();
    if (MainWindow* w = Window()) w->shopArrowAnimList.push_back(this);
}

Routine ShopArrowAnim::ArrowAnimation() {
    MainWindow* w = Window();
    if (w == nullptr || arrowRect == nullptr) co_return;
    co_await Main_References::control->endOfFrame;
    homePos = arrowRect->WorldPosition();
    const Vec3 out{homePos.x + 60, homePos.y, homePos.z};
    // The way out takes about 0.2 seconds; the way back, at twice deltaTime, about 0.5.
    for (float t = 0; w->shop_arrow_animation && t < 1; t += scene().time().deltaTime / 0.2f) {
        arrowRect->SetWorldPosition(Lerp(homePos, out, t));
        co_await NextFrame{};
    }
    arrowRect->SetWorldPosition(out);
    co_await NextFrame{};
    if (!w->shop_arrow_animation) {
        arrowRect->SetWorldPosition(homePos);
        co_return;
    }
    for (float t = 0;; t += 2 * scene().time().deltaTime) {
        // Tested after each wait, so a stop sends the arrow home at once. The next run reads
        // homePos from where the arrow stands, and one left displaced would drift.
        if (!w->shop_arrow_animation) {
            arrowRect->SetWorldPosition(homePos);
            co_return;
        }
        if (t >= 1) break;
        arrowRect->SetWorldPosition(Lerp(out, homePos, t));
        co_await NextFrame{};
    }
    arrowRect->SetWorldPosition(homePos);
    if (w->shop_arrow_animation) w->StartNextShopArrow();
}

void Rotate::Started() {
    currentAngles_ = {0, 0, object().localRotation};
    restWidthScale_ = object().localScale.x;
}

void Rotate::Update() {
    // Wrapped, so that a long-open page keeps its float angle precise.
    currentAngles_.y =
        std::fmod(currentAngles_.y + scene().time().deltaTime * degreesPerSecond, 360.0f);
    // Computed from the stored rest width, since scaling the current one would compound: 60
    // degrees gives half the rest width, 90 about none.
    object().localScale.x =
        restWidthScale_ * std::fabs(std::cos(currentAngles_.y * 3.14159265f / 180.0f));
}

}  // namespace tw
