#include <gtest/gtest.h>

#include <algorithm>

#include "HandPlayer.h"
#include "HandRecount.h"
#include "PlayTable.h"
#include "TakeOracle.h"
#include "hand/TablePlaces.h"
#include "platform/Random.h"
#include "shared/modZerla.h"
#include "support/Settle.h"

namespace {

constexpr int kHands = 300;
constexpr std::size_t kPlaysPerHand = 36;

// Whole hands on a small window: the frame stretches to any size, and a small surface keeps
// hundreds of hands quick, since every step of every slide reaches the screen.
struct WholeHands : PlayTable {
    WholeHands() : PlayTable({420, 320}) {
        useSolidFaces();
        setActivationCardSize();
    }

    // What the hands reached between them.
    std::array<int, 3> handsWithSweeps{};
    std::array<int, 3> handsWithLeftovers{};
    int handsClearedByLastPlay = 0;
    int secondClicks = 0, wrongSetsHeld = 0, swapsTaken = 0;

    // A hand as the activation plays it: the shuffle, the first deal, then the driver. `stackDeck`
    // may arrange the deck after the shuffle.
    HandRecount playHand(int hand, uint8_t dealer, HandPlayer::Style style,
                         const std::function<void()>& stackDeck = {});
    void checkHand(const HandRecount& recount, uint8_t dealer);
    // At every pause: a take list of a play holds exactly the cards marked on the table.
    void checkTakeList();
};

void WholeHands::checkTakeList() {
    std::vector<int16_t> listed;
    for (int16_t k = 1; k <= table.numprese; ++k) {
        if (table.prese[k] != 0) listed.push_back(table.prese[k]);
    }
    const std::vector<int16_t> marked = table.cartesegnate();
    // The leftovers are listed without marks.
    if (listed.empty() || (marked.empty() && table.carta(listed[0]).tag.empty())) return;
    EXPECT_EQ(listed, marked) << "side " << table.turno << " takes other cards than those marked";
    if (table.turno == 1) {
        EXPECT_EQ(listed.size(), static_cast<std::size_t>(table.numprese)) << "the player's list has holes";
        int sum = 0;
        for (int16_t card : listed) sum += take_oracle::value(card);
        EXPECT_EQ(sum, table.valoregiocata);
    }
}

HandRecount WholeHands::playHand(int hand, uint8_t dealer, HandPlayer::Style style,
                                 const std::function<void()>& stackDeck) {
    platform::Random::fixSeed(1000 + hand);
    modZerla::mazziere = dealer;
    HandPlayer player(
        table, [this](float x, float y) { click(x, y); }, style, hand);
    HandRecount recount(table);
    onPause = [&](int32_t ms) {
        player.atPause();
        recount.atPause(ms);
        checkTakeList();
    };
    table.Mescola();
    if (stackDeck) stackDeck();
    table.daicarte();
    recount.begin();
    player.start();
    table.gioco();
    player.stop();
    onPause = nullptr;
    recount.finish();
    // The score window's showing runs before the next hand is laid.
    settle(3);

    secondClicks += player.secondClicks;
    wrongSetsHeld += player.wrongSetsHeld;
    swapsTaken += player.swapsTaken;
    for (int side : {1, 2}) {
        handsWithSweeps[side] += recount.sweeps[side] > 0;
        handsWithLeftovers[side] += recount.leftovers > 0 && recount.lastTaker == side;
    }
    handsClearedByLastPlay += recount.tableClearedByLastPlay;
    return recount;
}

void WholeHands::checkHand(const HandRecount& recount, uint8_t dealer) {
    // Six rounds of six plays, each led by the side that did not deal.
    ASSERT_EQ(recount.plays.size(), kPlaysPerHand);
    const int16_t leader = dealer == 1 ? 2 : 1;
    for (std::size_t i = 0; i < kPlaysPerHand; ++i) {
        EXPECT_EQ(recount.plays[i].side, i % 2 == 0 ? leader : dealer) << "play " << i + 1;
        EXPECT_EQ(recount.plays[i].posmazzo, 7 + 3 * static_cast<int>(i / 6)) << "play " << i + 1;
    }

    // All 40 cards end in the two piles, and the tally counts the player's pile as it was made.
    const std::set<int16_t>& mine = recount.piles[1];
    std::set<int16_t> all = mine;
    all.insert(recount.piles[2].begin(), recount.piles[2].end());
    EXPECT_EQ(mine.size() + recount.piles[2].size(), 40u);
    EXPECT_EQ(all.size(), 40u);
    std::set<int16_t> tallied;
    for (int16_t c = 1; c <= 40; ++c) {
        if (table.presegiocatore[c] != 0) tallied.insert(c);
    }
    EXPECT_EQ(tallied, mine);
    EXPECT_EQ(modZerla::ncarte, static_cast<int16_t>(mine.size()));
    EXPECT_EQ(modZerla::ndenari, std::count_if(mine.begin(), mine.end(), [](int16_t c) { return c <= 10; }));
    EXPECT_EQ(modZerla::settebello, mine.count(7) ? -1 : 0);
    EXPECT_EQ(table.ultimapresa, recount.lastTaker);
    // The sweeps as the table showed them, none on the 36th play.
    EXPECT_EQ(modZerla::nzerle[1], recount.sweeps[1]);
    EXPECT_EQ(modZerla::nzerle[2], recount.sweeps[2]);
    EXPECT_TRUE(table.carteinattesa.empty());
}

TEST_F(WholeHands, ScriptedHandsAgainstTheComputerKeepEveryCardAndCountEveryPoint) {
    for (int hand = 0; hand < kHands; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        const auto dealer = static_cast<uint8_t>(hand % 2 + 1);
        const HandRecount recount = playHand(hand, dealer, static_cast<HandPlayer::Style>(hand % 3));
        checkHand(recount, dealer);
        if (HasFailure()) break;
    }
    EXPECT_GT(handsWithSweeps[1], 0);
    EXPECT_GT(handsWithSweeps[2], 0);
    EXPECT_GT(handsWithLeftovers[1], 0);
    EXPECT_GT(handsWithLeftovers[2], 0);
    EXPECT_GT(handsClearedByLastPlay, 0) << "the 36th play never emptied the table";
    EXPECT_GT(secondClicks, 0);
    EXPECT_GT(wrongSetsHeld, 0);
    EXPECT_GT(swapsTaken, 0) << "no legal set was swapped for another in the run that would have accepted it";
}

// Every card laid has a rank the grid lacks (else it takes), so a card laid on twelve needs an
// opening of four of a kind: rarer than one hand in ten thousand. The deck is stacked for it: four
// kings open the table, the first two rounds lay 9, 5 and 4 (the player's, highest first) and 8, 7
// and 6 (the computer's, in any order), then 3 and 2 fill the grid, and the player's ace is laid on
// the full grid as the hand's 9th play.
TEST_F(WholeHands, AHandWhoseGridFillsUpLaysTheThirteenthCardAndLosesNone) {
    const auto stack = [this] {
        std::array<int16_t, 41>& deck = modZerla::cartemazzo;
        const std::array<int16_t, 10> top = {10, 20, 30, 40, 9, 15, 24, 13, 1, 19};
        const std::array<int16_t, 6> computers = {18, 27, 36, 2, 12, 22};
        std::vector<int16_t> rest;
        for (int16_t code = 1; code <= 40; ++code) {
            if (std::find(top.begin(), top.end(), code) == top.end() &&
                std::find(computers.begin(), computers.end(), code) == computers.end()) {
                rest.push_back(code);
            }
        }
        std::copy(top.begin(), top.end(), deck.begin() + 1);
        std::copy(rest.begin(), rest.begin() + 12, deck.begin() + 11);
        std::copy(computers.begin(), computers.end(), deck.begin() + 23);
        std::copy(rest.begin() + 12, rest.end(), deck.begin() + 29);
        // The opening row as the shuffle lays it from this deck.
        for (int c = 1; c <= 4; ++c) {
            table.tavolo(2, c) = deck[c];
            table.disegnacarta(table.carta(deck[c]), places::cellaX(table.tavoloX, table.larghezzacarta, c),
                               places::cellaY(table.tavoloY, table.altezzacarta, 2), true);
        }
    };
    const HandRecount recount = playHand(0, 2, HandPlayer::Style::Layer, stack);
    checkHand(recount, 2);
    ASSERT_GE(recount.plays.size(), 9u);
    EXPECT_EQ(recount.plays[8].code, 1) << "the ace is the 9th play";
    EXPECT_TRUE(recount.sawCardsWaiting);
}

}  // namespace
