/*
 * Tests the capture search combina for both sides on a fixed card size. A computer search (turno
 * 2) is expected to fill the take list with every candidate's cell, a 0 code for each candidate
 * not taken, and to tag and frame only the cards taken. A player search (turno 1) is expected only
 * to set presapossibile and cartauguale, leaving tags and the painted surface as they were. Each
 * search goes through play().
 */
#include <algorithm>

#include "HandTable.h"
#include "hand/rules/Card.h"

namespace {

// The capture search as the window runs it, on cards 90.3 high: rows at 158.55, 254.85, 351.15.
class CaptureMark : public HandTable {
protected:
    CaptureMark() { setCardSize(60, 90.3f); }

    // Expected presex and presey values, indexed by a Laid's column or row minus one.
    static constexpr int16_t kColumnX[] = {271, 337, 403, 469};
    static constexpr int16_t kRowY[] = {159, 255, 351};  // rounded to the nearest unit

    // Each search starts from an empty take list and a zero sum, against the rules' value of the
    // played code.
    void play(int16_t turno, int16_t code) {
        table.turno = turno;
        table.cartagiocata = code;
        table.valoregiocata = static_cast<int16_t>(zerla::cardValue(code));
        table.numprese = 0;
        table.somma = 0;
        table.combina();
    }
};

TEST_F(CaptureMark, TheComputersTakeIsFramedMarkedAndListedWithEveryCandidatesPlace) {
    struct Case {
        const char* name;
        std::vector<Laid> cards;
        int16_t played;
        // A candidate left out of the take keeps its place in the list with code 0, and a king
        // that can't join a sum (code 40 in the second case) is not listed at all.
        std::vector<Laid> listed;  // the take list in order, a hole as a card left out
        std::vector<int16_t> taken;
    };
    const Case cases[] = {
        {"a king takes the 4 and the 6 of candidates 3, 4, 6, 7",
         {{1, 1, 3}, {1, 3, 14}, {2, 2, 26}, {3, 4, 37}},
         10,
         {{1, 1, 3}, {1, 3, 14}, {2, 2, 26}, {3, 4, 37}},
         {14, 26}},
        {"an 8 takes two aces and the 6 of 1, 1, 2, 2, 1, 6, the king no candidate",
         {{1, 1, 1}, {1, 2, 11}, {1, 3, 40}, {1, 4, 2}, {2, 1, 12}, {2, 2, 21}, {3, 1, 6}},
         8,
         {{1, 1, 1}, {1, 2, 11}, {1, 4, 2}, {2, 1, 12}, {2, 2, 21}, {3, 1, 6}},
         {1, 11, 6}},
        {"of two fives the one in the higher row, before any sum",
         {{1, 1, 2}, {1, 2, 3}, {2, 1, 35}, {1, 4, 15}},
         5,
         {{1, 4, 15}},
         {15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.surface().setBackColor(kGreen);
        table.tavolo.clear();
        layAll(c.cards);
        // Cleared tags make any "SEL" seen afterwards the search's own.
        for (const Laid& l : c.cards) table.carta(l.code).tag.clear();

        play(2, c.played);

        EXPECT_EQ(table.cartagiocata, c.played);
        // Fatal check, so that the 1-based loop below never reads entries past the list.
        ASSERT_EQ(table.numprese, static_cast<int16_t>(c.listed.size()));
        for (std::size_t j = 1; j <= c.listed.size(); ++j) {
            const Laid& l = c.listed[j - 1];
            const bool taken = std::ranges::count(c.taken, l.code) == 1;
            EXPECT_EQ(table.prese[j], taken ? l.code : 0) << "entry " << j;
            EXPECT_EQ(table.presex[j], kColumnX[l.col - 1]) << "entry " << j;
            EXPECT_EQ(table.presey[j], kRowY[l.row - 1]) << "entry " << j;
        }
        for (const Laid& l : c.cards) {
            const bool taken = std::ranges::count(c.taken, l.code) == 1;
            EXPECT_EQ(table.carta(l.code).tag, taken ? "SEL" : "") << l.code;
            EXPECT_EQ(framed(table.carta(l.code)), taken) << l.code;
            // The frame must leave each card's face colour inside it unchanged.
            EXPECT_EQ(colourInside(table.carta(l.code)), faceColour(l.code)) << l.code;
        }
    }
}

TEST_F(CaptureMark, AKingOnNineCardsIsLaidByTheComputerWithoutAMark) {
    layAll(nineCards());
    // King 20 over nine laid cards: nothing is listed, and none of codes 1 to 9 is framed.
    play(2, 20);
    EXPECT_EQ(table.cartagiocata, 20);
    EXPECT_EQ(table.numprese, 0);
    EXPECT_TRUE(markedCards().empty());
    for (int16_t code = 1; code <= 9; ++code) EXPECT_FALSE(framed(table.carta(code))) << code;
}

TEST_F(CaptureMark, ThePlayerOnlyLearnsWhetherATakeExists) {
    struct Case {
        const char* name;
        std::vector<Laid> cards;
        int16_t played;
        int16_t presapossibile, cartauguale;
    };
    // -1 means yes and 0 means no; an equal rank sets both flags, while a sum sets only
    // presapossibile.
    const Case cases[] = {
        {"a sum", {{1, 1, 3}, {1, 3, 14}, {2, 2, 26}, {3, 4, 37}}, 10, -1, 0},
        {"an equal rank", {{1, 1, 2}, {1, 2, 3}, {2, 1, 35}}, 5, -1, -1},
        {"no take", {{2, 1, 9}, {2, 2, 40}}, 4, 0, 0},
        {"an empty table", {}, 4, 0, 0},
        {"a king on nine cards", nineCards(), 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.surface().setBackColor(kGreen);
        table.tavolo.clear();
        layAll(c.cards);
        // Foreign tags and a snapshot of the surface show that the player's search neither marks
        // nor paints.
        for (const Laid& l : c.cards) table.carta(l.code).tag = "mine";
        const QImage before = table.surface().image().copy();

        play(1, c.played);

        EXPECT_EQ(table.presapossibile, c.presapossibile);
        EXPECT_EQ(table.cartauguale, c.cartauguale);
        EXPECT_EQ(table.cartagiocata, c.played);
        EXPECT_TRUE(table.surface().image() == before);
        for (const Laid& l : c.cards) EXPECT_EQ(table.carta(l.code).tag, "mine") << l.code;
    }
}

}  // namespace
