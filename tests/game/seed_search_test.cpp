/*
 * Searches for deck seeds where greedy play ends with three piles or fewer, and prints them. The
 * opening deal comes from a started game, but the play runs on plain card lists; the test is
 * disabled, so a normal run skips it.
 */
#include "board_scene.h"

namespace tw {
namespace {

struct Probe : BoardScene {
    explicit Probe(uint64_t seed) : BoardScene(seed) {}
    void TestBody() override {}
};

// Greedy play on the model: deal until a move exists, move the rightmost movable pile
// onto its first target.
size_t GreedyPiles(CardList deck) {
    CardList row;
    auto matches = [](const CardRef& a, const CardRef& b) {
        return a->suit == b->suit || a->rank == b->rank;
    };
    while (true) {
        int from = -1, to = -1;
        for (int i = static_cast<int>(row.size()) - 1; i >= 0 && from < 0; --i) {
            // The pile three to the left is tried before the adjacent one, so it wins when both
            // match.
            if (i >= 3 && matches(row[i], row[i - 3])) {
                from = i;
                to = i - 3;
            } else if (i >= 1 && matches(row[i], row[i - 1])) {
                from = i;
                to = i - 1;
            }
        }
        if (from >= 0) {
            row[static_cast<size_t>(to)] = row[static_cast<size_t>(from)];
            row.erase(row.begin() + from);
            continue;
        }
        if (deck.empty()) return row.size();
        row.push_back(deck.back());
        deck.pop_back();
    }
}

TEST(SeedSearch, DISABLED_GreedyDiamonds) {
    for (uint64_t seed = 1; seed < 60; ++seed) {
        Probe p(seed);
        for (int i = 0; i < 400 && !p.engine->game_started; ++i) p.Tick();
        CardList deck = p.engine->deckList;
        // Dealing takes from the back, so the row goes on reversed: its leftmost pile ends up last
        // and is dealt first.
        deck.insert(deck.end(), p.engine->cardsList.rbegin(), p.engine->cardsList.rend());
        size_t n = GreedyPiles(deck);
        if (n <= 3) std::printf("seed %llu: %zu piles\n", static_cast<unsigned long long>(seed), n);
    }
}

}  // namespace
}  // namespace tw
