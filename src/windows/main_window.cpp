#include "windows/main_window.h"

#include <algorithm>

#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/help/help_pages.h"

namespace tw {

void MainWindow::Started() {
    if (m_Window1 != nullptr) windowRect = &m_Window1->object();
    if (Main_References::control) Main_References::control->mainWindowScript = this;
    LoadSettings();
}

void MainWindow::Destroyed() {
    if (Main_References::control && Main_References::control->mainWindowScript == this) {
        Main_References::control->mainWindowScript = nullptr;
    }
}

SoundController* MainWindow::Sound() const {
    return SoundController::Instance(scene());
}

Engine* MainWindow::TheEngine() const {
    return Engine::main;
}

void MainWindow::SetSubWindows(int32_t n) {
    // Another page in place of the connection window ends it as its close does.
    if (current_window == 11 && n != 11) EndConnectionWindow();
    if (m_Window1 != nullptr) m_Window1->object().SetActive(true);
    // Content replaced in place leaves like content moved out: a friend's profile is
    // forgotten and the friends list stops.
    if (n != current_window) StopContentRuns();
    if (n != 8) viewing_friend_profile = false;
    for (size_t i = 0; i < subWindows.size(); ++i) {
        if (subWindows[i] != nullptr) subWindows[i]->SetActive(static_cast<int32_t>(i) == n - 1);
    }
    if (n == 13) {
        int32_t season = GameControl::control ? GameControl::control->gameData.rating_version : 0;
        SetBannerTitle("Season " + std::to_string(season));
    } else if (const char* title = SubWindowTitle(n)) {
        SetBannerTitle(title);
    }
    if (bannerImage != nullptr)
        ShowBannerColour(*bannerImage, n == 11 ? PageColour::Red : PageColour::Green);
    UpdateLoginButtonBackground(n, 0);
    if (n == 11 && Main_References::control && Main_References::control->internetRetryScript) {
        Main_References::control->internetRetryScript->UpdateWindowContents();
    }
    if (windowRect != nullptr && n >= 1 && n <= static_cast<int32_t>(subWindows.size()) &&
        subWindows[n - 1] != nullptr) {
        LayoutFrame(*subWindows[n - 1]);
    }
    current_window = n;
    pending_window = 0;
}

void MainWindow::SetBannerTitle(const std::string& title) {
    if (bannerText == nullptr) return;
    bannerText->text = title;
    bannerText->FitToWidth();
}

void MainWindow::LayoutFrame(SceneObject& content) {
    // While the log-in button shows, the frame grows a strip at its foot for it, so the
    // button lies inside the frame and the content keeps all its own room above it.
    SceneObject* login = buttonLoginFacebookBackground != nullptr
                             ? &buttonLoginFacebookBackground->object()
                             : nullptr;
    const float strip = login != nullptr && login->activeSelf() ? kLoginStrip : 0;
    windowRect->size = content.size + Vec2{0, strip};
    content.localPosition = {0, strip / 2, 0};
    const float top = windowRect->size.y / 2;
    if (bannerImage != nullptr) bannerImage->object().localPosition = {0, top, 0};
    if (buttonClose != nullptr) {
        buttonClose->object().localPosition = {windowRect->size.x / 2 - 14, top - 14, 0};
    }
    // Just above the frame's inner rim, under the page.
    if (login != nullptr) login->localPosition = {0, -top + 12 + login->size.y / 2, 0};
}

void MainWindow::UpdateLoginButtonBackground(int32_t subWindow, int32_t page) {
    if (buttonLoginFacebookBackground == nullptr) return;
    if (!login_background_on) buttonLoginFacebookBackground->enabled = false;
    // Logged in, or with no log-in set up here, the button has nothing to offer.
    if (!LogInOffered() || FacebookS::controls->IsLoggedIn()) {
        buttonLoginFacebookBackground->object().SetActive(false);
        return;
    }
    static constexpr int32_t kSubWindows[] = {1, 7, 8, 10};
    static constexpr int32_t kPages[] = {5, 8, 12, 16, 27, 31, 39};
    if (std::ranges::find(kSubWindows, subWindow) != std::end(kSubWindows) ||
        std::ranges::find(kPages, page) != std::end(kPages)) {
        buttonLoginFacebookBackground->enabled = true;
        login_background_on = true;
    }
}

void MainWindow::EnableInteractableButtons() {
    for (Button* b : plusMinusButtons) b->interactable = true;
}

void MainWindow::DisableInteractableButtons() {
    for (Button* b : plusMinusButtons) b->interactable = false;
}

void MainWindow::InvokeWindowSoundIn() {
    if (current_window == 9) {
        InvokeHelpWindowSound();
    } else if (SoundController* s = Sound()) {
        if (current_window == 6) {
            s->Play_AwardSilver();
        } else {
            s->Play_DefaultWindowIn();
        }
    }
}

void MainWindow::InvokeWindowSoundOut() {
    if (SoundController* s = Sound()) s->Play_DefaultWindowOut();
}

}  // namespace tw
