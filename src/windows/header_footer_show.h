#pragma once

#include "platform/core/scene_object.h"

namespace tw::header_footer {

// Shows or hides an object (or a component's object); null is ignored, and an object
// already in that state is left alone, so its routines keep running.
inline void Show(SceneObject* o, bool on) {
    if (o != nullptr && o->activeSelf() != on) o->SetActive(on);
}

template <class C>
void Show(C* c, bool on) {
    if (c != nullptr) Show(&c->object(), on);
}

}  // namespace tw::header_footer
