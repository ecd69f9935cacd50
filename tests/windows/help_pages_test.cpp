#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../game/game_flow_scene.h"
#include "../support/social_session.h"
#include "main_window_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/main_references.h"
#include "windows/help/help_pages.h"

namespace tw {
namespace {

using HelpPagesTest = MainWindowFixture;

TEST_F(HelpPagesTest, PageSequencesFollowOneAnotherThroughTheWindow) {
    struct Case {
        int32_t first;
        std::vector<int32_t> pages;
    };
    const Case cases[] = {
        {1, {1, 2, 7, 13}},    {3, {3, 4}}, {5, {5, 8}}, {20, {20, 8}},
        {33, {33, 34, 7, 13}}, {4, {4}},    {13, {13}},  {8, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        window->WindowHelp(c.first);
        Settle();
        std::vector<int32_t> shown;
        while (window->window_is_active && shown.size() < 8) {
            shown.push_back(window->current_help_window);
            window->Clicked();
            Settle();
        }
        EXPECT_EQ(shown, c.pages);
        EXPECT_TRUE(Closed());
    }
}

using LoginDuringRulesTest = GameFlowTest;

TEST_F(LoginDuringRulesTest, TheLogInsAnswerComesBetweenAndTheRulesGoOnAfterIt) {
    GameFlowScene& g = Launch();
    test::SocialSession session;
    session.Set(g.scene, false);  // a log-in is set up, and the player is logged out
    for (const char* key : Engine::kOneTimeHelpKeys) g.scene.settings().SetInt(key, 1);
    ASSERT_TRUE(g.RunUntil([&] { return g.PageShown() == 33; }));
    g.Run(1.2f);
    const SceneObject* login =
        g.mainWindow->buttonLoginFacebookBackground->object().FindChild("ButtonLoginFacebook");
    ASSERT_NE(login, nullptr);
    g.Tap(*login);  // offline: the log-in answers with page 30
    std::vector<int32_t> shown;
    while (g.mainWindow->window_is_active && shown.size() < 8) {
        g.Run(1.2f);
        shown.push_back(g.PageShown());
        g.Tap(g.mainWindow->buttonOkHelp);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{30, 34, 7, 13}));
    // The deal goes on once the rules are read.
    EXPECT_TRUE(g.RunUntil([&] { return g.engine->deckList.size() < 52u; }, 5));
}

TEST_F(HelpPagesTest, TipPairsLeadOnAndReadByHowTheyWereEntered) {
    // Page 6 at the end of a game reads OK / More Tips; the pages the right button leads
    // to read Done / Next Tip; the chain ends on the tips menu.
    window->WindowHelp(6);
    Settle();
    EXPECT_EQ(window->textButtonTipsOk->text, "OK");
    EXPECT_EQ(window->textButtonTipsNext->text, "More Tips");
    std::vector<int32_t> chain{6};
    for (int i = 0; i < 6; ++i) {
        window->ButtonMoreTips();
        Settle();
        chain.push_back(window->current_help_window);
        if (window->buttonOkTips->activeSelf()) {
            EXPECT_EQ(window->textButtonTipsOk->text, "Done");
            EXPECT_EQ(window->textButtonTipsNext->text, "Next Tip");
        }
    }
    EXPECT_EQ(chain, (std::vector<int32_t>{6, 11, 29, 19, 47, 48, 49}));
    window->Clicked();
    Settle();
    EXPECT_TRUE(Shown(12));

    // Every page's right-button successor.
    const std::map<int32_t, int32_t> next = {{6, 11},  {9, 11},  {11, 29}, {29, 19},
                                             {19, 47}, {47, 48}, {48, 49}, {21, 22},
                                             {22, 23}, {40, 41}, {50, 41}};
    for (int32_t p = 1; p <= MainWindow::kHelpPageCount; ++p) {
        auto it = next.find(p);
        EXPECT_EQ(NextTip(p), it == next.end() ? 0 : it->second) << p;
    }
}

TEST_F(HelpPagesTest, PageColoursTitlesAndButtonsFollowThePageTable) {
    struct Case {
        int32_t page;
        const char* title;
        const char* okText;
        bool pair;
        bool single;
        const char* sound;
    };
    const Case cases[] = {
        {33, "Standard Deck", "OK", false, true, "m_DefaultWindowIn"},
        {17, "Log In!", "Later", false, true, "m_Error"},
        {28, "Success!", "OK", false, true, "m_AwardSilver"},
        {6, "Aww...", "OK", true, false, "m_DefaultWindowIn"},
        {16, "Get More!", "No Thanks", false, false, "m_DefaultWindowIn"},
        {32, "New Game", "OK", false, false, "m_DefaultWindowIn"},
        {41, "New Game", "OK", false, true, ""},  // in place: no sound; keeps the title before it
    };
    player->suit_change_count = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const size_t before = null->startedCount();
        window->WindowHelp(c.page);
        EXPECT_EQ(SoundSince(before), c.sound);
        Settle();
        EXPECT_EQ(window->bannerText->text, c.title);
        EXPECT_EQ(window->helpWindowOkButtonText->text, c.okText);
        EXPECT_EQ(window->buttonOkTips->activeSelf(), c.pair);
        EXPECT_EQ(window->buttonOkHelp->object().activeSelf(), c.single);
        if (c.page != 32) {  // 41 opens on a shown page 32, in place
            window->ButtonClose();
            Settle();
        }
    }
    window->ButtonClose();
    Settle();
    // Page 16 sounds the error only when no suit change is held.
    player->suit_change_count = 0;
    const size_t before = null->startedCount();
    window->WindowHelp(16);
    EXPECT_EQ(SoundSince(before), "m_Error");
}

TEST_F(HelpPagesTest, EveryPageShowsTheBannerAndButtonColoursOfThePageTable) {
    // Banner / OK button per page, 1 to 56: G green, Y yellow, R red, g gray; a kept banner
    // stays as sub-window 9 set it, green.
    const char* table =
        "GG GG GG GG GG YY GG GG YY RY YY YY GG GG GG Yg YY GG GG GY GG GG GG YY YY GG YY GG "
        "GG YY GG YY GG GG GG GG GG YY GG GG GG GG GG YY RY GG GG GG GG GG GG GG RY GY GG GG";
    const Main_References& refs = *Main_References::control;
    auto banner = [&](char c) {
        return c == 'R' ? refs.bannerRed : c == 'Y' ? refs.bannerYellow : refs.bannerGreen;
    };
    auto button = [&](char c) {
        return c == 'g' ? refs.buttonGray : c == 'Y' ? refs.buttonYellow : refs.buttonGreen;
    };
    ASSERT_NE(refs.bannerRed, refs.bannerGreen);
    ASSERT_NE(refs.buttonGray, refs.buttonYellow);
    Image& ok = *window->buttonOkHelp->object().GetComponent<Image>();
    Image& tipsOk = *window->buttonOkTips->child(0)->GetComponent<Image>();
    // Page after page in the shown window, as the window swaps them in place.
    for (int32_t p = 1; p <= MainWindow::kHelpPageCount; ++p) {
        SCOPED_TRACE(p);
        const char* colours = table + (p - 1) * 3;
        window->WindowHelp(p);
        EXPECT_EQ(window->bannerImage->sprite, banner(colours[0]));
        EXPECT_EQ(ok.sprite, button(colours[1]));
        EXPECT_EQ(tipsOk.sprite, button(colours[1]));
    }
}

// The buttons the player can press on the shown page: the page's own and the shared rows.
void ShownButtons(const SceneObject& o, std::vector<const SceneObject*>& out) {
    if (!o.activeInHierarchy()) return;
    for (size_t i = 0; i < o.componentCount(); ++i) {
        if (dynamic_cast<const Button*>(o.component(i)) != nullptr) out.push_back(&o);
    }
    for (size_t i = 0; i < o.childCount(); ++i) ShownButtons(*o.child(i), out);
}

TEST_F(HelpPagesTest, EveryButtonOfEveryPageAnswersATap) {
    for (int32_t p = 1; p <= MainWindow::kHelpPageCount; ++p) {
        for (size_t b = 0;; ++b) {
            window->WindowHelp(p);
            Settle();
            std::vector<const SceneObject*> buttons;
            ShownButtons(*window->subWindows[8], buttons);
            if (b == 0) {
                EXPECT_FALSE(buttons.empty()) << "page " << p << " has no button";
            }
            if (b >= buttons.size()) break;
            SCOPED_TRACE(::testing::Message() << "page " << p << ", " << buttons[b]->name);
            window->laterCalls.clear();
            Tap(*buttons[b]);
            // The page goes (or leads on). Page 16's "Get More" opens the shop, which is
            // still to be built; no other press may end in a stand-in.
            bool answered = false;
            for (int i = 0; i < 3 && !answered; ++i) {
                answered = window->m_Window1->isMoving() || !window->window_is_active ||
                           window->current_help_window != p ||
                           window->laterCalls == std::vector<std::string>{"ButtonShop"};
                scene.Tick(kDt);
            }
            EXPECT_TRUE(answered);
            Settle();
            if (window->window_is_active) {
                window->ButtonClose();
                Settle();
            }
            window->pending_popup_window.clear();
            ASSERT_TRUE(RunUntil([&] { return Closed(); }));
        }
    }
}

TEST_F(HelpPagesTest, RunTimeTextsOfThePages) {
    player->gameData.rating_gold = 12500;
    player->gameData.rating_bronze = 0;
    player->gameData.suit_change_free = 7;
    player->trophies_gold = 2;
    window->WindowHelp(8);
    EXPECT_EQ(window->trophyValuesText[1]->text, "= 12,500");
    EXPECT_EQ(window->trophyValuesText[3]->text, "= 0");
    window->WindowHelp(31);
    EXPECT_EQ(window->textAdRewardMessage->text, "You just earned 7 suit changes!");
    engine->deckList.clear();  // the deck dealt out, the suit change unused
    window->WindowHelp(32);
    EXPECT_EQ(window->textNewGameWindow->text,
              "You have not used your suit change yet! Are you sure you want to start a new "
              "game?");
    Settle();  // the close button takes presses once the window is in
    window->ButtonClose();
    Settle();
    window->WindowHelp(39);  // filled as it moves in; the hint arrow points at the rating
    Settle();
    EXPECT_EQ(window->textRatingHelp39->text, "25,000");
}

TEST_F(HelpPagesTest, IllustrationsRestoreWhenTheWindowCloses) {
    window->WindowHelp(48);
    std::vector<Vec3> home;
    for (SceneObject* o : window->window48Pile1) home.push_back(o->localPosition);
    Settle();
    Seconds(1.3f);  // part way through the second hop
    EXPECT_NE(window->window48Pile1[0]->localPosition, home[0]);
    window->ButtonClose();
    scene.Tick(kDt);
    for (size_t i = 0; i < home.size(); ++i) {
        EXPECT_EQ(window->window48Pile1[i]->localPosition, home[i]);
        EXPECT_TRUE(window->window48Pile1[i]->activeSelf());
    }
    EXPECT_FALSE(window->imageCheckMark48->object().activeSelf());

    Settle();
    window->WindowHelp(13);
    const Vec3 cardStart = window->window13CardRect->localPosition;
    Settle();
    window->ButtonClose();
    scene.Tick(kDt);
    EXPECT_EQ(window->window13CardRect->localPosition, cardStart);
}

TEST_F(HelpPagesTest, Page49AlwaysShowsOneRankInTwoSuits) {
    window->WindowHelp(49);
    Settle();
    const auto& faces = engine->cardSprites;  // the face set in use (colour assist on)
    auto index = [&](const Image* image) {
        return std::find(faces.begin(), faces.end(), image->sprite) - faces.begin();
    };
    for (int pass = 0; pass < 12; ++pass) {
        const auto a = index(window->window49Images[0]);
        const auto b = index(window->window49Images[1]);
        ASSERT_LT(a, 52);
        ASSERT_LT(b, 52);
        EXPECT_EQ(a % 13, b % 13);
        EXPECT_NE(a / 13, b / 13);
        Seconds(1.5f);
    }
}

}  // namespace
}  // namespace tw
