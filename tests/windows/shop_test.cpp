/*
 * Checks the shop page, where suit changes are earned by watching a video or inviting friends,
 * along with the other pages that mention those offers. The fixture sets up both offers, and
 * single tests then change the player's data or take an offer away and open the page again. Moving
 * parts are checked by counting frames, and the page has to put them back when it closes. The last
 * test goes through every combination of the two offers and follows each one from the shop to the
 * help pages, the friends board and the trophy popup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/ads/local_advert_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ranking_scene.h"
#include "state/ad_control.h"
#include "windows/header_footer.h"
#include "windows/shop_arrow_anim.h"

namespace tw {
namespace {

struct ShopTest : RankingScene {
    // Both offers can be taken: adverts are set up (as advert_id sets up the stand-in) and
    // the invite has a link to share.
    ShopTest() {
        scene.FindComponent<LocalAdvertSdk>(true)->gameId = "game-7";
        player->gameData.share_url_friends = "https://tarnwick.example/invite";
    }
    // Chooses the page and then opens the window, without passing the menu. The wait covers the
    // opening, so that taps land on controls in their final places.
    void OpenShop() {
        window->SetSubWindows(10);
        window->ActivateWindow();
        Seconds(1.5f);
    }
    // The arrows away from their places now.
    int ArrowsOut() const {
        // The comparison is exact, so an arrow that comes to rest a fraction off its place still
        // counts as out. With home empty the result is 0.
        int out = 0;
        for (auto [arrow, x] : home) {
            if (arrow->localPosition.x != x) ++out;
        }
        return out;
    }
    std::map<SceneObject*, float> home;  // the arrows' places as built
};

TEST_F(ShopTest, BadgeFollowsTheStock) {
    // The count is written straight into the player, so opening the page has to bring the badge up
    // to date. An empty stock turns it red and shows both faces.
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
    // Two different numbers, so that a fixed text could not pass.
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
    // The first tap leads to help page 54 and records that in AdButtonInfo, without asking for a
    // video. Only the second tap, with the key set, goes on to the advert.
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
    // The places are noted before the page is first opened, while no arrow has moved yet.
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
        // Without this, arrows that never move would pass the check above. Of 300 frames, more
        // than half must show an arrow on its way.
        EXPECT_GT(moving, 150);
        Tap(window->buttonClose->object().WorldPosition().xy());
        Seconds(1.5f);
        // Leaving the page stops the animation and puts the arrows back exactly. Otherwise the
        // second round would start from shifted places.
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
    // Adding 360 before the remainder copes with a wrap in between: from 300 to 40 degrees gives
    // 40 - 300 + 360 = 100, and from 10 to 110 gives 460, which leaves 100 too.
    EXPECT_NEAR(std::fmod(rotate->currentAngles().y - before + 360.0f, 360.0f), 100.0f, 2.0f);
    // At about 100 degrees a second this is more than two full turns, so an angle that was not
    // wrapped would be far past 360.
    Seconds(10.0f);
    EXPECT_LT(rotate->currentAngles().y, 360.0f);
}

TEST_F(ShopTest, TheInvitePanelFlashesAfterADayWithoutSharing) {
    // With no friend in the box the button would lead to help page 25 and not to the board with
    // the invite panel.
    player->friendsBox.push_back(std::make_shared<FriendData>());
    const Main_References& refs = *Main_References::control;
    for (bool sharedToday : {true, false}) {
        SCOPED_TRACE(sharedToday);
        // 2 and 30 hours lie well to either side of a day, so the time the test itself takes does
        // not matter.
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
            // Six seconds hold two whole cycles wherever the count begins: 2 * 60 = 120 green
            // frames, with a few to spare for the edges.
            EXPECT_NEAR(green, 120, 8);
        }
        window->ButtonClose();
        Seconds(1.5f);
        // Closing must end the flashing and restore the gray, even when it comes during a green
        // second.
        EXPECT_FALSE(window->friendInviteFlashing);
        EXPECT_EQ(window->friendInviteBackgroundImage->sprite, refs.sliderBackgroundGray);
    }
}

// Every text under an object, one after another.
std::string TextsOf(const SceneObject& o) {
    // Walks the whole tree and does not ask whether an object is active, so a hidden text is found
    // as well. The space keeps the last word of one text apart from the first of the next.
    std::string all;
    if (const Text* t = o.GetComponent<Text>()) all += t->text + " ";
    for (size_t i = 0; i < o.childCount(); ++i) all += TextsOf(*o.child(i));
    return all;
}

// Gives a bool, so that one EXPECT_EQ against a case's flag checks both that a promise is there
// and that it is missing.
bool Says(const std::string& text, const char* piece) {
    return text.find(piece) != std::string::npos;
}

// Each way to more suit changes is offered only where it can be taken, and the rewards,
// the arrows and the promises follow what is offered: the video needs adverts set up, the
// invite a link to share.
TEST_F(ShopTest, OnlyOffersThatCanBeTakenShowWithTheirRewardsArrowsAndPromises) {
    struct Case {
        const char* what;
        bool adverts;
        bool share;
    };
    const Case cases[] = {
        {"nothing set up", false, false},
        {"adverts only", true, false},
        {"a link to share only", false, true},
        {"both", true, true},
    };
    LocalAdvertSdk& adverts = *scene.FindComponent<LocalAdvertSdk>(true);
    const Vec2 menu =
        Main_References::control->headerFooterScript->buttonMenu->object().WorldPosition().xy();
    // Also checks that the window has really closed, since each part below starts from the board.
    auto close = [&] {
        Tap(window->buttonClose->object().WorldPosition().xy());
        Seconds(1.5f);
        ASSERT_FALSE(window->window_is_active);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        adverts.gameId = c.adverts ? "game-7" : "";
        player->gameData.share_url_friends = c.share ? "https://tarnwick.example/invite" : "";
        // Cleared for each case, because an earlier case with adverts sets it, and the tap below
        // would then skip page 54.
        scene.settings().SetInt("AdButtonInfo", 0);

        // Menu, Suit Changes.
        Tap(menu);
        Seconds(1.2f);
        Tap(CentreOf(SubWindow(7), "ButtonShop"));
        Seconds(1.5f);
        ASSERT_EQ(window->current_window, 10);
        const SceneObject& video = *Find(SubWindow(10), "ButtonAdvert");
        EXPECT_EQ(video.GetComponent<Button>()->interactable, c.adverts);
        // A label with an alpha below 1 marks an offer that can't be taken, along with the button
        // that no longer reacts.
        EXPECT_EQ(video.GetComponentInChildren<Text>(true)->color.a < 1, !c.adverts);
        EXPECT_EQ(Says(window->textVideoReward->text, "free suit changes for each video"),
                  c.adverts);
        EXPECT_EQ(window->textSharePhrase->text, c.share ? "Share to earn 2 suit changes!" : "");
        // Only the arrows of the offers shown take turns.
        std::map<SceneObject*, float> shown;
        for (size_t i = 0; i < SubWindow(10).childCount(); ++i) {
            SceneObject* o = SubWindow(10).child(i);
            // The arrow of an offer that is withheld is inactive and so left out here.
            if (o->name == "ShopArrow" && o->activeInHierarchy()) shown[o] = o->localPosition.x;
        }
        EXPECT_EQ(shown.size(), static_cast<size_t>(c.adverts) + static_cast<size_t>(c.share));
        // A set, so an arrow that moves several times counts once. The sizes match only if every
        // arrow shown has had a turn within the 300 frames.
        std::set<SceneObject*> moved;
        for (int i = 0; i < 300; ++i) {
            Tick();
            for (auto [arrow, x] : shown) {
                if (arrow->localPosition.x != x) moved.insert(arrow);
            }
        }
        EXPECT_EQ(moved.size(), shown.size());
        // Watch A Video explains itself (page 54) only where a video can play.
        Tap(CentreOf(SubWindow(10), "ButtonAdvert"));
        Seconds(1.5f);
        EXPECT_EQ(window->current_window == 9 && window->current_help_window == 54, c.adverts);
        close();

        // Page 16, for a player without suit changes, tells only the ways that are offered.
        player->suit_change_count = 0;
        // With no suit change left, the header's button opens help page 16.
        Tap(Main_References::control->headerFooterScript->buttonSuitChange->object()
                .WorldPosition()
                .xy());
        Seconds(1.5f);
        ASSERT_EQ(window->current_help_window, 16);
        // Help pages are numbered from one and the list from zero, so page 16 is at 15.
        const std::string page16 = TextsOf(*window->helpSubWindows.at(15));
        EXPECT_EQ(Says(page16, "watching a short video"), c.adverts) << page16;
        EXPECT_EQ(Says(page16, "Each new friend gives"), c.share) << page16;
        close();

        // The friends board's invite panel, and page 25 when no friend plays.
        player->friendsBox = {std::make_shared<FriendData>()};
        Tap(menu);
        Seconds(1.2f);
        Tap(CentreOf(SubWindow(7), "ButtonFriends"));
        Seconds(1.5f);
        ASSERT_EQ(window->current_window, 3);
        EXPECT_EQ(window->friendInviteBackground->activeInHierarchy(), c.share);
        close();
        // The same menu button now leads to help page 25, since the box is empty.
        player->friendsBox.clear();
        Tap(menu);
        Seconds(1.2f);
        Tap(CentreOf(SubWindow(7), "ButtonFriends"));
        Seconds(1.5f);
        ASSERT_EQ(window->current_help_window, 25);
        EXPECT_EQ(Says(window->textNoFriends->text, "Each new friend who plays"), c.share);
        close();

        // The minor trophy's popup.
        window->PopupMinorTrophy(1);
        Seconds(1.5f);
        EXPECT_EQ(Says(window->minorTrophyText2->text, "Each new friend who plays"), c.share);
        close();
    }
}

}  // namespace
}  // namespace tw
