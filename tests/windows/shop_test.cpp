#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ranking_scene.h"
#include "state/ad_control.h"
#include "windows/shop_arrow_anim.h"

namespace tw {
namespace {

struct ShopTest : RankingScene {
    void OpenShop() {
        window->SetSubWindows(10);
        window->ActivateWindow();
        Seconds(1.5f);
    }
    // The arrows away from their places now.
    int ArrowsOut() const {
        int out = 0;
        for (auto [arrow, x] : home) {
            if (arrow->localPosition.x != x) ++out;
        }
        return out;
    }
    std::map<SceneObject*, float> home;  // the arrows' places as built
};

TEST_F(ShopTest, BadgeFollowsTheStock) {
    const std::pair<int32_t, bool> cases[] = {{0, true}, {1, false}};
    for (auto [count, empty] : cases) {
        SCOPED_TRACE(count);
        player->suit_change_count = count;
        OpenShop();
        EXPECT_EQ(window->textSuitChangesCount->text, std::to_string(count));
        EXPECT_EQ(window->getMoreSuitChangesCountBackground->sprite,
                  empty ? Main_References::control->buttonborderlessRed
                        : Main_References::control->buttonBorderlessYellow);
        EXPECT_EQ(window->getMoreSuitChangesFace1->object().activeSelf(), empty);
        EXPECT_EQ(window->getMoreSuitChangesFace2->object().activeSelf(), empty);
        window->ButtonClose();
        Seconds(1.5f);
    }
}

TEST_F(ShopTest, TheVideoOfferSaysItsNumberAndTheArrowsAreTheHubsArrow) {
    for (int32_t free : {2, 7}) {
        SCOPED_TRACE(free);
        player->gameData.suit_change_free = free;
        player->AddSuitChange(1);  // the header's count update refreshes the page
        OpenShop();
        ASSERT_NE(window->textVideoReward, nullptr);
        EXPECT_EQ(window->textVideoReward->text,
                  std::to_string(free) + " free suit changes for each video");
        window->ButtonClose();
        Seconds(1.5f);
    }
    int arrows = 0;
    for (size_t i = 0; i < SubWindow(10).childCount(); ++i) {
        const SceneObject* o = SubWindow(10).child(i);
        if (o->name != "ShopArrow") continue;
        ++arrows;
        EXPECT_EQ(o->GetComponent<Image>()->sprite, Main_References::control->arrowRight);
    }
    EXPECT_EQ(arrows, 2);
}

TEST_F(ShopTest, TheAdvertButtonExplainsItselfOnceThenPlaysTheVideo) {
    LogCapture log;
    OpenShop();
    Tap(CentreOf(SubWindow(10), "ButtonAdvert"));
    Seconds(1.5f);
    EXPECT_EQ(window->current_help_window, 54);
    EXPECT_EQ(scene.settings().GetInt("AdButtonInfo", 0), 1);
    EXPECT_FALSE(log.Contains("AdIsReady"));
    window->ButtonClose();
    Seconds(1.5f);
    OpenShop();
    Tap(CentreOf(SubWindow(10), "ButtonAdvert"));
    // The rewarded video is asked for; this scene has no advert service, so none is ready.
    EXPECT_TRUE(log.Contains("AdIsReady: False"));
}

TEST_F(ShopTest, OneArrowMovesAtATimeUntilThePageLeaves) {
    for (size_t i = 0; i < SubWindow(10).childCount(); ++i) {
        SceneObject* o = SubWindow(10).child(i);
        if (o->name == "ShopArrow") home[o] = o->localPosition.x;
    }
    ASSERT_EQ(home.size(), 2u);
    for (int round = 0; round < 2; ++round) {  // a second showing takes over cleanly
        OpenShop();
        int moving = 0;
        for (int i = 0; i < 300; ++i) {
            Tick();
            EXPECT_LE(ArrowsOut(), 1);
            if (ArrowsOut() == 1) ++moving;
        }
        EXPECT_GT(moving, 150);
        Tap(window->buttonClose->object().WorldPosition().xy());
        Seconds(1.5f);
        EXPECT_FALSE(window->shop_arrow_animation);
        EXPECT_EQ(ArrowsOut(), 0);
    }
}

TEST_F(ShopTest, TheSpinningSuitTurnsAndItsAngleWraps) {
    OpenShop();
    const SceneObject* suit = Find(SubWindow(10), "SpinningSuit");
    ASSERT_NE(suit, nullptr);
    const Rotate* rotate = suit->GetComponent<Rotate>();
    const float before = rotate->currentAngles().y;
    Seconds(1.0f);
    EXPECT_NEAR(std::fmod(rotate->currentAngles().y - before + 360.0f, 360.0f), 100.0f, 2.0f);
    Seconds(10.0f);
    EXPECT_LT(rotate->currentAngles().y, 360.0f);
}

TEST_F(ShopTest, TheInvitePanelFlashesAfterADayWithoutSharing) {
    player->friendsBox.push_back(std::make_shared<FriendData>());
    const Main_References& refs = *Main_References::control;
    for (bool sharedToday : {true, false}) {
        SCOPED_TRACE(sharedToday);
        player->last_shared_friends =
            UtcDateTime::Now() - TimeSpan::FromHours(sharedToday ? 2 : 30);
        window->ButtonFriends();
        Seconds(1.5f);
        int green = 0;
        for (int i = 0; i < 6 * 60; ++i) {
            Tick();
            if (window->friendInviteBackgroundImage->sprite == refs.sliderBackgroundGreen) ++green;
        }
        // 1 s of green in every 3 s.
        if (sharedToday) {
            EXPECT_EQ(green, 0);
        } else {
            EXPECT_NEAR(green, 120, 8);
        }
        window->ButtonClose();
        Seconds(1.5f);
        EXPECT_FALSE(window->friendInviteFlashing);
        EXPECT_EQ(window->friendInviteBackgroundImage->sprite, refs.sliderBackgroundGray);
    }
}

}  // namespace
}  // namespace tw
