/*
 * Runs the board's timed animations as coroutines: the slide that closes the gap after a move, the
 * idle hint, and the finish of a game. The slide and the finish find their pictures through each
 * pile's mouseDetect, so they need the slot views as they stood before the board is redrawn. The
 * slide shares move_count and cardsMoving with Update, which ends its wait; the hint stops when
 * cards_pulsing is cleared. The finish plays its stages in sequence and awaits the trophy's
 * routines between them.
 */
#include <array>

#include "game/card_scroller_cell_view.h"
#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "game/ghost_card.h"
#include "game/mouse_detect.h"
#include "game/move_card.h"
#include "game/tween.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/scene.h"
#include "platform/list/list_view.h"
#include "platform/ui/image.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/move_control.h"
#include "state/sound_controller.h"
#include "windows/trophy_anim.h"

namespace tw {
namespace {

// The slot that shows the pile now, or none when its row was scrolled away and its view
// handed to another row.
MouseDetect* ShownSlot(const CardRef& pile) {
    MouseDetect* slot = pile ? pile->mouseDetect : nullptr;
    if (slot == nullptr || slot->card != pile) return nullptr;
    if (slot->cellViewScript != nullptr && !slot->cellViewScript->inUse) return nullptr;
    return slot;
}

}  // namespace

// Runs after ConfirmPlay has shortened and renumbered cardsList but before the views are redrawn,
// so the piles still point at their old slots. From lastMoveFromPosition on, piles slide into the
// slot their left neighbour held. With A B C D E and C moved onto B, the list is A C D E and the
// start is 2: D slides to C's old slot and E to D's.
Routine Engine::MoveCardImages() {
    movedImages.clear();
    for (Image* image : cardsToMakeWhite) {
        if (image != nullptr && image->color.a != 0) image->color = Color{1, 1, 1, 1};
    }
    for (const CardRef& card : cardsArrowsToDisable) {
        if (card->mouseDetect != nullptr && card->mouseDetect->cellViewScript != nullptr)
            card->mouseDetect->cellViewScript->DisableArrows();
    }
    move_card_counter = 0;
    MouseDetect* target = targetCard ? targetCard->mouseDetect : nullptr;
    const Vec3 T = target != nullptr ? target->object().WorldPosition() : Vec3{};
    std::vector<MoveCard*> pool;
    if (MoveControl::control != nullptr) pool = MoveControl::control->moveCards;

    // Clamped at 0 because a negative position would turn into a huge size_t and skip the loop.
    for (size_t i = static_cast<size_t>(std::max(0, lastMoveFromPosition)); i < cardsList.size();
         ++i) {
        MouseDetect* slot = ShownSlot(cardsList[i]);
        if (slot == nullptr) continue;
        const Vec3 at = slot->object().WorldPosition();
        // Piles whose slot lies more than 1 unit higher than the target's are left out; the margin
        // tolerates small differences in y.
        if (at.y > T.y + 1) continue;
        // The rows in view hold fewer piles than the pool; should more ever slide, the
        // rest jump into place with the board's redraw.
        if (static_cast<size_t>(move_card_counter) >= pool.size()) break;
        // The first pile after the gap cannot use its list neighbour: the moved card now sits at
        // the target's index, but its mouseDetect still names the slot it left.
        const CardRef& left =
            i == static_cast<size_t>(lastMoveFromPosition) ? lastMovedCard : cardsList[i - 1];
        MouseDetect* leftSlot = left ? left->mouseDetect : nullptr;
        if (leftSlot == nullptr) continue;
        MoveCard& picture = *pool[static_cast<size_t>(move_card_counter)];
        picture.currentPosition = at;
        if (picture.image != nullptr) picture.image->sprite = cardsList[i]->sprite;
        picture.move_number = move_card_counter;
        movedImages.push_back(slot->cardImage);
        picture.targetPosition = leftSlot->object().WorldPosition();
        move_count += 1;
        move_card_counter += 1;
    }
    // move_count covers the whole batch before the first slide starts. Update clears cardsMoving
    // once the count is back at 0, which ends the wait below; with nothing to slide the routine
    // ends at once.
    if (move_card_counter > 0) {
        cardsMoving = true;
        can_click = false;
        for (int32_t k = 0; k < move_card_counter; ++k) {
            MoveCard& picture = *pool[static_cast<size_t>(k)];
            picture.StartRoutine(picture.MoveCardAnimation());
        }
    } else {
        cardsMoving = false;
    }
    while (cardsMoving) co_await NextFrame{};
}

Routine Engine::StartPulseCycle() {
    // One cycle at a time: a newer one takes over the ghosts, and this one ends at its next
    // step without touching them or the idle timer.
    const uint32_t cycle = ++pulseCycle_;
    cards_pulsing = true;
    co_await Main_References::control->endOfFrame;
    GhostCard* ghost = Main_References::control->ghostCardScript;
    size_t i = 0;
    while (cycle == pulseCycle_) {
        if (!cards_pulsing) {
            // A press stops the hint for good: the idle timer starts again only once the
            // held pile was put down, not under it.
            if (!pointer_down && !can_draw && !cardsCanMoveList.empty() &&
                GameControl::control != nullptr) {
                GameControl::control->move_timer = 0;
                GameControl::control->move_timer_on = true;
            }
            co_return;
        }
        // The list may change under a running cycle; a pile past its end ends the pass.
        if (i < cardsCanMoveList.size() && ghost != nullptr)
            co_await ghost->InitGhostCards(cardsCanMoveList[i]);
        // After the last pile the pass pauses and starts again at 0. An empty list or an absent
        // ghost also leads to this pause, so the loop does not spin within one frame.
        i += 1;
        if (i >= cardsCanMoveList.size() && cards_pulsing) {
            co_await Main_References::control->waitForSeconds1;
            i = 0;
        }
    }
}

// Animates one to three piles, one for each column of the first row. The grade is only passed on
// to WaitingForInternet; the award sound goes by the pile count instead.
Routine Engine::AnimateGameFinish(int32_t grade) {
    Main_References& refs = *Main_References::control;
    // Nothing that opens a window may be pressed until the next game's first turn.
    finishing = true;
    can_click = false;
    can_click_buttons = false;
    co_await refs.endOfFrame;
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_Finish();
    if (scrollRect != nullptr) scrollRect->scrollingEnabled = false;
    can_click = false;
    const Vec3 centre = centerTarget != nullptr ? centerTarget->WorldPosition() : Vec3{};
    const size_t n = cardsList.size();
    if (n < 1 || n > 3) co_return;
    CardScrollerCellView* firstRow =
        cardsList[0]->mouseDetect != nullptr ? cardsList[0]->mouseDetect->cellViewScript : nullptr;

    // S holds the trophy slot objects, C the card objects and P their starting points, all by
    // column. Entries stay null where a view or image is absent, hence the tests at each use.
    std::array<SceneObject*, 3> S{};
    std::array<SceneObject*, 3> C{};
    std::array<Vec3, 3> P{};
    for (size_t k = 0; k < 3; ++k) {
        // Columns without a pile shrink away while the others fly: with two piles, that is column
        // 2.
        if (k >= n) {
            if (firstRow != nullptr && firstRow->trophySlotImages[k] != nullptr)
                StartRoutine(ShrinkSlot(&firstRow->trophySlotImages[k]->object()));
            continue;
        }
        MouseDetect* slot = cardsList[k]->mouseDetect;
        if (slot == nullptr || slot->cellViewScript == nullptr) continue;
        Image* trophy = slot->cellViewScript->trophySlotImages[k];
        if (trophy == nullptr) continue;
        S[k] = &trophy->object();
        P[k] = S[k]->WorldPosition();
        C[k] = slot->rect;
    }
    // The last pile is the one that stays visible at the centre, so it is drawn over the others.
    const size_t last = n - 1;
    MouseDetect* L = cardsList[last]->mouseDetect;
    if (S[last] != nullptr) S[last]->BringToFront();
    if (C[last] != nullptr) C[last]->BringToFront();

    float t = 0;
    while (t < 1) {
        for (size_t k = 0; k < 3; ++k) {
            const Vec3 p = LerpTo(P[k], centre, t);
            if (S[k] != nullptr) S[k]->SetWorldPosition(p);
            if (C[k] != nullptr) C[k]->SetWorldPosition(p);
        }
        co_await NextFrame{};
        // Adding half the frame time makes the flight last two seconds.
        t += scene().time().deltaTime / 2;
    }
    // The loop ends once t reaches 1 without drawing that step, so the exact end point is set
    // here.
    for (size_t k = 0; k < 3; ++k) {
        const Vec3 p = LerpTo(P[k], centre, 1);
        if (S[k] != nullptr) S[k]->SetWorldPosition(p);
        if (C[k] != nullptr) C[k]->SetWorldPosition(p);
        if (k == last) continue;
        if (S[k] != nullptr) S[k]->SetActive(false);
        if (C[k] != nullptr) C[k]->SetActive(false);
    }
    if (trophyAnim != nullptr) co_await trophyAnim->TrophyFade(L);

    const Vec3 scaleS = S[last] != nullptr ? S[last]->localScale : Vec3{1, 1, 1};
    const Vec3 scaleC = C[last] != nullptr ? C[last]->localScale : Vec3{1, 1, 1};
    co_await PlayAwardSound();
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_ScaleIn();
    float s = 0;
    while (s < 1) {
        if (S[last] != nullptr) S[last]->localScale = LerpTo(scaleS, {0, 0, 0}, s);
        if (C[last] != nullptr) C[last]->localScale = LerpTo(scaleC, {0, 0, 0}, s);
        co_await NextFrame{};
        s += scene().time().deltaTime;
    }
    // Hidden first and scaled back afterwards, so the full size does not flash up and the object
    // is ready for reuse.
    if (S[last] != nullptr) {
        S[last]->SetActive(false);
        S[last]->localScale = scaleS;
    }
    if (C[last] != nullptr) {
        C[last]->SetActive(false);
        C[last]->localScale = scaleC;
    }

    // For a logged-in player whose result is not saved yet, the finish waits here until
    // WaitingForInternet ends.
    const bool loggedIn = FacebookS::controls != nullptr && FacebookS::controls->IsLoggedIn();
    if (loggedIn && !server_save_success) co_await WaitingForInternet(grade);

    // The objects return to their starting points while still inactive; WaitForCanStartGame later
    // switches on what this list holds.
    objectsToEnable.clear();
    for (size_t k = 0; k < 3; ++k) {
        if (S[k] != nullptr) {
            objectsToEnable.push_back(S[k]);
            S[k]->SetWorldPosition(P[k]);
        }
        if (C[k] != nullptr) {
            objectsToEnable.push_back(C[k]);
            C[k]->SetWorldPosition(P[k]);
        }
    }
    if (CardScrollerController* board = refs.cardScrollerController) board->SetData();
    if (scroller != nullptr) scroller->Broadcast("InvokeTrophySlotFadeIn");
    if (trophyAnim != nullptr) co_await trophyAnim->TrophyDeliver(L);
    co_await NextFrame{};
}

// Shrinks over one second. The time is added before the scale is set, so the first step already
// counts the current frame, and the scale returns to 1 only once the object is hidden.
Routine Engine::ShrinkSlot(SceneObject* rect) {
    const Vec3 from = rect->localScale;
    float s = 0;
    while (true) {
        s += scene().time().deltaTime;
        if (s >= 1) break;
        rect->localScale = LerpTo(from, {0, 0, 0}, s);
        co_await NextFrame{};
    }
    rect->SetActive(false);
    rect->localScale = {1, 1, 1};
}

// One pile earns the diamond sound, or gold if the suit change was used; two piles earn silver and
// three bronze.
Routine Engine::PlayAwardSound() {
    SoundController* sound = SoundController::Instance(scene());
    const size_t piles = cardsList.size();
    AudioClipRef clip;
    if (sound != nullptr) {
        if (piles == 1 && !already_changed) {
            sound->Play_AwardDiamond();
            clip = sound->m_AwardDiamond;
        } else if (piles == 1) {
            sound->Play_AwardGold();
            clip = sound->m_AwardGold;
        } else if (piles == 2) {
            sound->Play_AwardSilver();
            clip = sound->m_AwardSilver;
        } else if (piles == 3) {
            sound->Play_AwardBronze();
            clip = sound->m_AwardBronze;
        }
    }
    // The swell gets the same duration as the wait. Without a sound controller or a clip it is 0.
    const float d = clip ? static_cast<float>(clip->length()) : 0.0f;
    if (trophyAnim != nullptr) trophyAnim->StartRoutine(trophyAnim->TrophySwell(d));
    co_await WaitSeconds{d};
}

}  // namespace tw
