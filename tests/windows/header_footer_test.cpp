#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../game/game_flow_scene.h"
#include "../support/social_session.h"
#include "game/arrow_control.h"
#include "platform/anim/panel_animator.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace tw {
namespace {

// The scene with its social stand-in logged in or out as a kept session.
struct HeaderTest : GameFlowTest {
    test::SocialSession session;
    void LogIn(bool on) { session.Set(game->scene, on); }
};

TEST_F(HeaderTest, TheChosenViewShowsItsCountsAndRatingWithGroupSeparators) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    struct Case {
        const char* name;
        int32_t diamond, gold, silver, bronze;
        const char* rating;
    };
    const Case cases[] = {
        {"nothing yet", 0, 0, 0, 0, "0"},
        {"one gold", 0, 1, 0, 0, "1,500"},
        {"a mix", 2, 1, 3, 4, "12,800"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        g.gc->trophies_diamond = tc.diamond;
        g.gc->trophies_gold = tc.gold;
        g.gc->trophies_silver = tc.silver;
        g.gc->trophies_bronze = tc.bronze;
        g.gc->trophies_gold_current = 7;  // another view's count stays out of sight
        bar.UpdateHeaderInfo();
        EXPECT_EQ(bar.ratingText->text, tc.rating);
        EXPECT_EQ(bar.textTrophiesDiamond->text, std::to_string(tc.diamond));
        EXPECT_EQ(bar.textTrophiesGold->text, std::to_string(tc.gold));
        EXPECT_EQ(bar.textTrophiesSilver->text, std::to_string(tc.silver));
        EXPECT_EQ(bar.textTrophiesBronze->text, std::to_string(tc.bronze));
        EXPECT_EQ(bar.backgroundButtonAllTime->sprite, bar.buttonActive);
        EXPECT_EQ(bar.backgroundButtonCurrent->sprite, bar.buttonInactive);
        EXPECT_EQ(bar.headerImage->sprite, g.refs->levelFrameDefault);
        EXPECT_EQ(bar.footerImage->sprite, g.refs->levelFrameDefault);
    }
}

TEST_F(HeaderTest, TheSeasonCaptionReadsCurrentUntilTheServerTimeArrives) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    EXPECT_EQ(g.header->textButtonCurrent->text, "Current");
    g.gc->gameData.rating_version = 4;
    g.gc->first_time_server_fetch = true;
    g.header->UpdateHeaderInfo();
    EXPECT_EQ(g.header->textButtonCurrent->text, "Season 4");
}

TEST_F(HeaderTest, TheStoredViewNeedsALoginAndActiveSeasonsAndOnlyTwoViewsExist) {
    struct Case {
        const char* name;
        int32_t stored;
        bool loggedIn, seasons;
        int32_t view;
    };
    const Case cases[] = {
        {"season view, logged out", 1, false, true, 0},
        {"season view, seasons off", 1, true, false, 0},
        {"season view allowed", 1, true, true, 1},
        {"no such view", 7, true, true, 0},
        {"no such view below", -1, true, true, 0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = Launch();
        ASSERT_TRUE(g.StartFirstGame());
        g.scene.settings().SetInt("MedalStats", tc.stored);
        LogIn(tc.loggedIn);
        g.gc->gameData.seasonal_active = tc.seasons;
        g.header->InitMedalStats();
        EXPECT_EQ(g.header->medalStats, tc.view);
        EXPECT_EQ(g.scene.settings().GetInt("MedalStats"), tc.stored);  // not rewritten
        EXPECT_EQ(g.header->headerImage->sprite,
                  tc.view == 1 ? g.refs->levelFrameCurrent : g.refs->levelFrameDefault);
    }
}

TEST_F(HeaderTest, TheSeasonButtonFlipsTheHeaderAndTheTextsChangeOnceAtItsMidpoint) {
    GameFlowScene& g = Launch(7);
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    LogIn(true);
    g.gc->gameData.seasonal_active = true;
    g.gc->trophies_gold = 2;
    g.gc->trophies_gold_current = 1;
    bar.UpdateHeaderInfo();
    ASSERT_EQ(bar.ratingText->text, "3,000");
    const int clicks = g.Played("m_MoveFinish");

    g.Tap(bar.backgroundButtonCurrent);
    EXPECT_EQ(g.Played("m_MoveFinish"), clicks + 1);
    EXPECT_TRUE(bar.headerAnimating());
    EXPECT_EQ(g.scene.settings().GetInt("MedalStats"), 1);
    // While the flip runs both buttons look unchosen, and presses do nothing, silently.
    EXPECT_EQ(bar.backgroundButtonCurrent->sprite, bar.buttonInactive);
    EXPECT_EQ(bar.backgroundButtonAllTime->sprite, bar.buttonInactive);
    g.Tap(bar.backgroundButtonAllTime);
    EXPECT_EQ(g.Played("m_MoveFinish"), clicks + 1);
    EXPECT_EQ(bar.medalStats, 1);

    std::vector<std::string> ratings{bar.ratingText->text};
    float angleAtChange = -1, maxAngle = 0;
    bool iconsHidden = false;
    for (int i = 0; i < 60 && bar.headerAnimating(); ++i) {
        const float before = bar.MedalStatsAngle(0);
        g.Frame();
        maxAngle = std::max(maxAngle, bar.MedalStatsAngle(0));
        iconsHidden = iconsHidden || !bar.medalIcons[0]->activeSelf();
        if (bar.ratingText->text != ratings.back()) {
            ratings.push_back(bar.ratingText->text);
            angleAtChange = before;
        }
    }
    EXPECT_FALSE(bar.headerAnimating());
    EXPECT_EQ(ratings, (std::vector<std::string>{"3,000", "1,500"}));  // once
    EXPECT_NEAR(angleAtChange, 180, 12);  // the backgrounds showed their back
    EXPECT_NEAR(maxAngle, 180, 12);
    EXPECT_TRUE(iconsHidden);
    for (size_t i = 0; i < bar.medalStatsBackgrounds.size(); ++i) {
        EXPECT_EQ(bar.MedalStatsAngle(i), 0);
        EXPECT_EQ(bar.medalStatsBackgrounds[i]->localScale.y, 1);
    }
    for (SceneObject* icon : bar.medalIcons) EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(bar.textTrophiesGold->text, "1");
    EXPECT_EQ(bar.backgroundButtonCurrent->sprite, bar.buttonActive);
    EXPECT_EQ(bar.headerImage->sprite, g.refs->levelFrameCurrent);

    // The view already shown: the sound, and nothing else.
    g.Tap(bar.backgroundButtonCurrent);
    EXPECT_EQ(g.Played("m_MoveFinish"), clicks + 2);
    EXPECT_FALSE(bar.headerAnimating());
    // Back to all time.
    g.Tap(bar.backgroundButtonAllTime);
    ASSERT_TRUE(g.RunUntil([&] { return !bar.headerAnimating(); }, 2));
    EXPECT_EQ(bar.medalStats, 0);
    EXPECT_EQ(bar.ratingText->text, "3,000");
    EXPECT_EQ(g.scene.settings().GetInt("MedalStats"), 0);
}

TEST_F(HeaderTest, TheSeasonButtonAsksForALoginAndIgnoresPressesWhileTapsAreOff) {
    GameFlowScene& g = Launch(7);
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    g.gc->gameData.seasonal_active = true;
    LogIn(false);  // a log-in is set up, and the player is logged out
    const int clicks = g.Played("m_MoveFinish");
    g.Tap(bar.backgroundButtonCurrent);
    EXPECT_EQ(g.PageShown(), 17);
    EXPECT_EQ(bar.medalStats, 0);
    EXPECT_FALSE(bar.headerAnimating());
    EXPECT_EQ(g.Played("m_MoveFinish"), clicks + 1);
    ASSERT_TRUE(g.CloseWindow());

    LogIn(true);
    g.gc->gameData.seasonal_active = false;
    const int before = g.Played("m_MoveFinish");
    g.Tap(bar.backgroundButtonCurrent);  // seasons off: the sound only
    EXPECT_EQ(g.Played("m_MoveFinish"), before + 1);
    EXPECT_EQ(bar.medalStats, 0);
    EXPECT_FALSE(bar.headerAnimating());
    EXPECT_EQ(g.PageShown(), 0);

    g.gc->gameData.seasonal_active = true;
    g.engine->can_click = false;
    g.Tap(bar.backgroundButtonCurrent);
    EXPECT_EQ(g.Played("m_MoveFinish"), before + 1);
    EXPECT_EQ(bar.medalStats, 0);
}

TEST_F(HeaderTest, TheMedalBoxesOpenTheDiamondPageAndTheTrophyValuesWhenTapsAreTaken) {
    GameFlowScene& g = Launch(7);
    g.scene.settings().SetInt("IntroRules", 1);
    for (const char* key : Engine::kOneTimeHelpKeys) g.scene.settings().SetInt(key, 1);
    // While the first game is dealt the board takes no taps, and neither do the boxes.
    ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && !g.engine->can_click; }));
    g.Tap(g.header->medalStatsBackgrounds[0]->GetComponent<Image>());
    EXPECT_EQ(g.PageShown(), 0);
    ASSERT_TRUE(g.WaitIdle());
    HeaderFooter& bar = *g.header;

    // The diamond box: page 5, then page 8 follows it.
    g.Tap(bar.medalStatsBackgrounds[0]->GetComponent<Image>());
    EXPECT_EQ(g.PageShown(), 5);
    g.Run(1);
    g.mainWindow->Clicked();
    ASSERT_TRUE(g.RunUntil([&] { return g.PageShown() == 8; }, 2));
    ASSERT_TRUE(g.CloseWindow());
    // The gold, silver and bronze boxes: the trophy values.
    for (size_t box = 1; box < 4; ++box) {
        SCOPED_TRACE(box);
        g.Run(0.3f);
        g.Tap(bar.medalStatsBackgrounds[box]->GetComponent<Image>());
        EXPECT_EQ(g.PageShown(), 8);
        ASSERT_TRUE(g.CloseWindow());
    }

    // During the header's flip the boxes turn and take no tap.
    LogIn(true);
    g.gc->gameData.seasonal_active = true;
    g.Run(0.3f);
    g.Tap(bar.backgroundButtonCurrent);
    ASSERT_TRUE(bar.headerAnimating());
    g.Tap(bar.medalStatsBackgrounds[1]->GetComponent<Image>());
    EXPECT_EQ(g.PageShown(), 0);
}

TEST_F(HeaderTest, TheComboTargetFlashesTheSliderOnceWithOneSound) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    ASSERT_EQ(g.gc->gameData.combo_count, 10);
    // Thirteen hearts: every pile can move onto its left neighbour, with moves to spare.
    std::vector<std::pair<int32_t, int32_t>> hearts;
    for (int32_t r = 1; r <= 13; ++r) hearts.push_back({r, 1});
    g.Lay(hearts, {{13, 2}, {13, 3}});
    bar.InitComboCountSlider();
    for (int move = 1; move <= 11; ++move) {
        SCOPED_TRACE(move);
        g.Move(1, 0);
        ASSERT_TRUE(g.WaitIdle());
        EXPECT_EQ(bar.handleText->text, std::to_string(move));
        EXPECT_EQ(bar.moveCountSlider->value(), std::min(move, 10));
        EXPECT_EQ(g.Played("m_ComboCountReached"), move >= 10 ? 1 : 0);
        EXPECT_EQ(bar.sliderFlashing, move >= 10);
        if (move < 10) {
            EXPECT_EQ(bar.sliderFill->sprite, g.refs->sliderFillYellow);
        }
    }
    // It flashes red and yellow, one flash at a time, until its flag is cleared; then it
    // turns grey within half a second and ends a frame later.
    std::set<const Sprite*> seen;
    for (int i = 0; i < 70; ++i) {
        g.Frame();
        seen.insert(bar.sliderFill->sprite.get());
    }
    EXPECT_EQ(seen, (std::set<const Sprite*>{g.refs->sliderFillRed.get(),
                                             g.refs->sliderFillYellow.get()}));
    bar.sliderFlashing = false;
    g.Run(0.5f);
    EXPECT_EQ(bar.sliderFill->sprite, g.refs->sliderFillGray);
    const size_t routines = bar.RunningRoutineCount();
    g.Run(0.1f);
    EXPECT_LE(bar.RunningRoutineCount(), routines);

    // Other colour numbers change nothing.
    for (int32_t colour : {0, 4}) {
        bar.UpdateSliderColor(colour);
        EXPECT_EQ(bar.sliderFill->sprite, g.refs->sliderFillGray);
    }
}

// Before the first deal the footer shows the play icon alone: the deck counter, which
// sits in the same place, comes with the first deck.
TEST_F(HeaderTest, ThePlayIconAndTheDeckCounterNeverShowTogether) {
    GameFlowScene& g = Launch(7);
    HeaderFooter& bar = *g.header;
    const auto together = [&] {
        return bar.iconPlay->object().activeInHierarchy() &&
               g.engine->drawCardText->object().activeInHierarchy();
    };
    g.Run(0.5f);
    EXPECT_TRUE(bar.iconPlay->object().activeInHierarchy());
    EXPECT_FALSE(together());
    ASSERT_TRUE(g.StartFirstGame());
    EXPECT_FALSE(together());
    EXPECT_TRUE(g.engine->drawCardText->object().activeInHierarchy());
    EXPECT_EQ(g.engine->drawCardText->text, std::to_string(g.engine->deck_count));
}

TEST_F(HeaderTest, AStuckGameShowsTheReplayIconTheCardBackAndTheUnlockedFlashingButton) {
    GameFlowScene& g = Launch(7);
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    EXPECT_FALSE(bar.iconPlay->object().activeSelf());  // cards are left
    EXPECT_TRUE(bar.locks_active);
    // One move; then the last two cards are dealt and open no move.
    g.Lay({{5, 1}, {5, 2}}, {{2, 2}, {9, 3}});
    bar.UpdateDrawCardImage();
    EXPECT_EQ(bar.drawCardImage->sprite, g.engine->deckList.back()->sprite);
    g.Move(1, 0);
    // After every deal the deck shows the card the next deal takes, face up.
    ASSERT_TRUE(g.RunUntil([&] {
        const SpriteRef expected =
            g.engine->deckList.empty() ? g.refs->cardBackSprite : g.engine->deckList.back()->sprite;
        EXPECT_EQ(bar.drawCardImage->sprite, expected);
        EXPECT_EQ(g.deal->dealCardImage->sprite, expected);
        // The deck shows what is left: a stack under the next card only while more are.
        EXPECT_EQ(bar.drawCardImage->object().activeInHierarchy(), !g.engine->deckList.empty());
        EXPECT_EQ(bar.deckStack->enabled, g.engine->deckList.size() > 1);
        return g.Idle() && g.engine->deckList.empty();
    }));
    EXPECT_EQ(bar.drawCardImage->sprite, g.refs->cardBackSprite);
    // Out of cards, the deck shows none: no stack, no card on it, no card back at rest.
    EXPECT_FALSE(bar.drawCardImage->object().activeInHierarchy());
    EXPECT_FALSE(bar.deckStack->enabled);
    EXPECT_FALSE(g.deal->dealCardImage->object().activeInHierarchy());

    // The slider keeps the run's last value and turns grey.
    EXPECT_EQ(bar.moveCountSlider->value(), 1);
    EXPECT_EQ(bar.handleText->text, "1");
    EXPECT_EQ(bar.sliderFill->sprite, g.refs->sliderFillGray);
    // The play icon takes the deck counter's place and spins; the locks open.
    EXPECT_TRUE(bar.iconPlay->object().activeSelf());
    EXPECT_EQ(bar.iconPlay->sprite, g.refs->iconReplay);
    EXPECT_FALSE(g.engine->drawCardText->object().activeSelf());
    EXPECT_FALSE(bar.locks_active);
    const float angle = bar.iconPlay->object().localRotation;
    std::set<const Sprite*> backgrounds;
    std::set<float> tints;
    for (int i = 0; i < 70; ++i) {
        g.Frame();
        backgrounds.insert(bar.suitChangeButtonBackground->sprite.get());
        tints.insert(bar.iconPlay->color.g);
    }
    EXPECT_NE(bar.iconPlay->object().localRotation, angle);
    EXPECT_TRUE(bar.iconLock1->isOut() && bar.iconLock2->isOut());
    EXPECT_EQ(backgrounds, (std::set<const Sprite*>{g.refs->sliderBackgroundGreen.get(),
                                                    g.refs->sliderBackgroundWhite.get()}));
    EXPECT_EQ(tints, (std::set<float>{bar.colorReplayFlash.g, bar.colorReplayIdle.g}));

    // The replay icon ends the stuck game (bronze: three piles) once its question is
    // confirmed, and the next game puts everything back.
    ASSERT_TRUE(g.CloseWindow());  // the first game's page 18
    ASSERT_TRUE(g.TapNewGame());
    ASSERT_TRUE(g.RunUntil([&] { return !g.engine->game_started; }, 3));  // graded
    ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && g.Idle(); }));
    g.Run(0.2f);
    EXPECT_FALSE(bar.iconPlay->object().activeSelf());
    EXPECT_FALSE(bar.replay_animation);
    EXPECT_EQ(bar.iconPlay->object().localRotation, 0);
    EXPECT_EQ(bar.iconPlay->color, bar.colorReplayIdle);
    EXPECT_EQ(bar.suitChangeButtonBackground->sprite, g.refs->sliderBackgroundWhite);
    EXPECT_TRUE(bar.locks_active);
    EXPECT_EQ(bar.moveCountSlider->value(), 0);
    EXPECT_TRUE(bar.buttonSuitChange->interactable);
    EXPECT_TRUE(g.engine->drawCardText->object().activeSelf());    // the count is back
    EXPECT_TRUE(bar.drawCardImage->object().activeInHierarchy());  // and the deck
    EXPECT_TRUE(bar.deckStack->enabled);
    EXPECT_TRUE(g.deal->dealCardImage->object().activeInHierarchy());
}

TEST_F(HeaderTest, ANewGameStartsTheMoveRunHandleAtZeroWithItsSlider) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> row, deck;
        int32_t from;  // the pile dragged onto its left neighbour
    };
    const Case cases[] = {
        // The deck then runs out with three piles: the replay icon ends it as a bronze.
        {"a stuck game, by the replay icon", {{5, 1}, {5, 2}}, {{2, 2}, {9, 3}}, 1},
        // A move is left and cards are in the deck: the menu's New Game abandons it.
        {"a game left, by the menu", {{5, 1}, {5, 2}, {5, 3}}, {{2, 2}, {9, 3}, {11, 4}}, 2},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = LaunchNewPlayer();
        ASSERT_TRUE(g.StartFirstGame());
        HeaderFooter& bar = *g.header;
        g.Lay(tc.row, tc.deck);
        g.Drag(static_cast<size_t>(tc.from), static_cast<size_t>(tc.from - 1));
        ASSERT_TRUE(g.WaitIdle());
        ASSERT_TRUE(g.RunUntil([&] { return g.Idle() && !g.engine->dealing; }, 10));
        ASSERT_EQ(bar.handleText->text, "1");
        ASSERT_TRUE(g.CloseWindow());  // the first game's page 18, if it came
        ASSERT_TRUE(g.TapNewGame());
        // The next game is dealt to the player's first turn.
        ASSERT_TRUE(g.RunUntil([&] {
            const Engine& e = *g.engine;
            return e.game_started && g.Idle() && e.cardsList.size() + e.deckList.size() == 52u;
        }));
        EXPECT_EQ(bar.moveCountSlider->value(), 0);
        EXPECT_EQ(bar.handleText->text, "0");
    }
}

TEST_F(HeaderTest, TheLocksPlayTheirSoundBothWays) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    const int before = g.Played("m_Unlock");
    bar.ToggleSuitChangeLocks(0);
    g.Run(0.5f);
    EXPECT_FALSE(bar.locks_active);
    EXPECT_TRUE(bar.iconLock1->isOut() && bar.iconLock2->isOut());
    bar.ToggleSuitChangeLocks(1);
    g.Run(0.5f);
    EXPECT_TRUE(bar.locks_active);
    EXPECT_TRUE(bar.iconLock1->isIn() && bar.iconLock2->isIn());
    bar.ToggleSuitChangeLocks(2);  // anything but 1 unlocks
    EXPECT_FALSE(bar.locks_active);
    g.Frame();
    EXPECT_EQ(g.Played("m_Unlock"), before + 3);
}

TEST_F(HeaderTest, TheSuitChangeLookComesAndGoesWithTheMode) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    g.Lay({{5, 1}, {9, 2}, {3, 3}});  // stuck, the deck out
    g.engine->changing_suit = true;
    bar.UpdateForSuitChange();
    EXPECT_TRUE(bar.suitChangeHeader->activeSelf());
    EXPECT_EQ(bar.suitChangeHeaderText->text, "CHOOSE A CARD TO CHANGE");
    EXPECT_TRUE(bar.buttonSuitChangeCancel->object().activeSelf());
    EXPECT_TRUE(bar.buttonSuitChangeCancel->interactable);
    EXPECT_EQ(bar.headerImage->sprite, g.refs->levelFrameSuitChange);
    EXPECT_EQ(bar.footerImage->sprite, g.refs->levelFrameSuitChange);
    for (SceneObject* o : bar.objectsToDisableForSuitChange) EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(bar.iconPlay->object().activeSelf()) << "in the mode the icon is left alone";

    g.engine->changing_suit = false;
    g.engine->already_changed = true;
    bar.UpdateForSuitChange();
    EXPECT_FALSE(bar.suitChangeHeader->activeSelf());
    EXPECT_FALSE(bar.buttonSuitChangeCancel->object().activeSelf());
    EXPECT_EQ(bar.headerImage->sprite, g.refs->levelFrameDefault);
    for (SceneObject* o : bar.objectsToDisableForSuitChange) EXPECT_TRUE(o->activeSelf());
    EXPECT_TRUE(bar.iconPlay->object().activeSelf());
    EXPECT_FALSE(bar.buttonSuitChange->interactable);  // the change was used
}

TEST_F(HeaderTest, TheBadgeIsRedWithoutSuitChangesAndTheShopPageFollows) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    for (int32_t count : {0, 1, 12}) {
        g.gc->suit_change_count = count;
        bar.UpdateSuitChangeCountText();
        const SpriteRef badge =
            count < 1 ? g.refs->buttonborderlessRed : g.refs->buttonBorderlessYellow;
        EXPECT_EQ(bar.suitChangeCountText->text, std::to_string(count));
        EXPECT_EQ(bar.iconSuitChangeCount->sprite, badge);
        MainWindow& shop = *g.mainWindow;
        EXPECT_EQ(shop.textSuitChangesCount->text, std::to_string(count));
        EXPECT_EQ(shop.getMoreSuitChangesCountBackground->sprite, badge);
        // The page itself was refreshed: its faces show only when none is left.
        EXPECT_EQ(shop.getMoreSuitChangesFace1->object().activeSelf(), count < 1);
    }
}

TEST_F(HeaderTest, EachFlashRunsOnceAtATimeAndTheSpinAngleStaysWithinOneTurn) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    const size_t idle = bar.RunningRoutineCount();
    // Leaving and re-entering the suit-change mode within half a second: the flag is
    // cleared and the flash started again while the first one waits.
    bar.StartRoutine(bar.StartReplayIconFlashing());
    bar.StartRoutine(bar.StartSuitChangeButtonFlashing());
    g.Run(0.2f);
    bar.replay_icon_flashing = false;
    bar.suit_change_flashing = false;
    g.Frame();
    bar.StartRoutine(bar.StartReplayIconFlashing());
    bar.StartRoutine(bar.StartSuitChangeButtonFlashing());
    EXPECT_EQ(bar.RunningRoutineCount(), idle + 2);
    // One flasher keeps the half-second beat: the tint changes twice a second.
    int changes = 0;
    Color last = bar.iconPlay->color;
    for (int i = 0; i < 120; ++i) {
        g.Frame();
        if (!(bar.iconPlay->color == last)) ++changes;
        last = bar.iconPlay->color;
    }
    EXPECT_EQ(changes, 4);
    bar.replay_icon_flashing = false;
    bar.suit_change_flashing = false;
    g.Run(0.6f);
    EXPECT_EQ(bar.RunningRoutineCount(), idle);
    EXPECT_EQ(bar.iconPlay->color, bar.colorReplayIdle);
    EXPECT_EQ(bar.suitChangeButtonBackground->sprite, g.refs->sliderBackgroundWhite);

    // The spin's angle wraps at a full turn, however long it spins.
    bar.StartRoutine(bar.ReplaySpinAnimation());
    bar.StartRoutine(bar.ReplaySpinAnimation());
    EXPECT_EQ(bar.RunningRoutineCount(), idle + 1);
    bar.iconPlay->object().localRotation = 359.5f;
    float maxAngle = 0;
    for (int i = 0; i < 600; ++i) {
        g.Frame();
        maxAngle = std::max(maxAngle, bar.iconPlay->object().localRotation);
    }
    EXPECT_LT(maxAngle, 360);
    EXPECT_GE(bar.iconPlay->object().localRotation, 0);
    bar.replay_animation = false;
    g.Frame();
    g.Frame();
    EXPECT_EQ(bar.iconPlay->object().localRotation, 0);
}

TEST_F(HeaderTest, ThePointerArrowBobsUntilStoppedThenReturnsHomeAndMovesOut) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    bar.ActivateSuitChangeArrow();
    const Vec3 home = bar.suitChangeArrowHomePos;
    EXPECT_EQ(home.x, bar.buttonSuitChange->object().WorldPosition().x);
    bar.StartSuitChangeArrowAnimation();
    bar.StartSuitChangeArrowAnimation();  // one at a time
    float lowest = home.y;
    for (int i = 0; i < 30; ++i) {
        g.Frame();
        lowest = std::min(lowest, bar.suitChangeArrowRect->WorldPosition().y);
    }
    EXPECT_FLOAT_EQ(lowest, home.y - 50);
    bar.arrow_animation = false;  // seen only when the movement under way is done
    g.Run(0.8f);
    EXPECT_EQ(bar.suitChangeArrowRect->WorldPosition(), home);
    EXPECT_TRUE(bar.suitChangeArrow->isOut() ||
                bar.suitChangeArrow->state() == PanelAnimator::State::MovingOut);
}

TEST_F(HeaderTest, TheBatteryIconFollowsTheSetting) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    EXPECT_FALSE(bar.iconSaveBattery->object().activeSelf());
    bar.UpdateBatterySaveIcon(1);
    EXPECT_TRUE(bar.iconSaveBattery->object().activeSelf());
    Toggle& battery = *g.mainWindow->saveBatteryToggle;
    battery.SetIsOnWithoutNotify(true);
    bar.UpdateIconPlay();  // the switch is on: the icon stays
    EXPECT_TRUE(bar.iconSaveBattery->object().activeSelf());
    battery.SetIsOnWithoutNotify(false);
    bar.UpdateIconPlay();
    EXPECT_FALSE(bar.iconSaveBattery->object().activeSelf());
    bar.UpdateBatterySaveIcon(2);
    EXPECT_FALSE(bar.iconSaveBattery->object().activeSelf());
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Draws the header in its looks to PNG files in the build folder, for looking at: all
// time, the season view, the flip midway, the suit-change mode, offline, and a trophy
// in flight.
TEST_F(HeaderTest, ScreenshotsOfTheHeaderLooks) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    GameFlowScene& g = Launch(7, true);
    ASSERT_TRUE(g.StartFirstGame());
    HeaderFooter& bar = *g.header;
    const std::filesystem::path folder = std::filesystem::path(TARNWICK_BINARY).parent_path();
    auto shot = [&](const std::string& name) {
        const std::filesystem::path out = folder / ("header_" + name + ".png");
        EXPECT_TRUE(WriteScreenshot(g.scene, out.string())) << name;
    };
    g.gc->trophies_diamond = 3;
    g.gc->trophies_gold = 12;
    g.gc->trophies_silver = 40;
    g.gc->trophies_bronze = 125;
    g.gc->trophies_gold_current = 2;
    g.gc->trophies_bronze_current = 9;
    g.gc->first_time_server_fetch = true;
    g.gc->gameData.rating_version = 3;
    g.gc->gameData.seasonal_active = true;
    LogIn(true);
    bar.UpdateHeaderInfo();
    shot("all_time");
    g.Tap(bar.backgroundButtonCurrent);
    ASSERT_TRUE(g.RunUntil([&] { return bar.MedalStatsAngle(0) > 60; }, 1));
    shot("mid_flip");
    ASSERT_TRUE(g.RunUntil([&] { return !bar.headerAnimating(); }, 2));
    shot("season");

    g.social->internet_verified = false;
    bar.internet_timer_on = true;
    ASSERT_TRUE(g.RunUntil([&] { return bar.iconInternet->object().activeSelf(); }, 6));
    g.Lay({{5, 1}, {9, 2}, {3, 3}});
    g.engine->changing_suit = true;
    bar.UpdateForSuitChange();
    g.Frame();
    shot("suit_change");
    g.engine->changing_suit = false;
    bar.UpdateForSuitChange();
    g.Frame();
    shot("offline");

    LogIn(false);  // the finish waits for no server save
    g.Lay({{5, 1}, {5, 2}});
    g.Move(1, 0);
    const int32_t delivered = g.Deliveries();
    ASSERT_TRUE(g.RunUntil(
        [&] { return g.trophy->image->enabled && g.trophy->object().WorldPosition().y > 600; },
        30));
    shot("trophy_flight");
    ASSERT_TRUE(g.RunUntil([&] { return g.Deliveries() > delivered; }, 5));
    g.Run(0.2f);
    shot("trophy_arrived");
}

}  // namespace
}  // namespace tw
