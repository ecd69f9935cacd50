#include "game/engine.h"

namespace tw {

void Engine::CheckIntroPopups() {
    ++introPopupChecks;
}

}  // namespace tw
