/*
 * Mirrors the state of Engine::main in the play screen's header and footer: combo slider,
 * suit-change look, deck pictures and play icon. The update methods read the engine and the shared
 * references afresh on each call and write straight into the UI objects, skipping those that are
 * null. UpdateForSuitChange is the widest refresh: it runs UpdateIconPlay, which in turn runs
 * ShowDeckLeft. Looping effects are routines steered by the flags sliderFlashing, arrow_animation
 * and replay_animation, so clearing a flag here is how an effect is ended.
 */
#include "game/deal_card.h"
#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/header_footer.h"
#include "windows/header_footer_show.h"
#include "windows/main_window.h"

namespace tw {

namespace {

using header_footer::Show;

// The slider takes its maximum from this once, in InitComboCountSlider, while the flash test reads
// it again on every update. Without a GameControl both use 10.
int32_t ComboTarget() {
    return GameControl::control != nullptr ? GameControl::control->gameData.combo_count : 10;
}

// The settings page's battery-save switch.
bool SaveBatteryOn() {
    // A missing hub, window or toggle counts as switched off, which makes UpdateIconPlay hide the
    // battery icon.
    const Main_References* refs = Main_References::control;
    const MainWindow* window = refs != nullptr ? refs->mainWindowScript : nullptr;
    return window != nullptr && window->saveBatteryToggle != nullptr &&
           window->saveBatteryToggle->isOn();
}

}  // namespace

void HeaderFooter::InitComboCountSlider() {
    if (moveCountSlider == nullptr) return;
    moveCountSlider->minValue = 0;
    moveCountSlider->maxValue = static_cast<float>(ComboTarget());
    moveCountSlider->SetValue(0);
    // The handle reads the slider's value; the last game's run is not this one's.
    if (handleText != nullptr) handleText->text = "0";
}

void HeaderFooter::UpdateMoveCountSlider() {
    const Engine* engine = Engine::main;
    if (engine == nullptr) return;
    // While can_draw is true the handle and its number keep the last value shown; only the colour
    // below changes.
    if (!engine->can_draw) {
        if (moveCountSlider != nullptr) {
            moveCountSlider->SetValue(static_cast<float>(engine->combo_count));
        }
        if (handleText != nullptr) handleText->text = std::to_string(engine->combo_count);
    }
    // The flag is a latch as well as the routine's run signal. With a target of 10, reaching 10
    // plays the sound and starts the flash; a count of 11 with the flag still set does neither
    // again.
    if (engine->combo_count >= ComboTarget() && !sliderFlashing) {
        sliderFlashing = true;
        if (SoundController* sound = SoundController::Instance(scene())) {
            sound->Play_ComboCountReached();
        }
        StartRoutine(FlashSlider());
    }
    // During a flash the routine owns the fill colour, and painting here would break its rhythm.
    if (!sliderFlashing) UpdateSliderColor(engine->can_draw ? 2 : 1);
}

// Codes: 1 yellow, 2 grey, 3 red. Another value leaves the sprite as it is.
void HeaderFooter::UpdateSliderColor(int32_t colour) {
    const Main_References* refs = Main_References::control;
    if (sliderFill == nullptr || refs == nullptr) return;
    switch (colour) {
        case 1:
            sliderFill->sprite = refs->sliderFillYellow;
            break;
        case 2:
            sliderFill->sprite = refs->sliderFillGray;
            break;
        case 3:
            sliderFill->sprite = refs->sliderFillRed;
            break;
        default:
            break;
    }
}

void HeaderFooter::UpdateForSuitChange() {
    const Engine* engine = Engine::main;
    const Main_References* refs = Main_References::control;
    if (engine == nullptr) return;
    if (engine->changing_suit) {
        Show(buttonSuitChangeCancel, true);
        if (buttonSuitChangeCancel != nullptr) buttonSuitChangeCancel->interactable = true;
        Show(suitChangeHeader, true);
        if (refs != nullptr) {
            if (headerImage != nullptr) headerImage->sprite = refs->levelFrameSuitChange;
            if (footerImage != nullptr) footerImage->sprite = refs->levelFrameSuitChange;
        }
        if (suitChangeHeaderText != nullptr) suitChangeHeaderText->text = "CHOOSE A CARD TO CHANGE";
        for (SceneObject* o : objectsToDisableForSuitChange) Show(o, false);
    } else {
        Show(buttonSuitChangeCancel, false);
        Show(suitChangeHeader, false);
        // The suit-change frame has overwritten the header and footer sprites and no copy was
        // kept, so the normal frames are chosen anew.
        UpdateHeaderFrames();
        for (SceneObject* o : objectsToDisableForSuitChange) Show(o, true);
    }
    // While the icon's routine shows a loss or its return, it hides the icon itself.
    if (FacebookS::controls != nullptr && FacebookS::controls->HasInternet() &&
        runs_->internet == 0) {
        Show(iconInternet, false);
    }
    UpdateIconPlay();
    // This method only switches the button off; it does not enable it again once already_changed
    // is cleared.
    if (engine->already_changed && buttonSuitChange != nullptr) {
        buttonSuitChange->interactable = false;
    }
}

void HeaderFooter::ToggleSuitChangeLocks(int32_t locked) {
    // Set before the loop, which reads it to choose the direction. Values other than 1 count as
    // unlocked.
    locks_active = locked == 1;
    for (PanelAnimator* lock : {iconLock1, iconLock2}) {
        if (lock == nullptr) continue;
        if (locks_active) {
            lock->MoveIn();
        } else {
            lock->MoveOut();
        }
    }
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_Unlock();
}

void HeaderFooter::UpdateIconPlay() {
    const Engine* engine = Engine::main;
    if (engine == nullptr) return;
    ShowDeckLeft();  // a new game's deck is back before its first deal
    // There are three cases: cards left hides the icon, an empty deck shows it in place of the
    // count, and an empty deck during a suit change leaves both as they were.
    if (!engine->deckList.empty()) {
        Show(iconPlay, false);
        // The deck count comes back with a new deck; nothing else shows it again.
        Show(engine->drawCardText, true);
        arrow_animation = false;
        replay_animation = false;
    } else if (!engine->changing_suit) {
        Show(iconPlay, true);
        Show(engine->drawCardText, false);
    }
    if (engine->game_started) {
        if (iconPlay != nullptr && Main_References::control != nullptr) {
            iconPlay->sprite = Main_References::control->iconReplay;
        }
        // If an earlier spin is still alive, the new start only raises the flag again and returns,
        // so the icon does not turn at double speed.
        if (!replay_animation) StartRoutine(ReplaySpinAnimation());
    }
    if (!SaveBatteryOn()) Show(iconSaveBattery, false);
}

void HeaderFooter::UpdateDrawCardImage() {
    const Engine* engine = Engine::main;
    const Main_References* refs = Main_References::control;
    if (engine == nullptr || refs == nullptr) return;
    // The picture comes from the end of deckList. The empty test must come first, since back() on
    // an empty list is undefined.
    const SpriteRef& picture =
        engine->deckList.empty() ? refs->cardBackSprite : engine->deckList.back()->sprite;
    if (drawCardImage != nullptr) drawCardImage->sprite = picture;
    if (refs->dealCardScript != nullptr && refs->dealCardScript->dealCardImage != nullptr) {
        refs->dealCardScript->dealCardImage->sprite = picture;
    }
    ShowDeckLeft();
}

void HeaderFooter::ShowDeckLeft() {
    const Engine* engine = Engine::main;
    const Main_References* refs = Main_References::control;
    if (engine == nullptr) return;
    const size_t left = engine->deckList.size();
    Show(drawCardImage, left > 0);
    // The deal card rests on the deck between deals; the card in flight is its own picture.
    if (refs != nullptr && refs->dealCardScript != nullptr)
        Show(refs->dealCardScript->dealCardImage, left > 0);
    // One card left shows the picture without the stack behind it; two or more show both; none
    // hides both.
    if (deckStack != nullptr) deckStack->enabled = left > 1;
}

void HeaderFooter::UpdateBatterySaveIcon(int32_t on) {
    Show(iconSaveBattery, on == 1);
}

void HeaderFooter::ActivateSuitChangeArrow() {
    const Engine* engine = Engine::main;
    if (suitChangeArrowRect == nullptr) return;
    // The arrow points at the play icon once the suit change is used up or the bounce is already
    // on, otherwise at the suit-change button.
    const bool toPlay = (engine != nullptr && engine->already_changed) || arrow_animation;
    const Component* target = toPlay ? static_cast<const Component*>(iconPlay)
                                     : static_cast<const Component*>(buttonSuitChange);
    if (target != nullptr) {
        const Vec3 at = suitChangeArrowRect->WorldPosition();
        // Only x follows the target; height and depth stay. An arrow at (10, 300, 0) with a target
        // at x 120 goes to (120, 300, 0). SuitChangeArrowAnimation bounces from this stored
        // position, so it has to be set first.
        suitChangeArrowHomePos = {target->object().WorldPosition().x, at.y, at.z};
        suitChangeArrowRect->SetWorldPosition(suitChangeArrowHomePos);
    }
    if (suitChangeArrow != nullptr) suitChangeArrow->MoveIn();
}

void HeaderFooter::StartSuitChangeArrowAnimation() {
    StartRoutine(SuitChangeArrowAnimation());
}

}  // namespace tw
