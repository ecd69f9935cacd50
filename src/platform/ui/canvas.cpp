/*
 * Walks an object's tree depth first and sets the input switch of each canvas found, overwriting
 * whatever it held before.
 */
#include "platform/ui/canvas.h"

#include "platform/core/scene_object.h"

namespace tw {

void SetInputEnabled(SceneObject& object, bool on) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* canvas = dynamic_cast<Canvas*>(object.component(i))) canvas->inputEnabled = on;
    }
    for (size_t i = 0; i < object.childCount(); ++i) SetInputEnabled(*object.child(i), on);
}

}  // namespace tw
