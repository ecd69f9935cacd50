#pragma once

#include "platform/core/scene_object.h"

namespace tw {

// The creation step shared by the game's singletons: the first instance stores itself
// in the static field; a later one destroys its own object and reports false, and the
// caller then does nothing more.
template <class T>
bool ClaimSingleton(T*& field, T* self) {
    if (field == nullptr || field == self) {
        field = self;
        return true;
    }
    self->object().Destroy();
    return false;
}

// Called when a singleton is destroyed, so the field never points at a dead component.
template <class T>
void ReleaseSingleton(T*& field, const T* self) {
    if (field == self) field = nullptr;
}

}  // namespace tw
