// The card model's hot paths: the legal-move scan over rows of every length, and whole
// games played at model level (deal until a move exists, make the first legal move,
// repeat). Allocations are counted to show that a scan allocates nothing once its lists
// have their capacity.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// The engine and the components it calls, started by one frame.
struct Table {
    Scene scene;
    Engine* engine;
    CardScrollerController* board;

    explicit Table(uint64_t seed) {
        Log::SetEchoToStderr(false);
        scene.random().Seed(seed);
        scene.CreateObject("References").AddComponent<Main_References>();
        scene.CreateObject("GameControl").AddComponent<GameControl>();
        scene.CreateObject("MainWindow").AddComponent<MainWindow>();
        board = &scene.CreateObject("Board").AddComponent<CardScrollerController>();
        engine = &scene.CreateObject("Engine").AddComponent<Engine>();
        scene.Tick(1.0f / 60.0f);
    }

    void Deal() {
        engine->DealOneCard();
        if (board->_data.size() * 3 < engine->cardsList.size()) board->AddCellView();
        engine->UpdateCellViews(1);
        engine->FindLegalMoves();
    }
    // The first legal move: the rightmost movable pile onto its first (farther) target.
    void MoveFirst() {
        CardRef mover = engine->cardsCanMoveList.front();
        const CardRef& target = mover->legalTargets.front();
        CardList& row = engine->cardsList;
        const int32_t from = mover->position;
        row[target->position] = mover;
        row.erase(row.begin() + from);
        engine->RenumberPositions();
        engine->DropEmptyLastRow();
        engine->FindLegalMoves();
        engine->UpdateCellViews(0);
    }
    // Returns the number of piles left.
    size_t PlayGame() {
        engine->BuildDeck();
        engine->can_draw = true;
        while (true) {
            while (!engine->deckList.empty() && engine->can_draw) Deal();
            if (engine->can_draw) break;  // deck empty, no move left
            MoveFirst();
        }
        return engine->cardsList.size();
    }
};

void BM_FindLegalMoves(benchmark::State& state) {
    const int piles = static_cast<int>(state.range(0));
    Table table(static_cast<uint64_t>(piles) * 7919);
    table.engine->BuildDeck();
    for (int i = 0; i < piles; ++i) table.engine->DealOneCard();
    table.engine->FindLegalMoves();  // the lists take their capacity here

    const long long before = bench::allocations.load();
    for (auto _ : state) {
        table.engine->FindLegalMoves();
        benchmark::DoNotOptimize(table.engine->can_draw);
    }
    const long long allocations = bench::allocations.load() - before;
    state.counters["scans/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/scan"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("the scan allocated");
}
BENCHMARK(BM_FindLegalMoves)->DenseRange(1, 12, 1)->Arg(13)->Arg(18)->Arg(26)->Arg(39)->Arg(52);

void BM_WholeGame(benchmark::State& state) {
    Table table(424242);
    long long pilesLeft = 0;
    const long long before = bench::allocations.load();
    for (auto _ : state) pilesLeft += static_cast<long long>(table.PlayGame());
    const long long allocations = bench::allocations.load() - before;
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["piles left"] =
        static_cast<double>(pilesLeft) / static_cast<double>(state.iterations());
    // The new deck's cards and board rows; nothing per deal, scan or move.
    state.counters["allocs/game"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeGame);

}  // namespace
}  // namespace tw
