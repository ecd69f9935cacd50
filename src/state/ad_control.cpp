/*
 * Keeps the rewarded-video cool-down running and brings the advertising SDK up. Update and
 * AddPauseTime add seconds to one timer, which ShowRewardedVideo compares with kRewardedCooldown;
 * AdInit starts a routine that polls until a rewarded video is ready.
 */
#include "state/ad_control.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/singleton.h"
#include "state/main_references.h"

namespace tw {

AdControl* AdControl::control = nullptr;

void AdControl::Created() {
    ClaimSingleton(control, this);
}

void AdControl::Destroyed() {
    ReleaseSingleton(control, this);
}

void AdControl::Update() {
    rewarded_ad_timer += scene().time().deltaTime;
}

void AdControl::AddPauseTime(float seconds) {
    rewarded_ad_timer += seconds;
}

void AdControl::AdInit() {
    if (sdk == nullptr || !sdk->IsSupported()) {
        Log::Info("AdNOTSupported");
        return;
    }
    if (sdk->IsInitialized()) {
        Log::Info("AdISInit: True : " + sdk->GameId());
        has_been_init = true;
    } else {
        // has_been_init stays false on this path; it is set only when the SDK was already up.
        Log::Info("AdNotInitilized");
        sdk->Initialize(gameId, true);
    }
    Log::Info(std::string("AdsTestMode: ") + (sdk->TestMode() ? "True" : "False"));
    StartRoutine(WaitForAd());
}

Routine AdControl::WaitForAd() {
    static const WaitSeconds kPoll{5.0f};
    while (true) {
        const Main_References* refs = Main_References::control;
        co_await (refs != nullptr ? refs->waitForSeconds5 : kPoll);
        // sdk is used unchecked: AdInit starts this routine only past its null test.
        if (sdk->IsReady(kRewardedPlacement)) {
            Log::Info("AD READY!");
            co_return;
        }
    }
}

}  // namespace tw
