#include <gtest/gtest.h>

#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "PlayTable.h"
#include "hand/Phases.h"

namespace {

// Codes by rank and suit (1 Denari, 2 Coppe, 3 Bastoni, 4 Spade); rank 10 is the king.
constexpr int16_t card(int rank, int suit) { return static_cast<int16_t>((suit - 1) * 10 + rank); }

using Marks = std::vector<int16_t>;

struct PlayerTake : PlayTable {
    PlayerTake() { useSolidFaces(); }

    // The table cards laid in grid order from cell (1, 1), and the player's card at the played-card
    // spot.
    void setUp(int16_t played, const std::vector<int16_t>& onTable) {
        clearTable();
        for (std::size_t i = 0; i < onTable.size(); ++i)
            lay(static_cast<int>(i / 4) + 1, static_cast<int>(i % 4) + 1, onTable[i]);
        playToSpot(played, 1);
        table.fase = hand::kFaseGioco;
        pauses.clear();
    }

    // Clicks every card whose mark differs from the wanted set, in the set's order first.
    void markExactly(const Marks& wanted) {
        for (int16_t code : table.cartesegnate()) {
            if (std::find(wanted.begin(), wanted.end(), code) == wanted.end()) clickCard(table.carta(code));
        }
        const Marks now = table.cartesegnate();
        for (int16_t code : wanted) {
            if (std::find(now.begin(), now.end(), code) == now.end()) clickCard(table.carta(code));
        }
    }

    // Runs the take check while the marks go through the given sets, each held for several runs of
    // events; returns the index of the set that was marked when the check accepted.
    std::size_t settle(const std::vector<Marks>& sets) {
        constexpr int kRunsPerSet = 6;
        std::size_t step = 0;
        int runs = 0;
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [&] {
            if (table.fase != hand::kFaseSelezione) return;
            if (runs == kRunsPerSet * 4 && step + 1 == sets.size()) {
                ADD_FAILURE() << "the last set was never accepted";
                std::fflush(nullptr);
                std::_Exit(1);
            }
            if (runs > 0 && runs % kRunsPerSet == 0 && step + 1 < sets.size()) ++step;
            ++runs;
            markExactly(sets[step]);
        });
        player.start(0);
        table.verifica();
        return step;
    }
};

TEST_F(PlayerTake, TheCheckWaitsUntilTheMarkedCardsFormALegalTake) {
    struct Case {
        const char* what;
        int16_t played;
        std::vector<int16_t> onTable;
        std::vector<Marks> sets;
        std::size_t accepted;
    };
    const int16_t three = card(3, 1), four = card(4, 2), two = card(2, 3), five = card(5, 4);
    const int16_t six = card(6, 1), king = card(10, 3), fiveB = card(5, 1);
    const Case cases[] = {
        {"7 on 3 4 2 5: the 3 and the 4", card(7, 2), {three, four, two, five}, {{three, four}}, 0},
        {"7 on 3 4 2 5: the 2 and the 5", card(7, 2), {three, four, two, five}, {{two, five}}, 0},
        {"7: three cards wait until one is unmarked",
         card(7, 2),
         {three, four, two, five},
         {{three, four, two}, {three, four}},
         1},
        {"5 on 5 2 3: only the 5 alone", card(5, 2), {five, two, three}, {{two, three}, {five, two}, {five}}, 2},
        {"5 on two 5s: both are too many, either one will do", card(5, 2), {five, fiveB}, {{five, fiveB}, {fiveB}}, 1},
        {"king on a king, a 6 and a 4: only the king", card(10, 1), {king, six, four}, {{six, four}, {king}}, 1},
        {"king on 6 4 3: the 6 and the 4", card(10, 1), {six, four, three}, {{six, four}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUp(c.played, c.onTable);
        EXPECT_EQ(settle(c.sets), c.accepted);
        const Marks taken(table.prese.begin() + 1, table.prese.begin() + 1 + table.numprese);
        EXPECT_EQ(taken, c.sets[c.accepted]);
        EXPECT_EQ(table.cartesegnate(), c.sets[c.accepted]);
        EXPECT_EQ(table.somma, table.valoregiocata);
        EXPECT_EQ(table.fase, "");
        EXPECT_EQ(pauses, std::vector<int32_t>{325});
    }
}

TEST_F(PlayerTake, TheTakeListFollowsTheGridWhateverTheOrderOfTheClicks) {
    const int16_t five = card(5, 1), two = card(2, 1);
    clearTable();
    lay(3, 4, two);
    lay(1, 2, five);
    playToSpot(card(7, 3), 1);
    EXPECT_EQ(settle({{two, five}}), 0u);
    EXPECT_EQ(table.numprese, 2);
    EXPECT_EQ(table.prese[1], five);
    EXPECT_EQ(table.prese[2], two);
    EXPECT_EQ(table.presex[1], 337);  // the 5's cell, column 2 of the grid at (271, 144)
    EXPECT_EQ(table.presey[1], 144);
    EXPECT_EQ(table.presex[2], 469);
    EXPECT_EQ(table.presey[2], 356);
}

TEST_F(PlayerTake, ACardThatTakesNothingIsLaidWithoutAWaitOnAFreshlyPaintedTable) {
    struct Case {
        const char* what;
        int16_t played;
        std::vector<int16_t> onTable;
    };
    std::vector<int16_t> nineCandidates;
    for (int rank = 1; rank <= 9; ++rank) nineCandidates.push_back(card(rank, 1));
    const Case cases[] = {
        {"a 3 on a 5 and a 6", card(3, 2), {card(5, 1), card(6, 1)}},
        {"an empty table", card(3, 2), {}},
        {"a king where 9 cards could join a sum", card(10, 2), nineCandidates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUp(c.played, c.onTable);
        // A stray frame on the table goes with the fresh painting.
        if (!c.onTable.empty()) table.cornicerossa(table.carta(c.onTable[0]));
        table.verifica();
        EXPECT_EQ(table.numprese, 0);
        EXPECT_EQ(table.somma, 0);
        EXPECT_EQ(table.fase, "");
        EXPECT_EQ(pauses, std::vector<int32_t>{325});
        if (!c.onTable.empty()) {
            EXPECT_FALSE(framed(table.carta(c.onTable[0])));
        }
    }
}

// Two clicks in the run that follows a legal collection, one taking a mark away and one adding
// another, keep the number of marks: the cards taken must still be the ones marked then, with their
// frames.
TEST_F(PlayerTake, MarksSwappedInTheRunAfterALegalCollectionAreTakenAsSwapped) {
    const int16_t three = card(3, 1), four = card(4, 2), two = card(2, 3), five = card(5, 4);
    setUp(card(7, 2), {three, four, two, five});
    table.fase = hand::kFaseSelezione;
    markExactly({three, four});
    QTimer::singleShot(0, [&] { markExactly({two, five}); });
    table.verifica();
    const Marks taken(table.prese.begin() + 1, table.prese.begin() + 1 + table.numprese);
    EXPECT_EQ(taken, (Marks{two, five}));
    EXPECT_EQ(table.cartesegnate(), (Marks{two, five}));
    EXPECT_TRUE(framed(table.carta(two)));
    EXPECT_TRUE(framed(table.carta(five)));
    EXPECT_FALSE(framed(table.carta(three)));
    EXPECT_FALSE(framed(table.carta(four)));
}

}  // namespace
