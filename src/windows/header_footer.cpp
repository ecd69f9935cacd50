/*
 * Registers the bar with the shared references, checks the connection on a timer, and keeps the
 * medal view and the suit-change count on screen. InitMedalStats loads the saved view and
 * ButtonMedalStats changes and saves it; both end in UpdateHeaderInfo, which refreshes the view
 * buttons, the medal counts with the rating and frames, and the suit-change badge. The numbers are
 * read from GameControl at each refresh, so a change there shows only after the next call. The
 * flag header_animating holds back view changes and the medal refresh.
 */
#include "windows/header_footer.h"
#include "windows/header_footer_show.h"

#include "game/arrow_control.h"
#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/help/number_text.h"
#include "windows/main_window.h"

namespace tw {

namespace {

using header_footer::Show;

// A label the scene leaves unset is skipped, so callers pass their references unchecked.
void SetText(Text* label, const std::string& text) {
    if (label != nullptr) label->text = text;
}

void SetSprite(Image* image, const SpriteRef& sprite) {
    if (image != nullptr) image->sprite = sprite;
}

bool LoggedIn() {
    return FacebookS::controls != nullptr && FacebookS::controls->IsLoggedIn();
}

bool SeasonsActive() {
    return GameControl::control != nullptr && GameControl::control->gameData.seasonal_active;
}

}  // namespace

void HeaderFooter::Started() {
    if (Main_References::control != nullptr) Main_References::control->headerFooterScript = this;
    Show(buttonSuitChange, true);
    if (buttonSuitChange != nullptr) buttonSuitChange->interactable = false;
    Show(buttonSuitChangeCancel, false);
    Show(suitChangeHeader, false);
    Show(iconPlay, true);
    // The play icon takes the deck counter's place until the first deck is built.
    if (Engine::main != nullptr && Engine::main->deckList.empty())
        Show(Engine::main->drawCardText, false);
    Show(iconInternet, false);
    Show(iconSaveBattery, false);
    Show(suitChangeArrow, true);
    if (suitChangeArrowRect != nullptr)
        suitChangeArrowHomePos = suitChangeArrowRect->WorldPosition();
    // Both lists run parallel to medalStatsBackgrounds. An empty entry still gets a rest scale of
    // 1, so that later indices stay in step.
    flipAngles_.assign(medalStatsBackgrounds.size(), 0.0f);
    flipRestScaleY_.clear();
    for (SceneObject* o : medalStatsBackgrounds) {
        flipRestScaleY_.push_back(o != nullptr ? o->localScale.y : 1.0f);
    }
}

void HeaderFooter::Destroyed() {
    // Clears the shared pointer only while it still points here, so a bar that has registered
    // since keeps its place.
    if (Main_References::control != nullptr &&
        Main_References::control->headerFooterScript == this) {
        Main_References::control->headerFooterScript = nullptr;
    }
}

// With internet_timer at 3.5 the next update is asked for in 1.5 game seconds; with the check off,
// none is asked for.
double HeaderFooter::UpdateDueIn() const {
    return internet_timer_on ? GameSecondsDue(5 - internet_timer) : kNotDue;
}

void HeaderFooter::Update() {
    if (internet_timer_on) internet_timer += scene().time().deltaTime;
    // The comparison is strict, so at exactly 5 the check waits for the next update. The reset
    // drops any overshoot: 5.2 restarts from 0, not 0.2.
    if (internet_timer > 5) {
        CheckInternetIcon();
        internet_timer = 0;
    }
}

// A missing social client counts as offline. The flashing starts only while its flag is clear, and
// a verified connection clears the flag.
void HeaderFooter::CheckInternetIcon() {
    if (FacebookS::controls != nullptr && FacebookS::controls->HasInternet()) {
        internet_icon_flashing = false;
    } else if (!internet_icon_flashing) {
        StartRoutine(InternetIconFlashing());
    }
}

// Both view buttons go inactive first, and UpdateMedalStatsText lights the chosen one. While
// header_animating is set that call is left out, so neither is lit until it next runs. The
// suit-change count is refreshed either way.
void HeaderFooter::UpdateHeaderInfo() {
    SetSprite(backgroundButtonAllTime, buttonInactive);
    SetSprite(backgroundButtonCurrent, buttonInactive);
    const GameControl* gc = GameControl::control;
    SetText(textButtonCurrent,
            gc != nullptr && gc->first_time_server_fetch ? gc->CurrentSeasonString() : "Current");
    if (!header_animating) UpdateMedalStatsText();
    UpdateSuitChangeCountText();
}

// Without a player state, or with a view other than 0 or 1, the trophy texts keep their last
// values and the rating shows 0. The frames are refreshed in every case.
void HeaderFooter::UpdateMedalStatsText() {
    const GameControl* gc = GameControl::control;
    int32_t rating = 0;
    if (gc != nullptr && (medalStats == 0 || medalStats == 1)) {
        const bool current = medalStats == 1;
        SetText(textTrophiesDiamond,
                std::to_string(current ? gc->trophies_diamond_current : gc->trophies_diamond));
        SetText(textTrophiesGold,
                std::to_string(current ? gc->trophies_gold_current : gc->trophies_gold));
        SetText(textTrophiesSilver,
                std::to_string(current ? gc->trophies_silver_current : gc->trophies_silver));
        SetText(textTrophiesBronze,
                std::to_string(current ? gc->trophies_bronze_current : gc->trophies_bronze));
        SetSprite(current ? backgroundButtonCurrent : backgroundButtonAllTime, buttonActive);
        rating = gc->CalculateRating(current);
    }
    UpdateHeaderFrames();
    SetText(ratingText, GroupedNumber(rating));
}

void HeaderFooter::UpdateHeaderFrames() {
    const Main_References* refs = Main_References::control;
    if (refs == nullptr) return;
    const SpriteRef& frame = medalStats != 0 ? refs->levelFrameCurrent : refs->levelFrameDefault;
    SetSprite(headerImage, frame);
    SetSprite(footerImage, frame);
}

void HeaderFooter::InitMedalStats() {
    const SettingsStore& settings = scene().settings();
    if (settings.HasKey("MedalStats")) {
        // Only the two views exist; any other stored value reads as all time.
        const int32_t stored = settings.GetInt("MedalStats");
        medalStats = stored == 1 ? 1 : 0;
    }
    // The forced change to all time is not written back, so a stored 1 is honoured again by a
    // later call once the player is logged in and a season is active.
    if (!LoggedIn() || !SeasonsActive()) medalStats = 0;
    UpdateHeaderInfo();
}

// The sound comes before the same-view test, so pressing the chosen view is heard but changes
// nothing. Asking for the season while logged out opens the log-in page and leaves the view and
// the setting alone; with no active season the press ends silently after the sound.
void HeaderFooter::ButtonMedalStats(int32_t view) {
    const Engine* engine = Engine::main;
    if (engine == nullptr || !engine->can_click || header_animating) return;
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_MoveFinish();
    if (view == medalStats) return;
    int32_t next = 0;
    if (view == 1) {
        const Main_References* refs = Main_References::control;
        if (refs != nullptr && refs->arrowControlScript != nullptr) {
            refs->arrowControlScript->arrow_animation = false;
        }
        if (!LoggedIn()) {
            if (refs != nullptr && refs->mainWindowScript != nullptr) {
                refs->mainWindowScript->WindowHelp(refs->mainWindowScript->LogInPage());
            }
            return;
        }
        if (!SeasonsActive()) return;
        next = 1;
    }
    medalStats = next;
    StartRoutine(AnimateHeaderChange());
    scene().settings().SetInt("MedalStats", medalStats);
    UpdateHeaderInfo();
}

void HeaderFooter::UpdateSuitChangeCountText() {
    const GameControl* gc = GameControl::control;
    const Main_References* refs = Main_References::control;
    if (gc == nullptr) return;
    MainWindow* window = refs != nullptr ? refs->mainWindowScript : nullptr;
    const std::string count = std::to_string(gc->suit_change_count);
    SetText(suitChangeCountText, count);
    if (window != nullptr) SetText(window->textSuitChangesCount, count);
    if (refs != nullptr) {
        // A count of 0 or below gives the red badge, 1 or more the yellow one. The bar and the
        // window get the same sprite, so the two agree.
        const SpriteRef& badge =
            gc->suit_change_count < 1 ? refs->buttonborderlessRed : refs->buttonBorderlessYellow;
        SetSprite(iconSuitChangeCount, badge);
        if (window != nullptr) SetSprite(window->getMoreSuitChangesCountBackground, badge);
    }
    if (window != nullptr) window->UpdateGetMoreSuitChangesWindow();
}

}  // namespace tw
