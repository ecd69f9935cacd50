#include "state/game_control.h"

#include "platform/core/singleton.h"

namespace tw {

GameControl* GameControl::control = nullptr;

void GameControl::Created() {
    ClaimSingleton(control, this);
}

void GameControl::Destroyed() {
    ReleaseSingleton(control, this);
}

void GameControl::CheckForLastChecks() {
    ++lastChecksRuns;
}

}  // namespace tw
