#include "game/engine.h"

namespace tw {

void Engine::CheckIntroPopups() {
    ++introPopupChecks;
}

Routine Engine::CallButtonStart() {
    ++callButtonStartRuns;
    co_return;
}

}  // namespace tw
