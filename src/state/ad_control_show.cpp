// The rewarded video and the video advert before a game, with their results.
#include "platform/core/log.h"
#include "state/ad_control.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// Null while the references are absent, so each caller tests the result.
MainWindow* Window() {
    return Main_References::control != nullptr ? Main_References::control->mainWindowScript
                                               : nullptr;
}

}  // namespace

void AdControl::ShowRewardedVideo() {
    MainWindow* window = Window();
    // The test is strict: 299.9 s is refused, 300 passes. A refusal here and an SDK with no
    // rewarded video ready both lead to help window 27.
    if (rewarded_ad_timer < kRewardedCooldown) {
        if (window != nullptr) window->WindowHelp(27);
        return;
    }
    const bool ready = sdk != nullptr && sdk->IsReady(kRewardedPlacement);
    Log::Info(std::string("AdIsReady: ") + (ready ? "True" : "False"));
    if (!ready) {
        if (window != nullptr) window->WindowHelp(27);
        return;
    }
    sdk->Show(kRewardedPlacement, [this](AdvertResult r) { HandleShowResult(r); });
    if (window != nullptr) {
        window->pending_window_server = window->current_window;
        window->DisableInteractableButtons();
    }
    GameControl* gc = GameControl::control;
    // Only a video shown with advert_counter at 1 or more counts: it zeroes the counter and
    // restarts the wait. At 0 the timer runs on untouched.
    if (gc != nullptr && gc->advert_counter >= 1) {
        gc->advert_counter = 0;
        rewarded_ad_timer = 0;
        watched_rewarded_ad = true;
    }
}

void AdControl::HandleShowResult(AdvertResult result) {
    switch (result) {
        case AdvertResult::Finished:
            Log::Info("Video completed - Offer a reward to the player");
            if (GameControl* gc = GameControl::control) {
                // The amount is read when the video ends, so game data taken in the meantime
                // decides it.
                gc->AddSuitChange(gc->gameData.suit_change_free);
            }
            if (MainWindow* window = Window()) window->WindowAdReward(0);
            break;
        case AdvertResult::Skipped:
            Log::Warning("Video was skipped - Do NOT reward the player");
            break;
        case AdvertResult::Failed:
            Log::Error("Video failed to show");
            break;
    }
}

void AdControl::ShowVideoAdvert() {
    if (sdk != nullptr && sdk->IsReady()) {
        sdk->Show("", [this](AdvertResult r) { HandleAdvertResult(r); });
        if (GameControl* gc = GameControl::control) {
            // Zeroed and saved because the advert was shown, whatever its result.
            gc->advert_counter = 0;
            gc->Save(false);
        }
        return;
    }
    Log::Info("Advert Not Ready");
    // Without an advert the game still goes ahead: the new-game path marks the restart as pending
    // and sends the window out, the other path releases the engine's wait.
    if (new_game_clicked_ad) {
        if (MainWindow* window = Window()) {
            window->game_restart_pending = true;
            window->HideOrMoveOut();
        }
    } else {
        waiting_ad_finish = false;
    }
}

// The result is ignored, so a skipped or failed advert lets the game go on just as a finished one
// does.
void AdControl::HandleAdvertResult(AdvertResult /*result*/) {
    if (new_game_clicked_ad) {
        if (MainWindow* window = Window()) window->ButtonNewGame();
    }
    waiting_ad_finish = false;
}

}  // namespace tw
