#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../platform/data/temp_folder.h"
#include "game/arrow_control.h"
#include "game/card_scroller_cell_view.h"
#include "game/card_scroller_controller.h"
#include "game/deal_card.h"
#include "game/engine.h"
#include "game/ghost_card.h"
#include "game/mouse_card.h"
#include "platform/anim/panel_animation_settings.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "scene/scene_parts.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "state/move_control.h"
#include "state/sound_controller.h"
#include "state/web_control.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"
#include "windows/trophy_anim.h"

namespace tw {

// Every component the engine's game flow talks to, in one headless scene with a seeded
// deck and a fixed frame time. The player state saves into `folder`.
struct GameFlowScene {
    static constexpr float kFrame = 1.0f / 60.0f;

    Scene scene;
    ArtBook art{false};
    Main_References* refs;
    HeaderFooter* header;
    FacebookS* social;
    AdControl* ads;
    WebControl* web;
    GameControl* gc;
    MainWindow* mainWindow;
    CardScrollerController* board;
    CardScrollerCellView* rowView;
    DealCard* deal;
    MouseCard* mouse;
    GhostCard* ghost;
    ArrowControl* arrow;
    InternetRetry* retry;
    TrophyAnim* trophy;
    Engine* engine;

    GameFlowScene(const std::filesystem::path& folder, uint64_t seed) {
        scene.random().Seed(seed);
        refs = &scene.CreateObject("References").AddComponent<Main_References>();
        // The game's panels run at speed 4.
        refs->object().AddComponent<PanelAnimationSettings>().panelSpeed = 4;
        header = &scene.CreateObject("HeaderFooter").AddComponent<HeaderFooter>();
        social = &scene.CreateObject("FacebookS").AddComponent<FacebookS>();
        ads = &scene.CreateObject("AdControl").AddComponent<AdControl>();
        web = &scene.CreateObject("WebControl").AddComponent<WebControl>();
        gc = &scene.CreateObject("GameControl").AddComponent<GameControl>();
        gc->dataFolder = folder;
        scene.CreateObject("SoundController").AddComponent<SoundController>();
        scene.CreateObject("MoveControl").AddComponent<MoveControl>();
        mainWindow = &MakeMainWindow(scene, art, nullptr);
        SceneObject& boardObject = scene.CreateObject("Board");
        board = &boardObject.AddComponent<CardScrollerController>();
        rowView = &scene.CreateObject("Row", &boardObject).AddComponent<CardScrollerCellView>();
        deal = &scene.CreateObject("DealCard").AddComponent<DealCard>();
        mouse = &scene.CreateObject("MouseCard").AddComponent<MouseCard>();
        ghost = &scene.CreateObject("GhostCard").AddComponent<GhostCard>();
        arrow = &scene.CreateObject("ArrowControl").AddComponent<ArrowControl>();
        retry = &scene.CreateObject("InternetRetry").AddComponent<InternetRetry>();
        trophy = &scene.CreateObject("TrophyAnim").AddComponent<TrophyAnim>();
        engine = &scene.CreateObject("Engine").AddComponent<Engine>();
        refs->mouseCardScript = mouse;
        refs->arrowControlScript = arrow;
        refs->trophyAnimScript = trophy;
        engine->trophyAnim = trophy;
    }

    void Frame() { scene.Tick(kFrame); }
    // How many times the main window passed a call on to a page not built yet.
    int Later(const std::string& call) const {
        return static_cast<int>(
            std::count(mainWindow->laterCalls.begin(), mainWindow->laterCalls.end(), call));
    }
    // Closes the main window the way the player does, page after page; false when it is
    // still open after a few tries.
    bool CloseWindow() {
        for (int i = 0; i < 12 && mainWindow->window_is_active; ++i) {
            mainWindow->Clicked();
            Run(0.7f);
        }
        return !mainWindow->window_is_active;
    }
    // The help page the main window shows, or 0.
    int32_t PageShown() const {
        return mainWindow->window_is_active && mainWindow->current_window == 9
                   ? mainWindow->current_help_window
                   : 0;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    // Steps frames until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 120) {
        for (float t = 0; t < maxSeconds; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // The player's turn: taps are taken and no move or deal is under way.
    bool Idle() const {
        return engine->can_click && !engine->cardsMoving && engine->selectedCard == nullptr;
    }
    bool WaitIdle() {
        return RunUntil([&] { return Idle(); });
    }
    // From launch to the player's first turn, the rules page taken as already shown.
    bool StartFirstGame() {
        // The one-time pages count as shown, so no window interrupts the game; tests of
        // those pages clear the keys they need.
        for (const char* key : {"IntroRules", "Help14", "Help15", "Help17", "Help26", "Help37",
                                "Help39", "Help55", "Help56"}) {
            scene.settings().SetInt(key, 1);
        }
        return RunUntil([&] { return engine->game_started && Idle(); });
    }

    // Moves the pile at `from` onto the pile at `to`, as a drop on a legal target does.
    void Move(size_t from, size_t to) {
        engine->selectedCard = engine->cardsList.at(from);
        engine->targetCard = engine->cardsList.at(to);
        engine->move_success = true;
        engine->StartRoutine(engine->ConfirmPlay());
    }
    // The first legal move, rightmost pile first; false when there is none.
    bool MoveFirst() {
        if (engine->cardsCanMoveList.empty()) return false;
        const CardRef& mover = engine->cardsCanMoveList.front();
        Move(static_cast<size_t>(mover->position),
             static_cast<size_t>(mover->legalTargets.front()->position));
        return true;
    }

    static CardRef Card(int32_t rank, int32_t suit) {
        auto c = std::make_shared<PlayingCard>();
        c->rank = rank;
        c->suit = suit;
        return c;
    }
    static CardList Cards(const std::vector<std::pair<int32_t, int32_t>>& cards) {
        CardList list;
        for (auto [rank, suit] : cards) list.push_back(Card(rank, suit));
        return list;
    }
    // Replaces the running game's position: the row of piles and the deck (dealt from its
    // end), with the board rows to show them; then scans for moves.
    void Lay(const std::vector<std::pair<int32_t, int32_t>>& row,
             const std::vector<std::pair<int32_t, int32_t>>& deck = {}) {
        engine->cardsList = Cards(row);
        engine->deckList = Cards(deck);
        engine->deck_count = static_cast<int32_t>(engine->deckList.size());
        engine->RenumberPositions();
        board->SetData();
        while (board->_data.size() * 3 < engine->cardsList.size()) board->AddCellView();
        engine->FindLegalMoves();
        engine->UpdateCellViews(0);
    }
    // The suit change as the suit window makes it: the card gets the suit, the change is
    // counted and the top row kept.
    void ChangeSuit(size_t pile, int32_t suit) {
        engine->changing_suit = true;
        engine->RefreshBeforeSuitChange();
        CardRef card = engine->cardsList.at(pile);
        card->suit = suit;
        card->suitChanged = true;
        engine->center_number = static_cast<float>(card->rowNumber);
        engine->already_changed = true;
        gc->suit_change_count -= 1;
        engine->BuildTopRowList();
        gc->Save(false);
        engine->RefreshAfterSuitChange();
    }
};

struct GameFlowTest : ::testing::Test {
    GameFlowTest() { Log::SetEchoToStderr(false); }
    ~GameFlowTest() override { Log::SetEchoToStderr(true); }

    GameFlowScene& Launch(uint64_t seed = 7) {
        game.reset();
        game = std::make_unique<GameFlowScene>(folder.path(), seed);
        return *game;
    }

    testing::TempFolder folder;
    LogCapture log;
    std::unique_ptr<GameFlowScene> game;
};

}  // namespace tw
