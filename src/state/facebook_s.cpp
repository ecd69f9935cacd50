/*
 * Brings the social network up once the connection is verified and keeps the game's clock in step
 * with the SDK's screens. Started launches one routine that polls for the connection, initialises
 * the SDK and the adverts, then hands over to a second routine that watches for later losses. The
 * init handler turns an existing session into the social id and the profile queries. The hide
 * handler and the resume hook both write the scene's timeScale, 0 for paused and 1 for running.
 */
#include "state/facebook_s.h"

#include "game/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/singleton.h"
#include "state/ad_control.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"

namespace tw {

FacebookS* FacebookS::controls = nullptr;

void FacebookS::Created() {
    ClaimSingleton(controls, this);
}

void FacebookS::Destroyed() {
    ReleaseSingleton(controls, this);
}

void FacebookS::Started() {
    StartRoutine(WaitForInternet());
    started = true;
}

Routine FacebookS::WaitForInternet() {
    static const WaitSeconds kPoll{0.2f};
    while (!HasInternet()) {
        // Looked up again on each poll, so the shared wait is used as soon as the references exist
        // and the local 0.2 s one until then.
        const Main_References* refs = Main_References::control;
        co_await (refs != nullptr ? refs->waitForSeconds02 : kPoll);
    }
    if (GameControl* gc = GameControl::control) gc->internet_was_reached = true;
    if (Main_References::control != nullptr && Main_References::control->headerFooterScript) {
        Main_References::control->headerFooterScript->internet_timer_on = true;
    }
    Log::Info("Internet Reached");
    if (sdk == nullptr) {
        Log::Warning("The social SDK is missing from the scene");
    } else if (sdk->IsInitialized()) {
        // An SDK already initialised does not go through OnInitComplete here, so no profile
        // queries are sent; the user data is asked for only if no fetch has succeeded yet.
        sdk->Init([this] { sdk->ActivateApp(); }, nullptr);
        WebControl* web = WebControl::control;
        if (web != nullptr && !web->first_fetch_success) web->FetchUserData();
    } else {
        sdk->Init([this] { OnInitComplete(); }, [this](bool shown) { OnHideGame(shown); });
    }
    // Runs without an SDK too, and does not depend on the init handler having reported.
    if (AdControl::control != nullptr) AdControl::control->AdInit();
    StartRoutine(ConnectionReturns());
}

Routine FacebookS::ConnectionReturns() {
    while (true) {
        // Waits for the loss first, then for the return: the connection that started this routine
        // does not count, and the loop cannot spin while it holds.
        co_await WaitWhile{[this] { return HasInternet(); }};
        co_await WaitUntil{[this] { return HasInternet(); }};
        // A game on its finish saves its result itself, kept ones with it: the hand-over
        // waits for the next game, so nothing is carried twice.
        co_await WaitWhile{[] { return Engine::main != nullptr && Engine::main->finishing; }};
        // Checked again because the connection may have dropped during the wait for the finish;
        // the next round then passes the first wait at once and tries again on the return.
        if (WebControl* web = WebControl::control;
            web != nullptr && HasInternet() && IsLoggedIn()) {
            web->SendKeptResults();
        }
    }
}

void FacebookS::OnInitComplete() {
    if (!sdk->IsInitialized()) {
        Log::Warning("Failed to Initialize the Facebook SDK");
        return;
    }
    sdk->ActivateApp();
    if (!sdk->IsLoggedIn()) {
        Log::Info("FB NOT Logged in during Init");
        GameControl* gc = GameControl::control;
        MainWindow* window = Window();
        // Only a player who has logged in before gets window 44 queued; for a newcomer the missing
        // session is just logged.
        if (gc != nullptr && gc->has_logged_in_before && window != nullptr) {
            window->pending_popup_window.push_back(44);
        }
        return;
    }
    Log::Info("FB Logged in during Init");
    const std::optional<SocialAccessToken> token = sdk->CurrentAccessToken();
    if (!token || !IsSocialUserId(token->userId)) {
        Log::Warning("The social network gave a user id that is not all digits");
        return;
    }
    SetSocialId(token->userId);
    SendProfileQueries();
}

void FacebookS::OnHideGame(bool shown) {
    scene().time().timeScale = shown ? 1.0f : 0.0f;
}

void FacebookS::RestoreTimeScale() {
    scene().time().timeScale = 1.0f;
}

void FacebookS::Resumed() {
    // Before initialisation nothing is sent from here, as the init handlers activate the app
    // themselves.
    if (started && sdk != nullptr && sdk->IsInitialized()) sdk->ActivateApp();
    // A screen of the SDK still waiting for its answer keeps the game paused behind it;
    // one the player left by leaving the app never reports the game shown.
    if (sdk != nullptr && sdk->CoversGame()) {
        scene().time().timeScale = 0.0f;
    } else {
        RestoreTimeScale();
    }
}

MainWindow* FacebookS::Window() const {
    return Main_References::control != nullptr ? Main_References::control->mainWindowScript
                                               : nullptr;
}

}  // namespace tw
