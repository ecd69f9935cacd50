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
    // Each offer's reward and arrow show only while the offer can be taken.
    const bool video = VideoOffered();
    const bool share = ShareOffered();
    if (textSharePhrase != nullptr) textSharePhrase->text = share ? FetchRandomSharePhrase() : "";
    if (textVideoReward != nullptr) {
        textVideoReward->text = video ? std::to_string(player->gameData.suit_change_free) +
                                            " free suit changes for each video"
                                      : "";
        textVideoReward->FitToWidth();
    }
    if (shopArrowVideo != nullptr) shopArrowVideo->SetActive(video);
    if (shopArrowShare != nullptr) shopArrowShare->SetActive(share);
}

void MainWindow::ButtonAdButtonInfo() {
    const Engine* engine = TheEngine();
    if (engine == nullptr || !engine->can_click) return;
    // Without adverts set up no video can ever play: the button is not offered.
    if (!VideoOffered()) return;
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
    // Only the arrows of offers that can be taken take turns.
    current_shop_arrow = NextShownArrow(0);
    if (current_shop_arrow < 0) {
        current_shop_arrow = 0;
        return;
    }
    shop_arrow_animation = true;
    StartArrow(current_shop_arrow);
}

int32_t MainWindow::NextShownArrow(int32_t from) const {
    for (int32_t i = from; i < static_cast<int32_t>(shopArrowAnimList.size()); ++i) {
        if (shopArrowAnimList[static_cast<size_t>(i)]->object().activeInHierarchy()) return i;
    }
    return -1;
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
    const int32_t next = NextShownArrow(current_shop_arrow + 1);
    if (next < 0) {
        continuing_arrow_chain_ = true;
        StartShopArrows();
        continuing_arrow_chain_ = false;
    } else {
        current_shop_arrow = next;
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
