
/*
 * Runs the computer's turn, gioco2, on a table and hand laid by prepare. Each case checks which
 * slot is played, where its card lands, which table cards end up taken and marked, what the hand
 * slots show and which pauses were asked for. Every case runs under five random seeds, so the
 * choice it checks must not depend on a random draw. A second test checks that the played card
 * starts its sound.
 */
#include <algorithm>

#include "HandTable.h"
#include "hand/rules/Card.h"
#include "platform/Random.h"
#include "platform/media/AudioSystem.h"
#include "support/SoundFiles.h"
#include "support/WriteFile.h"

namespace {

class ComputerPlayer : public HandTable {
protected:
    // Left edges of the computer's three hand slots at y 5, 66 apart, so 6 units lie between cards
    // 60 wide.
    static constexpr float kSlotX[] = {304, 370, 436};

    // The table and the hand as the turn finds them, a stale mark left on the first table card.
    void prepare(const std::vector<Laid>& cards, const std::array<int16_t, 3>& hand) {
        table.surface().setBackColor(kGreen);
        table.tavolo.clear();
        layAll(cards);
        if (!cards.empty()) {
            platform::PictureBox& stale = table.carta(cards.front().code);
            // The stale selection: both the tag and the red frame must be gone after the turn
            // unless the turn takes this card.
            stale.tag = "SEL";
            table.cornicerossa(stale);
        }
        // Slots with code 0 get no back drawn, which the green check at the slot positions relies
        // on.
        giveComputer(hand);
        table.turno = 2;
        // Zeroed so every value read after the turn is the turn's own.
        table.cartagiocata = table.valoregiocata = table.numprese = table.somma = 0;
        // Only the turn's own pauses are compared at the end.
        pauses.clear();
    }
};

TEST_F(ComputerPlayer, PlaysTheFirstCardThatTakesElseLaysACardTheSevensRuleAllows) {
    struct Case {
        const char* name;
        std::vector<Laid> cards;
        std::array<int16_t, 3> hand;  // 0: played since the deal
        // The zero-based slot expected to be played; the played code is then hand[posto].
        int16_t posto;
        std::vector<int16_t> taken;  // in grid order; none when the card is laid
    };
    // clang-format off
    const Case cases[] = {
        {"slot 1 takes its first take, though slot 2 would take more",
         {{2, 1, 2}, {2, 2, 13}, {2, 3, 25}}, {9, 15, 30}, 1, {25}},
        {"a played slot is passed over, not tested as a king",
         {{1, 1, 40}, {2, 2, 25}}, {0, 9, 15}, 2, {25}},
        {"nothing takes: the four, not a seven",
         {{2, 1, 40}, {2, 2, 28}}, {7, 17, 4}, 2, {}},
        {"two sevens: not the seven of Denari",
         {{2, 1, 40}, {2, 2, 28}}, {7, 37, 0}, 1, {}},
        {"the seven of Denari as the last card",
         {{2, 1, 40}, {2, 2, 28}}, {0, 7, 0}, 1, {}},
        {"the seven of Denari takes",
         {{2, 1, 40}, {2, 2, 27}}, {4, 7, 17}, 1, {27}},
        {"an empty table: the four",
         {}, {7, 17, 4}, 2, {}},
        {"a king on nine cards is laid before a later card that takes",
         nineCards(), {20, 11, 0}, 0, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            prepare(c.cards, c.hand);
            platform::Random::fixSeed(seed);

            table.gioco2();

            // Asserted, not expected: the checks below index the case's hand with this slot.
            ASSERT_EQ(table.posto, c.posto);
            const int16_t code = c.hand[c.posto];
            EXPECT_EQ(table.cartagiocata, code);
            EXPECT_EQ(table.valoregiocata, zerla::cardValue(code));
            for (int16_t i = 0; i <= 2; ++i) {
                // The played slot's tag becomes 0; the others keep their codes.
                EXPECT_EQ(table.dorso(i).tag, i == c.posto ? "0" : std::to_string(c.hand[i])) << i;
                const bool back = i != c.posto && c.hand[i] != 0;
                EXPECT_EQ(colourInside(kSlotX[i], 5), back ? kBackColour : kGreen) << i;
            }
            // The played card is moved to 578, 250, on the middle row, and shows its face there.
            EXPECT_FLOAT_EQ(table.carta(code).left(), 578);
            EXPECT_FLOAT_EQ(table.carta(code).top(), 250);
            EXPECT_EQ(colourInside(578, 250), faceColour(code));

            // Taken cards carry the selection mark and a frame, and no other table card does, the
            // stale one included.
            EXPECT_EQ(markedCards(), c.taken);
            for (const Laid& l : c.cards) {
                EXPECT_EQ(framed(table.carta(l.code)), std::ranges::count(c.taken, l.code) == 1) << l.code;
            }
            std::vector<int16_t> listed;
            // prese is read from 1 to numprese, with zero entries skipped.
            for (int j = 1; j <= table.numprese; ++j) {
                if (table.prese[j] != 0) listed.push_back(table.prese[j]);
            }
            EXPECT_EQ(listed, c.taken);
            // Two pauses of 650, whatever was taken.
            EXPECT_EQ(pauses, (std::vector<int32_t>{650, 650}));
        }
    }
}

TEST_F(ComputerPlayer, EveryCardPlayedSounds) {
    const QString sound = folder_.filePath("carta.wav");
    writeFile(sound, sound_files::levelWave(3, 4000));  // long enough to be still sounding when the test looks
    table.MMCw.setFileName(sound.toStdString());
    table.MMCw.command("Open");
    // Nothing sounds before the turn, so the single sound after it is the played card's.
    ASSERT_EQ(platform::AudioSystem::soundsPlaying(), 0);
    prepare({}, {7, 17, 4});

    table.gioco2();

    EXPECT_EQ(platform::AudioSystem::soundsPlaying(), 1);
    // Closed so the sound does not carry into later tests.
    table.MMCw.command("Close");
}

}  // namespace
