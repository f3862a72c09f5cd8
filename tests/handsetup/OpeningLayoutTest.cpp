
/*
 * Checks how a hand opens. Mescola clears the grid, lays the deck's first four cards in the middle
 * row, draws the deck on the dealer's side, wipes the cloth, shows the Verde and Rosso controls
 * and starts the music. daicarte then deals three cards to each side from the deck position.
 * Positions follow from the fixture's card size, so each expected x and y is a literal.
 */
#include <numeric>

#include "HandTable.h"
#include "platform/media/MusicStream.h"
#include "shared/modZerla.h"
#include "support/SoundFiles.h"
#include "support/WriteFile.h"

namespace {

using OpeningLayout = HandTable;

// With the centre (400, 300) and cards of 60 x 100.
constexpr float kColumnX[] = {271, 337, 403, 469};
constexpr float kRow2Y = 250;
// Hand slots are 66 apart like the columns; the middle one spans 370 to 430 and is centred on x
// 400.
constexpr float kSlotX[] = {304, 370, 436};

TEST_F(OpeningLayout, LaysTheFourTopCardsInTheMiddleRowAndTheDeckOnTheDealersRow) {
    struct Case {
        uint8_t mazziere;
        float deckY, otherRowY;
    };
    // The deck's row follows the dealer: y 495 at the bottom for dealer 1, y 5 at the top for
    // dealer 2.
    for (const Case& c : {Case{1, 495, 5}, Case{2, 5, 495}}) {
        SCOPED_TRACE(int(c.mazziere));
        modZerla::mazziere = c.mazziere;
        // A red cloth and a red box near the left edge, both of which the wipe must cover.
        table.surface().setBackColor(0xFF0000);
        table.surface().fillBox(40, 280, 60, 320, kRed);
        // Hidden so the checks below see Mescola show them again.
        for (int16_t i = 0; i <= 1; ++i) {
            table.Verde(i).setVisible(false);
            table.Rosso(i).setVisible(false);
        }
        lay(1, 1, 33);  // a card of the last hand still on the grid

        table.Mescola();

        EXPECT_EQ(table.posmazzo, 4);
        EXPECT_EQ(table.mucchioY[1], 495);
        EXPECT_EQ(table.mucchioY[2], 5);
        for (int col = 1; col <= 4; ++col) {
            const int16_t code = modZerla::cartemazzo[col];
            // Rows 1 and 3 are empty again, including the leftover card at row 1, column 1.
            EXPECT_EQ(table.tavolo(1, col), 0);
            EXPECT_EQ(table.tavolo(2, col), code);
            EXPECT_EQ(table.tavolo(3, col), 0);
            EXPECT_FLOAT_EQ(table.carta(code).left(), kColumnX[col - 1]);
            EXPECT_FLOAT_EQ(table.carta(code).top(), kRow2Y);
            EXPECT_EQ(colourInside(table.carta(code)), faceColour(code)) << "column " << col;
        }
        EXPECT_EQ(colourInside(680, c.deckY), kBackColour);
        EXPECT_EQ(colourInside(680, c.otherRowY), kGreen);
        // The wipe covered what was drawn before, the last hand's cards included.
        EXPECT_EQ(table.surface().backColor(), kGreen);
        EXPECT_EQ(table.surface().pointColor(50, 300), kGreen);
        EXPECT_EQ(colourInside(kColumnX[0], 144), kGreen);
        EXPECT_EQ(table.surface().pointColor(400, 300), kGreen);

        for (int16_t i = 0; i <= 1; ++i) {
            EXPECT_TRUE(table.Verde(i).visible() && table.Rosso(i).visible());
        }
        const auto& pool = modZerla::elencocarte;
        // The list that contamano fills sums to 0 after Mescola.
        EXPECT_EQ(std::accumulate(pool.begin(), pool.end(), 0), 0);
    }
}

TEST_F(OpeningLayout, PilesRowRoundsToTheNearestUnit) {
    modZerla::mazziere = 1;
    setCardSize(60, 90.3f);
    table.Mescola();
    // Cards 90.3 high put the row at 505, and the point at y 504 stays green, so nothing is drawn
    // a unit higher.
    EXPECT_EQ(table.mucchioY[1], 505);
    EXPECT_EQ(colourInside(680, 505), kBackColour);
    EXPECT_EQ(table.surface().pointColor(700, 504), kGreen);
}

TEST_F(OpeningLayout, AsksTheMusicToPlayEvenWithMusicOff) {
    const QString song = folder_.filePath("song.mid");
    writeFile(song, sound_files::song({60}, 4));  // long enough to be still playing when the test looks
    table.canzone = 0;
    table.MMC1.setFileName(song.toStdString());
    table.MMC1.command("Open");
    // Nothing plays before Mescola, so any playing afterwards is its doing.
    ASSERT_FALSE(platform::MusicStream::playing());
    modZerla::mazziere = 2;

    table.Mescola();

    EXPECT_TRUE(platform::MusicStream::playing());
    table.MMC1.command("Close");
}

TEST_F(OpeningLayout, DealsEachSlotFromTheDeckFaceUpForThePlayerAndAsABackForTheComputer) {
    // The deck in order but for positions 7 and 23: the computer's first card is the seven of
    // Denari.
    std::iota(modZerla::cartemazzo.begin(), modZerla::cartemazzo.end(), 0);
    // With the deck 0, 1, 2 and so on except for these two, position 7 holds 23 and position 23
    // holds 7.
    std::swap(modZerla::cartemazzo[7], modZerla::cartemazzo[23]);
    struct Case {
        int16_t posmazzo;
        std::array<int16_t, 3> player;
        std::array<const char*, 3> tags;
    };
    // Traced for posmazzo 4: the player gets positions 5 to 7, codes 5, 6 and 23, and the computer
    // gets positions 23 to 25, codes 7, 24 and 25. For posmazzo 19 the positions are 20 to 22 and
    // 38 to 40.
    const Case cases[] = {{4, {5, 6, 23}, {"7", "24", "25"}}, {19, {20, 21, 22}, {"38", "39", "40"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posmazzo);
        // A colour the centre never shows in a game: the sample is read back, not assumed.
        table.surface().fillBox(398, 298, 402, 302, 0x123456);
        table.posmazzo = c.posmazzo;

        table.daicarte();

        EXPECT_EQ(table.posmazzo, c.posmazzo + 3);
        // The table colour is the one sampled at the centre, the 0x123456 just painted there.
        EXPECT_EQ(table.coloretavolo, 0x123456);
        for (int16_t i = 0; i <= 2; ++i) {
            const platform::PictureBox& face = table.carta(c.player[i]);
            EXPECT_FLOAT_EQ(face.left(), kSlotX[i]);
            EXPECT_FLOAT_EQ(face.top(), 495);
            EXPECT_EQ(colourInside(face), faceColour(c.player[i]));
            const platform::PictureBox& back = table.dorso(i);
            EXPECT_EQ(back.tag, c.tags[i]);
            EXPECT_FLOAT_EQ(back.left(), kSlotX[i]);
            EXPECT_FLOAT_EQ(back.top(), 5);
            EXPECT_EQ(colourInside(back), kBackColour);
        }
    }
}

}  // namespace
