/*
 * Checks the hand's tally, contamano, which works from the player's taken cards in presegiocatore.
 * It counts cards and Denari, notes the settebello, lists the player's codes and then the
 * computer's, and fills each side's per-suit primiera values, totals and winner. As the cases
 * show, settebello is -1 when the player took code 7 and 0 otherwise, Denari are codes 1 to 10,
 * and vincesettanta is 1, 2 or 0 for the player, the computer or a tie.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "shared/modZerla.h"
#include "support/TableProbe.h"

namespace {

// Inclusive: codes(1, 40) is the whole deck.
std::vector<int16_t> codes(int first, int last) {
    std::vector<int16_t> list;
    for (int c = first; c <= last; ++c) list.push_back(static_cast<int16_t>(c));
    return list;
}

std::vector<int16_t> join(std::initializer_list<std::vector<int16_t>> parts) {
    std::vector<int16_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(HandTally, CountsThePlayersCardsAndSplitsThePrimieraBySide) {
    struct Case {
        const char* name;
        std::vector<int16_t> taken;  // by the player; the computer took the rest
        int16_t ncarte, ndenari, settebello;
        std::array<int16_t, 4> settanta1, settanta2;
        int16_t total1, total2;
        uint8_t vincesettanta;
    };
    // clang-format off
    const Case cases[] = {
        {"the player took nothing",
         {}, 0, 0, 0, {11, 11, 11, 11}, {1, 1, 1, 1}, 0, 84, 2},
        {"the computer took nothing",
         codes(1, 40), 40, 10, -1, {1, 1, 1, 1}, {11, 11, 11, 11}, 84, 0, 1},
        {"the player lacks Spade, the computer has only figures elsewhere",
         join({codes(1, 7), codes(11, 17), codes(21, 27)}), 21, 7, -1, {1, 1, 1, 11}, {8, 8, 8, 1},
         63, 51, 1},
        {"three sevens against a seven and three sixes",
         {7, 17, 27}, 3, 1, -1, {1, 1, 1, 11}, {2, 2, 2, 1}, 63, 75, 2},
        {"equal totals",
         codes(1, 20), 20, 10, -1, {1, 1, 11, 11}, {11, 11, 1, 1}, 42, 42, 0},
        {"only a king of Coppe, the settebello with the computer",
         {20}, 1, 0, 0, {11, 10, 11, 11}, {1, 1, 1, 1}, 10, 84, 2},
    };
    // clang-format on
    TableProbe table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One TableProbe serves every case, so the marks are reset first.
        table.presegiocatore.fill(0);
        for (int16_t code : c.taken) table.presegiocatore[code] = 1;
        // Filled with -1 so that any slot contamano leaves unwritten shows in the comparison.
        modZerla::elencocarte.fill(-1);

        table.contamano();

        EXPECT_EQ(modZerla::ncarte, c.ncarte);
        EXPECT_EQ(modZerla::ndenari, c.ndenari);
        EXPECT_EQ(modZerla::settebello, c.settebello);
        // The player's codes ascending, then the computer's ascending.
        std::vector<int16_t> order(c.taken);
        for (int16_t code = 1; code <= 40; ++code) {
            if (table.presegiocatore[code] == 0) order.push_back(code);
        }
        // Index 0 is left out: entries 1 to 40 hold the order.
        EXPECT_EQ(std::vector<int16_t>(modZerla::elencocarte.begin() + 1, modZerla::elencocarte.end()), order);
        for (int suit = 1; suit <= 4; ++suit) {
            EXPECT_EQ(modZerla::settanta[1][suit], c.settanta1[suit - 1]) << "suit " << suit;
            EXPECT_EQ(modZerla::settanta[2][suit], c.settanta2[suit - 1]) << "suit " << suit;
        }
        // totalesettanta is indexed by side like settanta, with 1 for the player and 2 for the
        // computer.
        EXPECT_EQ(table.totalesettanta[1], c.total1);
        EXPECT_EQ(table.totalesettanta[2], c.total2);
        EXPECT_EQ(modZerla::vincesettanta, c.vincesettanta);
    }
}

}  // namespace
