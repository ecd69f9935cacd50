// The animated illustrations of the help pages. Each runs from the moment its page has
// moved in; it ends at the top of a pass once its flag is cleared, and at once in a frame
// in which the window is no longer shown. Every cycle yields at least once a frame.
#include <algorithm>

#include "game/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

Color WhiteWithAlpha(float a) {
    return {1, 1, 1, std::clamp(a, 0.0f, 1.0f)};
}

}  // namespace

Routine MainWindow::Window7Cycle() {
    window7Cycling = true;
    co_await EndOfFrame{};
    if (window7Images.empty()) co_return;
    while (window7Cycling) {
        for (Image* image : window7Images) image->color = WhiteWithAlpha(0);
        for (Image* image : window7Images) {
            for (float a = 0; a < 1; a += 2 * scene().time().deltaTime) {
                if (!window_is_active) co_return;
                image->color = WhiteWithAlpha(a);
                co_await NextFrame{};
            }
            image->color = kWhite;
        }
    }
}

Routine MainWindow::Window13Cycle() {
    window13Cycling = true;
    co_await EndOfFrame{};
    if (window13CardRect == nullptr || window13HandRect == nullptr ||
        window13TargetRect == nullptr) {
        co_return;
    }
    // Card, hand and target share the page as parent, so their places on the page hold
    // while the frame itself moves.
    SceneObject& card = *window13CardRect;
    SceneObject& hand = *window13HandRect;
    const Vec3 cardStart = card.localPosition;
    const Vec3 target = window13TargetRect->localPosition;
    const Vec3 handStart = hand.localPosition;
    const Vec3 handTarget{target.x, handStart.y, target.z};
    Image* cardImage = card.GetComponent<Image>();
    // Ending in mid-move would leave the pieces where the next showing starts from.
    auto putBack = [&] {
        card.localPosition = cardStart;
        hand.localPosition = handStart;
        if (cardImage != nullptr) cardImage->color = kWhite;
    };
    while (window13Cycling) {
        for (float t = 0; t < 1; t += scene().time().deltaTime) {
            if (!window_is_active) {
                putBack();
                co_return;
            }
            card.localPosition = Vec3::Lerp(cardStart, target, t);
            hand.localPosition = Vec3::Lerp(handStart, handTarget, t);
            co_await NextFrame{};
        }
        card.localPosition = cardStart;
        if (cardImage != nullptr) cardImage->color = WhiteWithAlpha(0);
        for (float u = 0; u < 1 && window_is_active; u += scene().time().deltaTime) {
            if (cardImage != nullptr) cardImage->color = WhiteWithAlpha(u);
            hand.localPosition = Vec3::Lerp(handTarget, handStart, u);
            co_await NextFrame{};
        }
        if (!window_is_active) {
            putBack();
            co_return;
        }
    }
    putBack();
}

Routine MainWindow::Window48Cycle() {
    window48Cycling = true;
    co_await EndOfFrame{};
    std::vector<Vec3> home1, home2;
    for (SceneObject* o : window48Pile1) home1.push_back(o->localPosition);
    for (SceneObject* o : window48Pile2) home2.push_back(o->localPosition);
    const size_t length = std::min(window48Pile1.size(), window48Pile2.size());
    if (length == 0) co_return;
    auto restore = [&] {
        if (imageCheckMark48 != nullptr) imageCheckMark48->object().SetActive(false);
        for (size_t i = 0; i < window48Pile1.size(); ++i) {
            window48Pile1[i]->localPosition = home1[i];
            window48Pile1[i]->SetActive(true);
        }
        for (size_t i = 0; i < window48Pile2.size(); ++i) {
            window48Pile2[i]->localPosition = home2[i];
            window48Pile2[i]->SetActive(true);
        }
    };
    SceneObject& top1 = *window48Pile1[0];
    SceneObject& top2 = *window48Pile2[0];

    while (window48Cycling) {
        restore();
        // Three hops, as far as the piles reach.
        for (size_t k = 1; k <= 3 && k < length; ++k) {
            const Vec3 from1 = top1.localPosition, from2 = top2.localPosition;
            for (float t = 0; t < 1; t += scene().time().deltaTime) {
                if (!window_is_active) {
                    restore();
                    co_return;
                }
                top1.localPosition = Vec3::Lerp(from1, home1[k], t);
                top2.localPosition = Vec3::Lerp(from2, home2[k], t);
                co_await NextFrame{};
            }
            top1.localPosition = home1[k];
            top2.localPosition = home2[k];
            window48Pile1[k]->SetActive(false);
            window48Pile2[k]->SetActive(false);
        }
        const Vec3 from1 = top1.localPosition, from2 = top2.localPosition;
        const Vec3 middle{(from1.x + from2.x) / 2, from1.y, from1.z};
        for (float t = 0; t < 1; t += scene().time().deltaTime) {
            if (!window_is_active) {
                restore();
                co_return;
            }
            top1.localPosition = Vec3::Lerp(from1, middle, t);
            top2.localPosition = Vec3::Lerp(from2, middle, t);
            co_await NextFrame{};
        }
        top1.localPosition = middle;
        top2.localPosition = middle;
        if (imageCheckMark48 != nullptr) imageCheckMark48->object().SetActive(true);
        for (float t = 0; t < 1; t += scene().time().deltaTime) {
            if (!window_is_active) {
                restore();
                co_return;
            }
            co_await NextFrame{};
        }
    }
    restore();
}

Routine MainWindow::Window49Cycle() {
    window49Cycling = true;
    co_await EndOfFrame{};
    while (window49Cycling) {
        const int32_t rank = scene().random().Range(1, 14);
        const int32_t suit1 = scene().random().Range(1, 5);
        int32_t suit2 = suit1;
        while (suit2 == suit1) suit2 = scene().random().Range(1, 5);
        const int32_t suits[] = {suit1, suit2};
        for (size_t i = 0; i < window49Images.size(); ++i) {
            if (window49Images[i] == nullptr) continue;
            const size_t index = static_cast<size_t>((suits[i] - 1) * 13 + rank - 1);
            SpriteRef face = Engine::main ? Engine::main->cardSprites[index] : nullptr;
            if (!face && GameControl::control) face = GameControl::control->card_sprites[index];
            window49Images[i]->sprite = face;
        }
        for (float p = 0; p < 1; p += scene().time().deltaTime / 1.5f) {
            if (!window_is_active) co_return;
            co_await NextFrame{};
        }
    }
}

Routine MainWindow::StartNewGameWindowIconSpinning() {
    newGameWindowIconSpinning = true;
    co_await EndOfFrame{};
    // Like the page cycles it also ends with the window: a full close does not clear the
    // flag, and a spin left running would turn on, unseen, and double up on the next showing.
    while (newGameWindowIconSpinning && window_is_active) {
        if (newGameWindowIcon != nullptr) {
            newGameWindowIcon->localRotation += 100 * scene().time().deltaTime;
        }
        co_await NextFrame{};
    }
}

}  // namespace tw
