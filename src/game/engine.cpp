/*
 * Registers the scene's engine as Engine::main on creation and releases it on destruction.
 */
#include "game/engine.h"

#include "platform/core/singleton.h"

namespace tw {

Engine* Engine::main = nullptr;

void Engine::Created() {
    ClaimSingleton(main, this);
}

void Engine::Destroyed() {
    ReleaseSingleton(main, this);
}

}  // namespace tw
