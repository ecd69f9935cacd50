/*
 * Shows a hint arrow beside a target and keeps it bobbing until told to stop. ActivateArrow takes
 * one request at a time, has PlaceArrow work out a near and a far position, and slides the panel
 * in. StartPointArrowAnimation then starts the routine that moves the picture between those two
 * positions. Clearing arrow_animation ends the routine, which frees the arrow for the next request
 * and slides the panel out.
 */
#include "game/arrow_control.h"

#include "game/engine.h"
#include "game/tween.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene.h"
#include "state/main_references.h"

namespace tw {

void ArrowControl::Started() {
    if (Main_References::control != nullptr) Main_References::control->arrowControlScript = this;
}

void ArrowControl::ActivateArrow(SceneObject* target, int32_t direction, float offset) {
    if (arrow_is_active || target == nullptr || arrowRect == nullptr) return;
    arrow_is_active = true;
    arrow_animation = true;
    arrowTarget = target;
    arrowOffset = offset;
    PlaceArrow(direction);
    // The routine's first half-cycle starts from the far position, so the picture does not jump
    // when the bobbing begins.
    arrowRect->SetWorldPosition(arrowFarPosition);
    if (arrowPanel != nullptr) arrowPanel->MoveIn();
}

void ArrowControl::StartPointArrowAnimation() {
    if (Engine::main != nullptr) Engine::main->can_click_buttons = true;
    StartRoutine(PointArrowAnimation());
}

void ArrowControl::PlaceArrow(int32_t direction) {
    // Gaps shrink or grow with the screen: at 540 pixels wide sx is about 1.62, so the 40-unit
    // step becomes about 24.7 pixels.
    const float sx = 875.0f / screenSize.x;
    const float sy = 910.0f / screenSize.y;
    const float w = (arrowTarget->size.x + arrowOffset) / sx;
    const float h = (arrowTarget->size.y + arrowOffset) / sy;
    const float stepX = 40 / sx;
    const float stepY = 40 / sy;
    const Vec3 p = arrowTarget->WorldPosition();
    float rotation = 0;
    switch (direction) {
        case 1:
            arrowNearPosition = p + Vec3{0, h, 0};
            arrowFarPosition = p + Vec3{0, h + stepY, 0};
            break;
        case 2:
            // No request points from the left; it mirrors direction 3.
            rotation = 90;
            arrowNearPosition = p - Vec3{w, 0, 0};
            arrowFarPosition = p - Vec3{w + stepX, 0, 0};
            break;
        case 3:
            rotation = 270;
            arrowNearPosition = p + Vec3{w, 0, 0};
            arrowFarPosition = p + Vec3{w + stepX, 0, 0};
            break;
        case 4:
            rotation = 180;
            arrowNearPosition = p - Vec3{0, h, 0};
            arrowFarPosition = p - Vec3{0, h + stepY, 0};
            break;
        // An unknown direction puts both positions on the target itself, so the arrow stays still
        // there.
        default:
            arrowNearPosition = p;
            arrowFarPosition = p;
            break;
    }
    arrowRect->localRotation = rotation;
}

Routine ArrowControl::PointArrowAnimation() {
    co_await Main_References::control->endOfFrame;
    // Half-cycles: 0.2 s toward the target, 0.5 s away; a stop is seen between them.
    bool toward = true;
    while (arrow_animation) {
        const Vec3 from = toward ? arrowFarPosition : arrowNearPosition;
        const Vec3 to = toward ? arrowNearPosition : arrowFarPosition;
        const float rate = toward ? 1 / 0.2f : 2.0f;
        float t = 0;
        while (t < 1) {
            arrowRect->SetWorldPosition(LerpTo(from, to, t));
            co_await NextFrame{};
            t += scene().time().deltaTime * rate;
        }
        // The loop leaves once t reaches 1 without drawing that step, so the exact end is set
        // here.
        arrowRect->SetWorldPosition(to);
        co_await NextFrame{};
        toward = !toward;
    }
    // Until this runs, ActivateArrow ignores new requests.
    arrow_is_active = false;
    if (arrowPanel != nullptr) arrowPanel->MoveOut();
}

}  // namespace tw
