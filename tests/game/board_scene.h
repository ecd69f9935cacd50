#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../platform/data/temp_folder.h"
#include "../support/fake_http_client.h"
#include "game/card_scroller_cell_view.h"
#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "game/mouse_card.h"
#include "game/mouse_detect.h"
#include "platform/app/config.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/list/list_view.h"
#include "scene/scene_builder.h"
#include "state/main_references.h"

namespace tw {

// The program's whole scene, headless, driven by injected pointer events at a fixed
// frame time, with the game started and dealt to its first rest.
struct BoardScene : ::testing::Test {
    static constexpr float kDt = 1.0f / 60.0f;

    testing::TempFolder folder;
    // The game server: requests wait here until a test answers them.
    test::FakeHttpClient http;
    Config config;
    Scene scene;
    PointerInput input{scene};
    ArtBook art;
    Engine* engine = nullptr;
    ListView* list = nullptr;
    CardScrollerController* board = nullptr;
    MouseCard* mouseCard = nullptr;

    explicit BoardScene(uint64_t seed = 11, bool pixels = false) : art(pixels) {
        Log::SetEchoToStderr(false);
        scene.random().Seed(seed);
        std::string unused;
        config.Assign("server_url=http://127.0.0.1:9/", unused);
        config.Assign("request_salt=test-salt-1234", unused);
        SceneBuilder builder(scene, art,
                             SceneServices{nullptr, &input, folder.path(), &http, &config});
        builder.Build();
        // The rules page and the one-time help pages count as shown, so no window holds
        // the first deal or covers the board.
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        engine = Engine::main;
        list = engine->scrollRect;
        board = scene.FindComponent<CardScrollerController>(true);
        mouseCard = Main_References::control->mouseCardScript;
    }
    ~BoardScene() override { Log::SetEchoToStderr(true); }

    // How many requests of a kind were sent to the game server.
    size_t Requests(const std::string& kind) const {
        size_t n = 0;
        for (const HttpRequest& r : http.sent) {
            for (const HttpField& h : r.headers) n += h.name == kind ? 1 : 0;
        }
        return n;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(kDt);
    }
    // The player may act: a game runs, nothing is held, dealt or sliding.
    bool AtRest() const {
        return engine->game_started && engine->can_click && !engine->pointer_down &&
               !engine->selectedCard && !engine->cardsMoving && list->scrollingEnabled;
    }
    // Steps until the board has been at rest for two frames; false after a minute.
    bool Settle(const std::function<void()>& eachFrame = {}) {
        int rest = 0;
        for (int i = 0; i < 3600; ++i) {
            Tick();
            if (eachFrame) eachFrame();
            rest = AtRest() ? rest + 1 : 0;
            if (rest >= 2) return true;
        }
        return false;
    }
    // The slot showing a pile now, or none.
    static MouseDetect* SlotOf(const CardRef& pile) {
        MouseDetect* slot = pile ? pile->mouseDetect : nullptr;
        if (slot == nullptr || slot->card != pile || !slot->cellViewScript->inUse) return nullptr;
        return slot;
    }
    // The slot's centre on the canvas, when it lies inside the board's view.
    bool Visible(const CardRef& pile, Vec2& at) const {
        MouseDetect* slot = SlotOf(pile);
        if (slot == nullptr) return false;
        at = slot->object().WorldPosition().xy();
        const Vec3 c = list->object().WorldPosition();
        const float half = list->object().size.y / 2;
        return at.y < c.y + half - 40 && at.y > c.y - half + 40;
    }
    // Press, drag in a few steps and release, a frame per event.
    void Drag(Vec2 from, Vec2 to) {
        input.Press(from);
        Tick();
        for (int k = 1; k <= 4; ++k) {
            input.Move(from + (to - from) * (static_cast<float>(k) / 4));
            Tick();
        }
        input.Release(to);
        Tick();
    }
    void Tap(Vec2 at) {
        input.Press(at);
        Tick();
        input.Release(at);
        Tick();
    }
    // The row after moving the pile at `from` onto the pile at `to`, the model's way.
    CardList Moved(int from, int to) const {
        CardList row = engine->cardsList;
        row[static_cast<size_t>(to)] = row[static_cast<size_t>(from)];
        row.erase(row.begin() + from);
        return row;
    }
    // Whether the row begins with the expected piles (dealing may have added more).
    bool StartsWith(const CardList& expected) const {
        const CardList& row = engine->cardsList;
        return row.size() >= expected.size() &&
               std::equal(expected.begin(), expected.end(), row.begin());
    }
    // Replaces the row of piles by cards given as (rank, suit) and redraws the board, as
    // though the game had dealt them; the deck keeps its cards.
    void SetRow(const std::vector<std::pair<int32_t, int32_t>>& piles) {
        engine->cardsList.clear();
        for (auto [rank, suit] : piles) {
            auto card = std::make_shared<PlayingCard>();
            card->rank = rank;
            card->suit = suit;
            card->spriteIndex = (suit - 1) * 13 + rank - 1;
            card->sprite = engine->cardSprites[static_cast<size_t>(card->spriteIndex)];
            engine->cardsList.push_back(card);
        }
        engine->RenumberPositions();
        board->SetData();
        while (board->_data.size() * 3 < engine->cardsList.size()) board->AddCellView();
        engine->FindLegalMoves();
        engine->UpdateCellViews(0);
        Tick();
    }
};

}  // namespace tw
