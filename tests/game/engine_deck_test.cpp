#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

struct DeckTest : EngineFixture {
    Text* counter = nullptr;

    DeckTest() {
        counter = &scene.CreateObject("DeckCounter").AddComponent<Text>();
        engine->drawCardText = counter;
        // Distinct stand-in pictures, so a card's face can be traced to its index.
        for (int i = 0; i < 52; ++i) {
            gameControl->card_sprites[i] =
                std::make_shared<Sprite>("plain" + std::to_string(i), 1, 1);
            gameControl->card_sprites_color[i] =
                std::make_shared<Sprite>("assist" + std::to_string(i), 1, 1);
        }
        engine->cardSprites = gameControl->card_sprites;
    }
    void ExpectPositionsAreIndices() {
        for (size_t i = 0; i < engine->cardsList.size(); ++i) {
            ASSERT_EQ(engine->cardsList[i]->position, static_cast<int32_t>(i));
        }
    }
    // The row change of a move: the mover takes the target's place, its old place goes.
    void Move(size_t from, size_t onto) {
        CardList& row = engine->cardsList;
        CardRef mover = row[from];
        row[onto] = mover;
        row.erase(row.begin() + static_cast<std::ptrdiff_t>(from));
        engine->RenumberPositions();
    }
};

TEST_F(DeckTest, AFreshDeckHoldsEachCardOnceWithItsBuildOrderAndFace) {
    engine->cardsList = {Card(1, 1)};  // the last game's row goes
    board->_data.clear();
    engine->BuildDeck();

    EXPECT_TRUE(engine->cardsList.empty());
    ASSERT_EQ(engine->deckList.size(), 52u);
    EXPECT_EQ(engine->deck_count, 52);
    std::set<std::pair<int32_t, int32_t>> seen;
    std::set<int32_t> orders;
    for (const CardRef& c : engine->deckList) {
        seen.insert({c->suit, c->rank});
        orders.insert(c->deckOrder);
        // Built suit by suit, rank by rank: the place in that order is fixed by the card.
        EXPECT_EQ(c->deckOrder, (c->suit - 1) * 13 + c->rank);
        EXPECT_EQ(c->spriteIndex, (c->suit - 1) * 13 + c->rank - 1);
        EXPECT_EQ(c->sprite, gameControl->card_sprites[c->spriteIndex]);
        EXPECT_EQ(c->pileCount, 1);
        EXPECT_FALSE(c->canMove || c->isTarget || c->suitChanged);
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 52);
    auto byOrder = [&](int32_t order) {
        return *std::find_if(engine->deckList.begin(), engine->deckList.end(),
                             [&](const CardRef& c) { return c->deckOrder == order; });
    };
    EXPECT_EQ(byOrder(1)->spriteIndex, 0);    // rank 1 of suit 1
    EXPECT_EQ(byOrder(52)->spriteIndex, 51);  // rank 13 of suit 4
    // The shuffle moved the cards away from the build order.
    EXPECT_FALSE(std::is_sorted(
        engine->deckList.begin(), engine->deckList.end(),
        [](const CardRef& a, const CardRef& b) { return a->deckOrder < b->deckOrder; }));
    // The board restarts as one empty row, shown from the top.
    ASSERT_EQ(board->_data.size(), 1u);
    EXPECT_EQ(board->_data[0]->rowNumber, 1);
    EXPECT_FALSE(board->_data[0]->card1);
    EXPECT_EQ(list->numberOfCells(), 1);
    EXPECT_EQ(ShownAt(), 0.0f);
}

TEST_F(DeckTest, DealingTakesTheDeckFromItsEndOntoTheRightOfTheRow) {
    engine->BuildDeck();
    const CardList shuffled = engine->deckList;
    for (int n = 1; n <= 52; ++n) {
        engine->DealOneCard();
        ASSERT_EQ(engine->cardsList.back(), shuffled[52 - n]);
        ASSERT_EQ(engine->drawCard, shuffled[52 - n]);
        ASSERT_EQ(engine->deck_count, 52 - n);
        ASSERT_EQ(engine->deckList.size(), static_cast<size_t>(52 - n));
        ASSERT_EQ(counter->text, std::to_string(52 - n));
        ExpectPositionsAreIndices();
    }
    EXPECT_EQ(counter->text, "0");
    // Moves of one and of three places, at the left end, inside and at the right end.
    for (auto [from, onto] : {std::pair<size_t, size_t>{51, 50}, {30, 27}, {1, 0}, {3, 0}}) {
        CardRef mover = engine->cardsList[from];
        const size_t before = engine->cardsList.size();
        Move(from, onto);
        EXPECT_EQ(engine->cardsList.size(), before - 1);
        EXPECT_EQ(mover->position, static_cast<int32_t>(onto));
        ExpectPositionsAreIndices();
    }
}

TEST_F(DeckTest, AssignSpritesFollowsTheAssistOptionAndAChangedSuit) {
    engine->BuildDeck();
    for (int i = 0; i < 10; ++i) engine->DealOneCard();
    CardRef changed = engine->cardsList[4];
    changed->suit = changed->suit % 4 + 1;
    changed->suitChanged = true;

    engine->assist_colors = true;
    engine->AssignSprites();
    EXPECT_EQ(engine->cardSprites, gameControl->card_sprites_color);
    for (const CardList* list : {&engine->cardsList, &engine->deckList}) {
        for (const CardRef& c : *list) {
            EXPECT_EQ(c->sprite, gameControl->card_sprites_color[(c->suit - 1) * 13 + c->rank - 1]);
        }
    }
    EXPECT_NE(changed->sprite, gameControl->card_sprites_color[changed->spriteIndex]);

    engine->assist_colors = false;
    engine->AssignSprites();
    EXPECT_EQ(engine->deckList[0]->sprite,
              gameControl->card_sprites[engine->deckList[0]->spriteIndex]);
}

// Pearson's statistic over the 52 x 52 table of (card, index) counts. With the row and
// column sums fixed by construction it has 51 x 51 = 2601 degrees of freedom: mean 2601,
// standard deviation about 72.
double PlacementChiSquare(const CardList& built, CardList& deck, int shuffles,
                          const std::function<void()>& shuffle) {
    std::vector<int> counts(52 * 52, 0);
    for (int s = 0; s < shuffles; ++s) {
        deck = built;  // always from the build order, so a bias cannot wash out
        shuffle();
        for (int i = 0; i < 52; ++i) ++counts[(deck[i]->deckOrder - 1) * 52 + i];
    }
    const double expected = shuffles / 52.0;
    double chi = 0;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    return chi;
}

TEST_F(DeckTest, TheShuffleGivesEveryCardAnEvenChanceAtEveryIndex) {
    engine->BuildDeck();
    CardList built = engine->deckList;
    std::sort(built.begin(), built.end(),
              [](const CardRef& a, const CardRef& b) { return a->deckOrder < b->deckOrder; });
    const int shuffles = 30000;          // about 577 per cell
    const double limit = 2601 + 6 * 72;  // six standard deviations: never reached by chance

    const double chi =
        PlacementChiSquare(built, engine->deckList, shuffles, [&] { engine->ShuffleDeck(); });
    EXPECT_LT(chi, limit);
    EXPECT_GT(chi, 2601 - 6 * 72);  // too even would mean no randomness at all

    // The same measure throws out the classic faults: a pick from [0, i) (every card
    // always moves) and a pick from the whole deck at every step.
    Random& random = scene.random();
    CardList& deck = engine->deckList;
    const double exclusive = PlacementChiSquare(built, deck, shuffles, [&] {
        for (int i = 51; i >= 1; --i) std::swap(deck[i], deck[random.Range(0, i)]);
    });
    const double wholeDeck = PlacementChiSquare(built, deck, shuffles, [&] {
        for (int i = 51; i >= 1; --i) std::swap(deck[i], deck[random.Range(0, 52)]);
    });
    EXPECT_GT(exclusive, limit);
    EXPECT_GT(wholeDeck, limit);
}

}  // namespace
}  // namespace tw
