/*
 * Keeps the connection banner, the clean-up of the connection wait and the choice of help page for
 * login or server trouble. A retry state sets the banner's colour and caption. WindowClosed runs
 * EndConnectionWindow before it opens a pending page, so the wait has ended by then. The page
 * choosers return only a number, which callers put in help_window.
 */
#include "game/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/help/help_pages.h"
#include "windows/main_window.h"

namespace tw {

void MainWindow::UpdateInternetRetryWindow(int32_t state) {
    const bool restored = state == InternetRetry::kBannerRestored;
    const bool online = restored || state == InternetRetry::kBannerSaving;
    if (bannerImage != nullptr) {
        ShowBannerColour(*bannerImage, online ? PageColour::Green : PageColour::Red);
    }
    if (bannerText == nullptr) return;
    bannerText->text = restored ? "Internet Restored!" : online ? "Saving..." : "No Internet!";
    // "Internet Restored!" does not fit the ribbon on one line at the title size.
    if (!restored) {
        // Covers the change from restored back to another state, when the smaller size must not
        // stay.
        RestoreBannerTitleSize();
    } else if (bannerTitleSize == 0) {
        // Zero means the title size is in place, so repeated restored calls shrink only once: 60
        // becomes 50, not then 41.
        bannerTitleSize = bannerText->fontSize;
        bannerText->fontSize = bannerTitleSize * 5 / 6;
    }
}

void MainWindow::EndConnectionWindow() {
    InternetRetry* retry =
        Main_References::control ? Main_References::control->internetRetryScript : nullptr;
    Engine* engine = TheEngine();
    if (retry != nullptr && (retry->window_is_active || current_window == 11)) {
        retry->EndChecking();
        if (engine != nullptr) engine->waiting_internet_window = false;
    }
    if (continue_without_internet) {
        if (engine != nullptr) engine->skip_server_save = true;
        // The choice counts for one close only; a later close must not set skip_server_save again.
        continue_without_internet = false;
    }
}

int32_t MainWindow::ServerTroublePage() const {
    // Without a game server no connection would help: page 53 then says what is so.
    if (!GameServerSetUp()) return 53;
    const FacebookS* social = FacebookS::controls;
    // A missing social client counts as offline and gives page 30.
    return social != nullptr && social->HasInternet() ? 53 : 30;
}

int32_t MainWindow::LogInPage() const {
    return LogInOffered() ? 17 : 30;
}

bool MainWindow::LogInOffered() {
    return FacebookS::controls != nullptr && FacebookS::controls->LogInAvailable();
}

bool MainWindow::GameServerSetUp() {
    return WebControl::control != nullptr && WebControl::control->ServerSettingsUsable();
}

void MainWindow::RestoreBannerTitleSize() {
    if (bannerText != nullptr && bannerTitleSize != 0) bannerText->fontSize = bannerTitleSize;
    bannerTitleSize = 0;
}

}  // namespace tw
