#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "SongTable.h"
#include "platform/Picture.h"
#include "support/SolidPicture.h"

namespace {

using Texts = std::vector<std::string>;

constexpr platform::Color kFrameColour = 0x204080;
constexpr platform::Color kAround = 0x00FFFF;  // painted around the frame's area beforehand

// The frame picture replaced by one plain colour, so that every point it covers reads back as it.
platform::Picture plainPicture(const QTemporaryDir& dir) {
    return solidPicture(dir.filePath("plain.svg"), kFrameColour, QSize(195, 145));
}

struct FrameArea {
    float left, top, right, bottom;
};

FrameArea frameArea(const TableProbe& table) {
    const float w = table.quadro.width();
    const float h = table.quadro.height();
    return {10, table.centroY - h / 2, 10 + w, table.centroY + h / 2};
}

// The area reads `inside` a unit within each corner and in its middle, and `outside` a unit and a
// half beyond each edge (a unit is more than a pixel, and the painting rounds to whole pixels).
void expectArea(const TableProbe& table, platform::Color inside, platform::Color outside) {
    const platform::Surface& s = table.surface();
    const FrameArea a = frameArea(table);
    const float midX = (a.left + a.right) / 2;
    const float midY = (a.top + a.bottom) / 2;
    for (auto [x, y] : {std::pair{a.left + 1, a.top + 1},
                        {a.right - 1, a.top + 1},
                        {a.left + 1, a.bottom - 1},
                        {a.right - 1, a.bottom - 1},
                        {midX, midY}}) {
        EXPECT_EQ(s.pointColor(x, y), inside) << x << "," << y;
    }
    for (auto [x, y] :
         {std::pair{a.left - 1.5f, midY}, {a.right + 1.5f, midY}, {midX, a.top - 1.5f}, {midX, a.bottom + 1.5f}}) {
        EXPECT_EQ(s.pointColor(x, y), outside) << x << "," << y;
    }
}

// The distinct colours of the whole surface, as 0xBBGGRR.
std::set<platform::Color> coloursOf(const TableProbe& table) {
    const QImage& image = table.surface().image();
    std::set<platform::Color> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            colours.insert(qBlue(p) << 16 | qGreen(p) << 8 | qRed(p));
        }
    }
    return colours;
}

struct FrameTable : SongTable {
    FrameTable() : SongTable({"alba.mid", "bolero.mid"}) {
        table.quadro.setPicture(plainPicture(dir));
        table.surface().setBackColor(kAround);
    }
};

TEST(SongFrame, PaintsTheFrameAtTheLeftEdgeWithThePlateCentredInIt) {
    FrameTable t;
    TableProbe& z = t.table;
    for (float grow : {1.0f, 1.0f, 1.25f}) {  // a second call alike, then sizes stretched by a resize
        z.quadro.move(z.quadro.left(), z.quadro.top(), z.quadro.width() * grow, z.quadro.height() * grow);
        z.CmdSong.move(z.CmdSong.left(), z.CmdSong.top(), z.CmdSong.width() * grow, z.CmdSong.height() * grow);
        z.Quadro_Song();
        expectArea(z, kFrameColour, kAround);
        const FrameArea a = frameArea(z);
        EXPECT_NEAR(z.CmdSong.left() + z.CmdSong.width() / 2, (a.left + a.right) / 2, 1);
        EXPECT_NEAR(z.CmdSong.top() + z.CmdSong.height() / 2, z.centroY, 1);
        EXPECT_TRUE(z.CmdSong.visible());
    }
}

// The frame is in the first picture of an activation while music plays: a resize has it rendered on the worker, at
// the size it is then painted at, so the window thread renders none of it. Without music nothing is prepared.
TEST(SongFrame, AResizeHasTheFrameRenderedAheadWhileMusicPlays) {
    for (const int16_t song : {1, 0}) {
        SCOPED_TRACE(song);
        FrameTable t;
        TableProbe& z = t.table;
        z.canzone = song;
        z.Form_Resize();
        // The worker renders in the order it was asked: once this is done, so is everything asked before.
        platform::Picture::prepare({}, QSize(1, 1)).waitForFinished();
        const int before = platform::Picture::windowThreadRenders();
        z.Quadro_Song();
        EXPECT_EQ(platform::Picture::windowThreadRenders() - before, song == 0 ? 1 : 0);
    }
}

struct EraseCase {
    const char* name;
    platform::Color background;
};

class NoneErasesTheFrame : public ::testing::TestWithParam<EraseCase> {};

TEST_P(NoneErasesTheFrame, InTheCurrentBackgroundColourAndHidesThePlate) {
    FrameTable t;
    TableProbe& z = t.table;
    z.surface().setBackColor(GetParam().background);
    const FrameArea a = frameArea(z);
    z.surface().fillBox(a.left - 5, a.top - 5, a.right + 5, a.bottom + 5, kAround);
    z.All(0).click();  // the sequence's pick draws the frame
    ASSERT_EQ(z.surface().pointColor(a.left + 20, z.centroY), kFrameColour);

    z.nomusic(0).click();
    expectArea(z, GetParam().background, kAround);
    // Not a pixel of the frame is left, not even a blended one at its edges.
    EXPECT_EQ(coloursOf(z), (std::set<platform::Color>{GetParam().background, kAround}));
    EXPECT_FALSE(z.CmdSong.visible());
    EXPECT_EQ(t.ticked(), (Texts{"None"}));
    EXPECT_EQ(z.canzone, 0);
    EXPECT_EQ(t.savedChoice(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, NoneErasesTheFrame,
                         ::testing::Values(EraseCase{"WhileTheMatchTypeIsChosen", 0xF5AAA0},
                                           EraseCase{"DuringAHand", 0x7000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
