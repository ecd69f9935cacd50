#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../platform/data/temp_folder.h"
#include "../support/fake_http_client.h"
#include "game/arrow_control.h"
#include "game/card_scroller_controller.h"
#include "game/deal_card.h"
#include "game/engine.h"
#include "game/ghost_card.h"
#include "game/mouse_card.h"
#include "game/mouse_detect.h"
#include "platform/app/config.h"
#include "platform/art/art_book.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scene/scene_builder.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"
#include "windows/trophy_anim.h"

namespace tw {

// The program's whole scene, headless, with a seeded deck, a fixed frame time and a
// silent audio device that tells which sounds started. The player state saves into
// `folder`. Each frame the fixture notes what the board's components showed: the
// lifted card put away after a drop, the hint arrow coming in, the award sounds.
struct GameFlowScene {
    static constexpr float kFrame = 1.0f / 60.0f;

    Scene scene;
    PointerInput input{scene};
    ArtBook art;
    // The game server of these scenes: requests wait in `http` until a test answers them.
    test::FakeHttpClient http;
    Config config;
    NullAudioBackend* sound = nullptr;
    std::unique_ptr<AudioDevice> audio;
    Main_References* refs;
    HeaderFooter* header;
    FacebookS* social;
    AdControl* ads;
    WebControl* web;
    GameControl* gc;
    MainWindow* mainWindow;
    CardScrollerController* board;
    DealCard* deal;
    MouseCard* mouse;
    GhostCard* ghost;
    ArrowControl* arrow;
    InternetRetry* retry;
    TrophyAnim* trophy;
    Engine* engine;

    // Observed frame by frame.
    int32_t drops = 0;                // the lifted card put away: dropped, or back in its slot
    int32_t arrowActivations = 0;     // the hint arrow switched on
    int32_t trophyAppearances = 0;    // the finish's trophy came into view
    std::vector<int32_t> awards;      // the award sounds, by grade: 1 diamond ... 4 bronze
    std::vector<std::string> sounds;  // every sound started, in order

    // `settings` are "key=value" online settings over the defaults (the fake server's
    // address and a salt); `client` replaces the fake HTTP client. With `pixels` the art
    // is drawn, for screenshots; with `developer` the developer controls are shown, as the
    // program's --developer switch shows them.
    GameFlowScene(const std::filesystem::path& folder, uint64_t seed,
                  const std::vector<std::string>& settings = {}, HttpClient* client = nullptr,
                  bool pixels = false, bool developer = false)
        : art(pixels) {
        scene.random().Seed(seed);
        auto backend = std::make_unique<NullAudioBackend>([this] { return scene.time().time; });
        sound = backend.get();
        audio = std::make_unique<AudioDevice>(std::move(backend));
        std::string unused;
        config.Assign("server_url=http://127.0.0.1:9/", unused);
        config.Assign("request_salt=test-salt-1234", unused);
        for (const std::string& s : settings) config.Assign(s, unused);
        SceneServices services{audio.get(), &input, folder, client ? client : &http, &config};
        services.developer = developer;
        SceneBuilder(scene, art, services).Build();
        refs = Main_References::control;
        engine = Engine::main;
        header = scene.FindComponent<HeaderFooter>(true);
        social = scene.FindComponent<FacebookS>(true);
        ads = scene.FindComponent<AdControl>(true);
        web = scene.FindComponent<WebControl>(true);
        gc = scene.FindComponent<GameControl>(true);
        mainWindow = scene.FindComponent<MainWindow>(true);
        board = scene.FindComponent<CardScrollerController>(true);
        deal = scene.FindComponent<DealCard>(true);
        mouse = refs->mouseCardScript;
        ghost = scene.FindComponent<GhostCard>(true);
        arrow = scene.FindComponent<ArrowControl>(true);
        retry = scene.FindComponent<InternetRetry>(true);
        trophy = engine->trophyAnim;
    }

    void Frame() {
        const bool lifted = mouse->mouseCardRect != nullptr && mouse->mouseCardRect->activeSelf();
        const bool arrowOn = arrow->arrow_is_active;
        const bool trophyOn = trophy->image->enabled;
        scene.Tick(kFrame);
        if (lifted && !mouse->mouseCardRect->activeSelf()) ++drops;
        if (!arrowOn && arrow->arrow_is_active) ++arrowActivations;
        if (!trophyOn && trophy->image->enabled) ++trophyAppearances;
        for (const NullAudioBackend::Voice& v : sound->Playing()) {
            if (v.id <= lastVoice_) continue;
            lastVoice_ = v.id;
            sounds.push_back(v.clip);
            const char* grades[] = {"m_AwardDiamond", "m_AwardGold", "m_AwardSilver",
                                    "m_AwardBronze"};
            for (int32_t g = 0; g < 4; ++g) {
                if (v.clip == grades[g]) awards.push_back(g + 1);
            }
        }
    }
    // The requests of one kind sent to the game server, in order.
    std::vector<HttpRequest> Sent(const std::string& kind) const {
        std::vector<HttpRequest> found;
        for (const HttpRequest& r : http.sent) {
            for (const HttpField& h : r.headers) {
                if (h.name == kind) found.push_back(r);
            }
        }
        return found;
    }
    // The grades of the result saves sent.
    std::vector<int32_t> SavedGrades() const {
        std::vector<int32_t> grades;
        for (const HttpRequest& r : Sent("save_user")) {
            for (const HttpField& f : r.form) {
                if (f.name == "trophy_type") grades.push_back(std::stoi(f.value));
            }
        }
        return grades;
    }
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
    // A button of a help page, by its name in the page's layout.
    SceneObject* PageButton(int32_t page, const char* name) const {
        return mainWindow->helpSubWindows.at(static_cast<size_t>(page - 1))->FindChild(name);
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
    void Tap(const Component* c) { Tap(c->object()); }
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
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
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        return RunUntil([&] { return engine->game_started && Idle(); });
    }
    // Whether the hint arrow is in and points down at the target from above, with the
    // given extra gap.
    bool ArrowAbove(const SceneObject* target, float offset) const {
        if (!arrow->arrow_is_active || arrow->arrowTarget != target) return false;
        const Vec3 at = target->WorldPosition();
        return arrow->arrowOffset == offset && arrow->arrowNearPosition.x == at.x &&
               arrow->arrowNearPosition.y > at.y && arrow->arrowRect->localRotation == 0;
    }
    // Trophies delivered to the header: the arrival's sound.
    int32_t Deliveries() const { return Played("m_TrophyDeliver"); }
    // Runs until the running finish is over: its trophy delivered to the header.
    bool FinishPlayed(int32_t deliveriesBefore) {
        return RunUntil([&] { return Deliveries() > deliveriesBefore; }, 20);
    }

    // Moves the pile at `from` onto the pile at `to`, as a drop on a legal target does:
    // the pile is lifted, dropped on the target's slot and the move carried out.
    void Move(size_t from, size_t to) {
        engine->selectedCard = engine->cardsList.at(from);
        engine->targetCard = engine->cardsList.at(to);
        engine->move_success = true;
        MouseDetect* source = engine->selectedCard->mouseDetect;
        MouseDetect* target = engine->targetCard->mouseDetect;
        if (source != nullptr) mouse->targetPosition = source->object().WorldPosition();
        mouse->ActivateMouseCard(engine->selectedCard);
        if (target != nullptr) mouse->targetCardPosition = target->object().WorldPosition();
        engine->StartRoutine(engine->ConfirmPlay());
    }
    // The player's way to a new game, up to the "New Game" button of the question it asks
    // (page 32), which it taps: once the deck is out the replay icon; with cards left the
    // menu's New Game. False when the menu or the page did not show.
    bool TapNewGame() {
        if (engine->deckList.empty()) {
            Tap(header->iconPlay->object());
        } else {
            if (!TapMenuNewGame()) return false;
        }
        Run(0.6f);
        if (PageShown() != 32) return false;
        SceneObject* button = PageButton(32, "ButtonNewGame");
        if (button == nullptr) return false;
        Tap(*button);
        return true;
    }
    // Opens the menu with its button and taps its New Game; false when the menu did not show.
    bool TapMenuNewGame() {
        Tap(header->buttonMenu->object());
        Run(0.6f);
        if (!mainWindow->window_is_active || mainWindow->current_window != 7) return false;
        SceneObject* button = mainWindow->subWindows.at(6)->FindChild("ButtonNewGame");
        if (button == nullptr) return false;
        Tap(*button);
        return true;
    }
    // A tap on the element, as the player makes it: press and release a frame apart.
    void Tap(const SceneObject& element) {
        const Vec2 at = element.WorldPosition().xy();
        input.Press(at);
        Frame();
        input.Release(at);
        Frame();
    }
    // The player's move: the pile at `from` pressed and dragged onto the pile at `to`.
    void Drag(size_t from, size_t to) {
        const Vec2 a = engine->cardsList.at(from)->mouseDetect->object().WorldPosition().xy();
        const Vec2 b = engine->cardsList.at(to)->mouseDetect->object().WorldPosition().xy();
        input.Press(a);
        Frame();
        for (int k = 1; k <= 4; ++k) {
            input.Move(a + (b - a) * (static_cast<float>(k) / 4));
            Frame();
        }
        input.Release(b);
        Frame();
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
        for (CardList* list : {&engine->cardsList, &engine->deckList}) {
            for (const CardRef& c : *list) {
                c->spriteIndex = (c->suit - 1) * 13 + c->rank - 1;
                c->sprite = engine->cardSprites[static_cast<size_t>(c->spriteIndex)];
            }
        }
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

  private:
    VoiceId lastVoice_ = 0;
};

struct GameFlowTest : ::testing::Test {
    GameFlowTest() { Log::SetEchoToStderr(false); }
    ~GameFlowTest() override { Log::SetEchoToStderr(true); }

    GameFlowScene& Launch(uint64_t seed = 7, bool pixels = false) {
        game.reset();
        game = std::make_unique<GameFlowScene>(folder.path(), seed, std::vector<std::string>{},
                                               nullptr, pixels);
        return *game;
    }
    // A new player: the scene over a save folder of its own, for cases that must not find
    // the games of the case before.
    GameFlowScene& LaunchNewPlayer(uint64_t seed = 7) {
        game.reset();
        newPlayers.push_back(std::make_unique<testing::TempFolder>());
        game = std::make_unique<GameFlowScene>(newPlayers.back()->path(), seed);
        return *game;
    }

    testing::TempFolder folder;
    std::vector<std::unique_ptr<testing::TempFolder>> newPlayers;
    LogCapture log;
    std::unique_ptr<GameFlowScene> game;
};

}  // namespace tw
