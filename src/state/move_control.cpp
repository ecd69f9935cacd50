#include "state/move_control.h"

#include "game/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"

namespace tw {

MoveControl* MoveControl::control = nullptr;

void MoveControl::Created() {
    ClaimSingleton(control, this);
}

void MoveControl::Destroyed() {
    ReleaseSingleton(control, this);
}

void MoveControl::CreateMoveCards() {
    if (!moveCardTemplate || moveControl == nullptr) return;
    int count = Engine::main != nullptr ? Engine::main->maxMoveCards : Engine::kMaxMoveCards;
    for (int i = 0; i < count; ++i) {
        // At the parent's own position, unturned; each copy registers itself when it starts.
        SceneObject& copy = moveCardTemplate(*moveControl);
        copy.localPosition = {0, 0, 0};
        copy.localRotation = 0;
    }
}

}  // namespace tw
