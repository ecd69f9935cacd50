#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/list/list_view.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {

// A scene holding the engine and the components it calls, started by one frame.
struct EngineFixture : ::testing::Test {
    Scene scene;
    Main_References* refs = nullptr;
    GameControl* gameControl = nullptr;
    MainWindow* mainWindow = nullptr;
    CardScrollerController* board = nullptr;
    ListView* list = nullptr;  // the board's list, 100 high: shorter than one row
    Engine* engine = nullptr;

    EngineFixture() {
        Log::SetEchoToStderr(false);
        scene.random().Seed(20240601);
        refs = &scene.CreateObject("References").AddComponent<Main_References>();
        gameControl = &scene.CreateObject("GameControl").AddComponent<GameControl>();
        mainWindow = &scene.CreateObject("MainWindow").AddComponent<MainWindow>();
        SceneObject& boardObject = scene.CreateObject("Board");
        boardObject.size = {540, 100};
        list = &boardObject.AddComponent<ListView>();
        board = &boardObject.AddComponent<CardScrollerController>();
        board->myScroller = list;
        engine = &scene.CreateObject("Engine").AddComponent<Engine>();
        scene.Tick(1.0f / 60.0f);
    }
    ~EngineFixture() override { Log::SetEchoToStderr(true); }

    static CardRef Card(int32_t rank, int32_t suit) {
        auto c = std::make_shared<PlayingCard>();
        c->rank = rank;
        c->suit = suit;
        return c;
    }
    // Lays out a row of piles given as (rank, suit) pairs, numbered left to right.
    void SetRow(const std::vector<std::pair<int32_t, int32_t>>& piles) {
        engine->cardsList.clear();
        for (auto [rank, suit] : piles) engine->cardsList.push_back(Card(rank, suit));
        engine->RenumberPositions();
    }
    // Where the board's list was last reloaded: 0 its start, 1 its end.
    float ShownAt() const {
        return list->maxScroll() > 0 ? list->scrollPosition() / list->maxScroll() : 0;
    }
    // A board of this many rows, as the dealing loop would have made it.
    void SetRows(int rows) {
        board->SetData();
        for (int i = 1; i < rows; ++i) board->AddCellView();
    }
};

}  // namespace tw
