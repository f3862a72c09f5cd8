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

}  // namespace
