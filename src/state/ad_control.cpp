#include "state/ad_control.h"

#include "platform/core/log.h"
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

// Completed with the advertising service.
void AdControl::ShowVideoAdvert() {
    ++videoAdverts;
    Log::Info("Advert Not Ready");
    if (!new_game_clicked_ad) waiting_ad_finish = false;
}

}  // namespace tw
