#include <QTemporaryDir>

#include "ScoreWindowFixture.h"
#include "platform/Picture.h"
#include "support/SolidPicture.h"

namespace {

struct Thumbnail {
    int16_t element;
    int16_t lato, seme, posizione;
    int16_t codice;  // 0: hidden
    float left;
};

// Each side's best card of a suit by its primiera position; 11 is a suit the side did not take.
const Thumbnail kThumbnails[] = {
    {1, 1, 1, 1, 7, 50},  {2, 1, 2, 11, 0, 100},  {3, 1, 3, 3, 21, 150}, {4, 1, 4, 10, 40, 200},
    {5, 2, 1, 2, 6, 550}, {6, 2, 2, 10, 20, 600}, {7, 2, 3, 11, 0, 650}, {8, 2, 4, 3, 31, 700},
};

TEST_F(ScoreWindowTest, ThumbnailsShowEachSidesPrimieraCardsFromTheTablesFaces) {
    // A picture of its own for every face, so that each thumbnail can tell which face it was given.
    QTemporaryDir folder;
    for (int16_t n = 1; n <= 40; ++n) {
        const platform::Picture face =
            solidPicture(folder.filePath(QString("face-%1.svg").arg(n)), 0x000000, QSize(100, 186));
        ASSERT_FALSE(face.isNull());
        table.carta(n).setPicture(face);
    }

    for (const Thumbnail& t : kThumbnails) modZerla::settanta[t.lato][t.seme] = t.posizione;
    endHand(kPlayerTakesAll);

    for (const Thumbnail& t : kThumbnails) {
        SCOPED_TRACE("imgset(" + std::to_string(t.element) + ")");
        const platform::PictureBox& img = score.imgset(t.element);
        EXPECT_NEAR(img.left(), t.left, 0.01);
        EXPECT_NEAR(img.top(), 5, 0.01);
        EXPECT_EQ(img.visible(), t.codice != 0);
        if (t.codice != 0) {
            EXPECT_TRUE(img.picture() == table.carta(t.codice).picture());
        }
    }
    // Drawn over the title bar they stand on: the face's black where one is shown, the title's
    // yellow elsewhere.
    const QImage shot = score.surface().grab().toImage();
    const auto pixelAt = [&](float x, float y) {
        return shot.pixelColor(int(x * score.surface().pixelsPerUnitX()), int(y * score.surface().pixelsPerUnitY()));
    };
    EXPECT_EQ(pixelAt(50 + 9, 5 + 15), QColor(Qt::black));
    EXPECT_EQ(pixelAt(100 + 9, 5 + 15), QColor(0xFF, 0xFF, 0xC0));
}

// The first showing learns the thumbnails' size; from then on, whatever cards a hand's primiera shows are
// rendered already, on the worker, and the window thread renders none of them.
TEST_F(ScoreWindowTest, LaterHandsThumbnailsAreRenderedAheadOffTheWindowThread) {
    QTemporaryDir folder;
    for (int16_t n = 1; n <= 40; ++n) {
        table.carta(n).setPicture(
            solidPicture(folder.filePath(QString("face-%1.svg").arg(n)), 0x800040 + n * 0x000101, QSize(100, 186)));
    }
    const std::array<std::array<int16_t, 4>, 3> positions = {{{1, 2, 3, 4}, {10, 9, 8, 7}, {5, 6, 2, 1}}};
    for (std::size_t hand = 0; hand < positions.size(); ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand + 1));
        for (int16_t seme = 1; seme <= 4; ++seme) {
            modZerla::settanta[1][seme] = positions[hand][seme - 1];
            modZerla::settanta[2][seme] = positions[hand][4 - seme];
        }
        if (hand > 0) clickFirstButton();
        // What the worker was asked before this showing is done: a player reads a sheet for longer.
        platform::Picture::prepare({}, QSize(1, 1)).waitForFinished();
        const int before = platform::Picture::windowThreadRenders();
        endHand(kPlayerTakesAll);
        score.surface().grab();  // the thumbnails painted over the sheet
        if (hand > 0) {
            EXPECT_EQ(platform::Picture::windowThreadRenders() - before, 0);
        }
    }
}

}  // namespace
