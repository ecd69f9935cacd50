/*
 * Carries a won trophy from the pile to the header in coroutines that move on once a frame.
 * TrophyFade picks the picture and target_index; TrophyDeliver reads that index for its
 * destination, and the flash it starts reads it again for the points, so the fade has to come
 * before the delivery. The motions share one pattern: t runs from 0 to 1, a step is drawn, the
 * routine waits a frame, and that frame's time divided by the length is added.
 */
#include "windows/trophy_anim.h"

#include <string>
#include <utility>

#include "game/engine.h"
#include "game/mouse_detect.h"
#include "game/tween.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/header_footer.h"
#include "windows/help/number_text.h"

namespace tw {

namespace {

float DeltaTime(const Component& c) {
    return c.scene().time().deltaTime;
}

HeaderFooter* Header() {
    return Main_References::control != nullptr ? Main_References::control->headerFooterScript
                                               : nullptr;
}

}  // namespace

// Delivery ends by writing homeLocalPos_ and homeScale back, so the object must be at rest when
// this runs.
void TrophyAnim::Started() {
    rect = &object();
    homePos = rect->WorldPosition();
    homeScale = rect->localScale;
    homeLocalPos_ = rect->localPosition;
    if (image != nullptr) image->enabled = false;
}

// With one pile, already_changed decides between slot 0 (still false) and slot 1; two piles give
// slot 2 and three give slot 3. An early return leaves target_index as it was, even when just the
// image is absent.
void TrophyAnim::SetTrophyImage() {
    const Engine* engine = Engine::main;
    const Main_References* refs = Main_References::control;
    if (engine == nullptr || refs == nullptr || image == nullptr) return;
    const size_t piles = engine->cardsList.size();
    if (piles == 1 && !engine->already_changed) {
        image->sprite = refs->trophyDiamond;
        target_index = 0;
    } else if (piles == 1) {
        image->sprite = refs->trophyGold;
        target_index = 1;
    } else if (piles == 2) {
        image->sprite = refs->trophySilver;
        target_index = 2;
    } else if (piles == 3) {
        image->sprite = refs->trophyBronze;
        target_index = 3;
    }
}

Routine TrophyAnim::TrophyFade(MouseDetect* slot) {
    if (rect == nullptr) rect = &object();
    if (image != nullptr) image->color = Color{1, 1, 1, 0};
    if (slot != nullptr && slot->rect != nullptr)
        rect->SetWorldPosition(slot->rect->WorldPosition());
    SetTrophyImage();
    if (image != nullptr) image->enabled = true;
    float t = 0;
    if (image != nullptr) image->color.a = t;
    co_await NextFrame{};
    t += DeltaTime(*this) / 3;
    while (t < 1) {
        if (image != nullptr) image->color.a = t;
        co_await NextFrame{};
        t += DeltaTime(*this) / 3;
    }
    // The loop ends once t reaches 1 without drawing that step, so full opacity is set here.
    if (image != nullptr) image->color.a = 1;
}

Routine TrophyAnim::TrophySwell(float duration) {
    // Without an audio device the award sound has no length: nothing to swell with.
    if (!(duration > 0)) co_return;
    if (rect == nullptr) rect = &object();
    const float half = duration * 0.5f;
    const Vec3 from = rect->localScale;
    const Vec3 big{3, 3, 3};
    // Each pass takes half the time: a duration of 2 gives 1 s up and 1 s down. The second pass
    // first draws its own start, so the peak scale of 3 is shown even when a long frame carried t
    // from 0.8 past 1.
    for (const auto& [a, b] : {std::pair{from, big}, std::pair{big, from}}) {
        float t = 0;
        rect->localScale = LerpTo(a, b, t);
        co_await NextFrame{};
        t += DeltaTime(*this) / half;
        while (t < 1) {
            rect->localScale = LerpTo(a, b, t);
            co_await NextFrame{};
            t += DeltaTime(*this) / half;
        }
    }
    rect->localScale = from;
}

Routine TrophyAnim::TrophyDeliver(MouseDetect* /*slot*/) {
    if (rect == nullptr) rect = &object();
    const Engine* engine = Engine::main;
    const Vec3 start = engine != nullptr && engine->centerTarget != nullptr
                           ? engine->centerTarget->WorldPosition()
                           : rect->WorldPosition();
    // The range is checked before the cast, as a negative index would turn into a huge size_t.
    // Without a slot the end equals the start, and the trophy just changes scale in place.
    SceneObject* slotRect = target_index >= 0 && target_index < 4
                                ? trophyRects[static_cast<size_t>(target_index)]
                                : nullptr;
    const Vec3 end = slotRect != nullptr ? slotRect->WorldPosition() : start;
    const Vec3 from = rect->localScale;
    const Vec3 to{1, 1, 1};
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_TrophyFade();
    float t = 0;
    rect->SetWorldPosition(LerpTo(start, end, t));
    rect->localScale = LerpTo(from, to, t);
    co_await NextFrame{};
    t += DeltaTime(*this) / 1.5f;
    while (t < 1) {
        rect->SetWorldPosition(LerpTo(start, end, t));
        rect->localScale = LerpTo(from, to, t);
        co_await NextFrame{};
        t += DeltaTime(*this) / 1.5f;
    }
    // Hidden first, so the jump back to rest is not seen.
    if (image != nullptr) image->enabled = false;
    // Back to rest exactly: the local placement taken at start, not one recomputed from
    // the world position, so repeated deliveries never drift.
    rect->localPosition = homeLocalPos_;
    rect->localScale = homeScale;
    Image* background = nullptr;
    if (slotRect != nullptr && slotRect->parent() != nullptr) {
        background = slotRect->parent()->GetComponent<Image>();
    }
    // Started as a routine of its own: the delivery ends here while the flash goes on for about 5
    // s, five rounds of two half-second waits.
    StartRoutine(FlashTrophyBackground(background));
}

Routine TrophyAnim::FlashTrophyBackground(Image* background) {
    const Main_References* refs = Main_References::control;
    const GameControl* gc = GameControl::control;
    flash_count = 0;
    trophyFlashing = true;
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_TrophyDeliver();
    const int32_t points = gc != nullptr ? gc->GetTrophyValue(target_index) : 0;
    if (HeaderFooter* header = Header()) header->UpdateHeaderInfo();
    // Takes a pointer to member, so that one lambda can paint either background sprite on both the
    // slot and the rating.
    auto paint = [&](SpriteRef Main_References::*field) {
        if (refs == nullptr) return;
        if (background != nullptr) background->sprite = refs->*field;
        if (ratingBackground != nullptr) ratingBackground->sprite = refs->*field;
    };
    auto rating = [](const std::string& text) {
        if (HeaderFooter* header = Header(); header != nullptr && header->ratingText != nullptr) {
            header->ratingText->text = text;
        }
    };
    const WaitSeconds halfSecond{0.5f};
    const WaitSeconds& half = refs != nullptr ? refs->waitForSeconds05 : halfSecond;
    while (flash_count < 5) {
        paint(&Main_References::sliderBackgroundGreen);
        rating("+" + GroupedNumber(points));
        co_await half;
        // Looked up again after the wait, since the header may have changed while the routine was
        // suspended.
        const HeaderFooter* header = Header();
        const bool current = header != nullptr && header->medalStats == 1;
        paint(&Main_References::sliderBackgroundWhite);
        rating(GroupedNumber(gc != nullptr ? gc->CalculateRating(current) : 0));
        co_await half;
        flash_count += 1;
    }
    paint(&Main_References::sliderBackgroundWhite);
    if (HeaderFooter* header = Header()) header->UpdateHeaderInfo();
}

}  // namespace tw
