#include "state/ad_control.h"

#include "platform/core/singleton.h"

namespace tw {

AdControl* AdControl::control = nullptr;

void AdControl::Created() {
    ClaimSingleton(control, this);
}

void AdControl::Destroyed() {
    ReleaseSingleton(control, this);
}

void AdControl::AddPauseTime(float seconds) {
    rewarded_ad_timer += seconds;
}

}  // namespace tw
