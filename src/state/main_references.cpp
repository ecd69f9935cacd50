/*
 * Ties the static control pointer to the component's lifetime: claimed on creation, released on
 * destruction.
 */
#include "state/main_references.h"

#include "platform/core/singleton.h"

namespace tw {

Main_References* Main_References::control = nullptr;

void Main_References::Created() {
    ClaimSingleton(control, this);
}

void Main_References::Destroyed() {
    ReleaseSingleton(control, this);
}

}  // namespace tw
