// The page for getting more suit changes (sub-window 10) and the friends board's invite.
#include <utility>

#include "game/engine.h"
#include "platform/core/scene.h"
#include "platform/data/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/ad_control.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/shop_arrow_anim.h"

namespace tw {

bool MainWindow::SubWindowShown(int32_t n) const {
    return window_is_active && current_window == n && n >= 1 &&
           n <= static_cast<int32_t>(subWindows.size()) && subWindows[n - 1] != nullptr &&
           subWindows[n - 1]->activeInHierarchy();
}

void MainWindow::UpdateGetMoreSuitChangesWindow() {
    const GameControl* player = GameControl::control;
    const Main_References* refs = Main_References::control;
    if (player == nullptr || refs == nullptr) return;
    if (textSuitChangesCount != nullptr)
        textSuitChangesCount->text = std::to_string(player->suit_change_count);
    const bool empty = player->suit_change_count < 1;
    if (getMoreSuitChangesCountBackground != nullptr)
        getMoreSuitChangesCountBackground->sprite =
            empty ? refs->buttonborderlessRed : refs->buttonBorderlessYellow;
    for (Image* face : {getMoreSuitChangesFace1, getMoreSuitChangesFace2}) {
        if (face != nullptr) face->object().SetActive(empty);
    }
    if (textSharePhrase != nullptr) textSharePhrase->text = FetchRandomSharePhrase();
    if (textVideoReward != nullptr) {
        textVideoReward->text =
            std::to_string(player->gameData.suit_change_free) + " free suit changes for each video";
        textVideoReward->FitToWidth();
    }
}

void MainWindow::ButtonAdButtonInfo() {
    const Engine* engine = TheEngine();
    if (engine == nullptr || !engine->can_click) return;
    SettingsStore& settings = scene().settings();
    if (settings.GetInt("AdButtonInfo", 0) == 1) {
        if (AdControl::control != nullptr) AdControl::control->ShowRewardedVideo();
        return;
    }
    settings.SetInt("AdButtonInfo", 1);
    pending_window = 9;
    help_window = 54;
    OpenWindow();
}

void MainWindow::StartShopArrows() {
    if (shopArrowAnimList.empty()) return;  // a page without arrows has nothing to nudge
    // A new showing of the page takes over from a chain still under way, so only one arrow
    // ever moves; the arrow it stops goes back to its place.
    if (!continuing_arrow_chain_ && !shop_arrow_routine_.done()) {
        StopRoutine(shop_arrow_routine_);
        if (shop_arrow_moving_ != nullptr && shop_arrow_moving_->arrowRect != nullptr)
            shop_arrow_moving_->arrowRect->SetWorldPosition(shop_arrow_moving_->homePos);
    }
    Random& random = scene().random();
    for (size_t i = shopArrowAnimList.size() - 1; i >= 1; --i) {
        const size_t j = static_cast<size_t>(random.Range(0, static_cast<int32_t>(i) + 1));
        std::swap(shopArrowAnimList[i], shopArrowAnimList[j]);
    }
    current_shop_arrow = 0;
    shop_arrow_animation = true;
    StartArrow(0);
}

void MainWindow::StartArrow(int32_t index) {
    shop_arrow_moving_ = shopArrowAnimList[static_cast<size_t>(index)];
    shop_arrow_routine_ = StartRoutine(shop_arrow_moving_->ArrowAnimation());
}

void MainWindow::StartNextShopArrow() {
    // The page may have left by any way (the close button too): the chain ends with it.
    if (!SubWindowShown(10)) {
        shop_arrow_animation = false;
        return;
    }
    current_shop_arrow += 1;
    if (current_shop_arrow >= static_cast<int32_t>(shopArrowAnimList.size())) {
        continuing_arrow_chain_ = true;
        StartShopArrows();
        continuing_arrow_chain_ = false;
    } else {
        StartArrow(current_shop_arrow);
    }
}

Routine MainWindow::FriendInviteAnim() {
    const GameControl* player = GameControl::control;
    const Main_References* refs = Main_References::control;
    if (player == nullptr || refs == nullptr) co_return;
    if (player->CalculateLastShareFriends() < 1) co_return;
    // One flashing at a time: a reopening takes over from a run that is still waiting.
    const int32_t run = ++friend_invite_run_;
    friendInviteFlashing = true;
    co_await refs->endOfFrame;
    auto flashing = [&] {
        return friendInviteFlashing && run == friend_invite_run_ && SubWindowShown(3);
    };
    while (flashing()) {
        co_await WaitSeconds{2};
        if (!flashing()) break;
        if (friendInviteBackgroundImage != nullptr)
            friendInviteBackgroundImage->sprite = refs->sliderBackgroundGreen;
        co_await refs->waitForSeconds1;
        if (!flashing()) break;
        if (friendInviteBackgroundImage != nullptr)
            friendInviteBackgroundImage->sprite = refs->sliderBackgroundGray;
    }
    if (friendInviteBackgroundImage != nullptr)
        friendInviteBackgroundImage->sprite = refs->sliderBackgroundGray;
    if (run == friend_invite_run_) friendInviteFlashing = false;
}

}  // namespace tw
