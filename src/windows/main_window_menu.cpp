// The menu's buttons and the header's menu and suit-change buttons: most only choose
// the sub-window or help page that comes next and let the window move it in.
#include <string>

#include "game/arrow_control.h"
#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/app/url_opener.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"
#include "windows/window_suit.h"

namespace tw {
namespace {

// Switches the window to sub-window n (and help page `page` for 9) once the current
// content has moved out.
void SwitchTo(MainWindow& w, int32_t n, int32_t page = 0) {
    w.pending_window = n;
    if (n == 9) w.help_window = page;
    w.StartRoutine(w.DelayedHide());
}

void OpenAddress(UrlOpener* opener, const std::string& address) {
    if (opener == nullptr) {
        Log::Warning("No address opener: " + address.substr(0, 80));
        return;
    }
    opener->Open(address);
}

const GameData* Data() {
    return GameControl::control != nullptr ? &GameControl::control->gameData : nullptr;
}

// A control not offered is inactive, and its caption fades so that it reads as such
// whatever the colour of its face.
void Offer(Button* button, bool offered) {
    if (button == nullptr) return;
    button->interactable = offered;
    if (Text* caption = button->object().GetComponentInChildren<Text>(true))
        caption->color.a = offered ? 1.0f : 0.45f;
}

// Whether the game data gives the address, and the opener takes it (after `scheme`).
bool AddressOffered(std::string GameData::*address, const char* scheme = "") {
    const GameData* data = Data();
    return data != nullptr && !(data->*address).empty() &&
           UrlOpener::Accepts(scheme + data->*address);
}

}  // namespace

bool MainWindow::EmailOffered() {
    return AddressOffered(&GameData::email, "mailto:");
}

bool MainWindow::ContactOffered() {
    return AddressOffered(&GameData::contact_url);
}

bool MainWindow::ShareOffered() {
    // What the friend invite shares: a link of the game data, checked as a web address.
    // Without a log-in set up the share would only ask for one that cannot be made.
    return AddressOffered(&GameData::share_url_friends) && LogInOffered();
}

bool MainWindow::RateOffered() const {
    return UrlOpener::Accepts(StoreAddress());
}

bool MainWindow::VideoOffered() {
    return AdControl::control != nullptr && AdControl::control->AdvertsSetUp();
}

void MainWindow::UpdateLinkButtons() {
    Offer(buttonEmail, EmailOffered());
    Offer(buttonContactUs, ContactOffered());
    for (Button* b : shareButtons) Offer(b, ShareOffered());
    Offer(buttonRate, RateOffered());
    Offer(buttonAdvert, VideoOffered());
}

void MainWindow::ButtonMenu() {
    const Engine* engine = TheEngine();
    if (engine == nullptr || !engine->can_click) return;
    // A help page closed with the close button is still noted as shown; the menu is no
    // help page, so its return paths must not be taken from the menu.
    current_help_window = 0;
    SetSubWindows(7);
    ActivateWindow();
}

void MainWindow::ButtonSettings() {
    SwitchTo(*this, 1);
}

void MainWindow::ButtonProfile() {
    SwitchTo(*this, 8);
}

void MainWindow::ButtonShop() {
    SwitchTo(*this, 10);
}

void MainWindow::ButtonTips() {
    SwitchTo(*this, 12);
}

void MainWindow::ButtonRate() {
    // Page 56 asks for a store rating: not while the store cannot be opened.
    if (!RateOffered()) return;
    SwitchTo(*this, 9, 56);
}

void MainWindow::ButtonCredits() {
    SwitchTo(*this, 9, 43);
}

void MainWindow::ButtonSaveBatteryInfo() {
    SwitchTo(*this, 9, 51);
}

void MainWindow::ButtonNoTrophies() {
    no_trophies_from_profile = true;
    SwitchTo(*this, 9, 50);
}

void MainWindow::ButtonDiamondTrophy() {
    const Engine* engine = TheEngine();
    if (engine != nullptr && engine->can_click) WindowHelp(5);
}

void MainWindow::ButtonTrophyInfo() {
    const Engine* engine = TheEngine();
    if (engine != nullptr && engine->can_click) WindowHelp(8);
}

void MainWindow::ButtonSuitChange() {
    Engine* engine = TheEngine();
    GameControl* player = GameControl::control;
    Main_References* refs = Main_References::control;
    if (engine == nullptr || player == nullptr || refs == nullptr || !engine->can_click) return;
    if (refs->windowSuitScript != nullptr && refs->windowSuitScript->viewing_card) return;

    const bool stuck = engine->deckList.empty() && engine->can_draw &&
                       engine->cardsList.size() != 1 && player->suit_change_count >= 1;
    if (!stuck) {
        WindowHelp(player->suit_change_count != 0 ? 12 : 16);
        return;
    }
    HeaderFooter* header = refs->headerFooterScript;
    if (!engine->changing_suit && !engine->already_changed) {
        engine->changing_suit = true;
        player->move_timer_on = false;
        if (header != nullptr) header->UpdateForSuitChange();
    } else if (engine->changing_suit) {
        engine->changing_suit = false;
        player->move_timer_on = true;
        if (header != nullptr) header->UpdateForSuitChange();
    }

    ArrowControl* arrow = refs->arrowControlScript;
    if (engine->changing_suit) {
        if (header != nullptr) {
            header->arrow_animation = false;
            header->suit_change_flashing = false;
            header->replay_icon_flashing = false;
        }
        if (arrow != nullptr) arrow->arrow_animation = false;
    } else if (header != nullptr) {
        if (arrow != nullptr && header->iconPlay != nullptr)
            arrow->ActivateArrow(&header->iconPlay->object(), 1, 10);
        StartRoutine(header->StartReplayIconFlashing());
    }
}

void MainWindow::ButtonSelectSuit(int32_t suit) {
    Engine* engine = TheEngine();
    if (engine == nullptr || !engine->can_click_buttons) return;
    engine->suit_choice = suit;
    engine->RefreshBeforeSuitChange();
    window_is_active = false;
    InvokeWindowSoundOut();
    Hide();
}

void MainWindow::ButtonAddSuitChange(int32_t) {
    if (GameControl* player = GameControl::control)
        player->AddSuitChange(player->gameData.suit_change_free);
}

std::string MainWindow::StoreAddress() const {
    return "market://details?id=" + packageIdentifier;
}

void MainWindow::ButtonRateAndroid() {
    // No desktop handler takes store addresses: the opener refuses and logs it.
    OpenAddress(urlOpener, StoreAddress());
}

void MainWindow::ButtonEmail() {
    // The button is not offered without an address the opener takes.
    if (!EmailOffered()) return;
    OpenAddress(urlOpener, "mailto:" + Data()->email);
}

void MainWindow::ButtonContactUs() {
    // The social app that would take over share_url does not exist on the desktop, so
    // the contact page on the web opens directly.
    if (!ContactOffered()) return;
    OpenAddress(urlOpener, Data()->contact_url);
}

void MainWindow::ShareGame() {
    FacebookS* social = FacebookS::controls;
    if (social == nullptr || !ShareOffered()) return;
    if (!social->IsLoggedIn()) {
        // Sharing needs the social network: the log-in page says so, as the rankings
        // and friends openers do.
        WindowHelpNext(17);
        return;
    }
    if (Engine* engine = TheEngine()) engine->share_type = 5;
    social->ShareToFacebook();
}

void MainWindow::ButtonSavePracticeString(int32_t difficulty) {
    if (Engine* engine = TheEngine()) engine->ButtonSavePracticeString(difficulty);
}

void MainWindow::DisableFacebookButton() {
    if (buttonLoginFacebookBackground != nullptr)
        buttonLoginFacebookBackground->object().SetActive(false);
}

std::string MainWindow::FetchRandomSharePhrase() const {
    const int32_t count = GameControl::control ? GameControl::control->gameData.share_count : 0;
    return "Share to earn " + std::to_string(count) + " suit changes!";
}

}  // namespace tw
