// The pictures as the game loads them: from the resources of zerla_assets, linked statically.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// One QGuiApplication for the whole process, built on first use. argc and argv are static because
// Qt requires them to stay valid while the application lives.
QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "zerla_assets_pictures_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Qt's renderer reports what it cannot draw (an unsupported element, a broken reference) only as
// a warning; the picture then looks different in the game from the one we designed.
class RendererWarnings {
public:
    // The previous handler is kept for the destructor. Clearing the shared list limits taken() to
    // messages raised while this object lives.
    RendererWarnings() : previous_(qInstallMessageHandler(&RendererWarnings::collect)) { messages().clear(); }
    ~RendererWarnings() { qInstallMessageHandler(previous_); }
    QStringList taken() const { return messages(); }

private:
    static QStringList& messages() {
        static QStringList list;
        return list;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Debug and info messages are dropped. Warnings, critical and fatal messages are kept.
        if (type != QtDebugMsg && type != QtInfoMsg) messages().append(text);
    }
    QtMessageHandler previous_;
};

QImage render(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    // The picture is stretched to fill size, as CardFacesTest's 110×140 needs.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(size, QImage::Format_ARGB32);
    // Pixels left undrawn keep alpha 0, so distinctOpaqueColours skips them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

// A picture that failed to draw is empty or one flat colour.
int distinctOpaqueColours(const QImage& image) {
    std::vector<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 255 || std::find(seen.begin(), seen.end(), pixel) != seen.end()) continue;
            seen.push_back(pixel);
            if (seen.size() > 8) return static_cast<int>(seen.size());
        }
    }
    return static_cast<int>(seen.size());
}

struct PictureCase {
    QString path;
    QSize size;
};

// This makes gtest show the path in test output instead of the struct's bytes.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.path.toStdString(); }

std::vector<PictureCase> allPictures() {
    std::vector<PictureCase> cases;
    // Card codes run from 1 to 40. Each size is the viewBox and default size the file must
    // declare.
    for (int code = 1; code <= 40; ++code) cases.push_back({QString(":/cards/%1.svg").arg(code), {100, 186}});
    cases.push_back({":/cards/back.svg", {96, 153}});
    cases.push_back({":/pictures/quadro.svg", {195, 145}});
    cases.push_back({":/pictures/testo.svg", {291, 127}});
    cases.push_back({":/pictures/verde.svg", {32, 32}});
    cases.push_back({":/pictures/rosso.svg", {32, 32}});
    cases.push_back({":/pictures/led.svg", {13, 13}});
    cases.push_back({":/icons/zerla.svg", {256, 256}});
    return cases;
}

class PictureTest : public ::testing::TestWithParam<PictureCase> {
protected:
    static void SetUpTestSuite() { application(); }
};

TEST_P(PictureTest, LoadsCleanlyAtItsSizeAndDraws) {
    const PictureCase& picture = GetParam();
    RendererWarnings warnings;
    QSvgRenderer renderer(picture.path);
    ASSERT_TRUE(renderer.isValid());
    // The viewBox must start at the origin and match the size exactly.
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(picture.size)));
    EXPECT_EQ(renderer.defaultSize(), picture.size);
    const QImage image = render(picture.path, picture.size);
    // This is checked after render because warnings can also arise while drawing.
    EXPECT_TRUE(warnings.taken().isEmpty()) << warnings.taken().join('\n').toStdString();
    EXPECT_GT(distinctOpaqueColours(image), 2);
}

// Live text is drawn with whatever fonts the machine has, or none: words must be outlines.
TEST_P(PictureTest, HoldsNoLiveText) {
    QFile file(GetParam().path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // A plain search of the raw bytes, so "<text" inside an XML comment fails the test too.
    EXPECT_FALSE(content.contains("<text")) << "a <text> element";
    EXPECT_FALSE(content.contains("font-")) << "a font attribute";
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureTest, ::testing::ValuesIn(allPictures()));

TEST(ResourceTest, StaticLibraryResourcesNeedNoExplicitInitialisation) {
    // No Q_INIT_RESOURCE anywhere: linking zerla_assets alone must bring its resources.
    for (const char* path : {":/cards/1.svg", ":/cards/40.svg", ":/texts/about.txt", ":/icons/zerla-16.png"})
        EXPECT_TRUE(QFile::exists(path)) << path;
}

class IconTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { application(); }
};

TEST_P(IconTest, PngHasItsSizeAndATransparentGround) {
    const int size = GetParam();
    const QImage icon(QString(":/icons/zerla-%1.png").arg(size));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // Only the top-left corner is tested for transparency.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_GT(distinctOpaqueColours(icon), 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconTest, ::testing::Values(16, 32, 48, 64, 128, 256));

// Two cards are told apart at a glance only if a good share of their pixels differ, at the size
// and stretch the table shows them.
TEST(CardFacesTest, EveryFaceDiffersVisiblyFromEveryOtherAtTableSize) {
    application();
    const QSize tableSize(110, 140);
    // 110 × 140 = 15400 pixels, so enough is 308, or 2 percent.
    const int enough = tableSize.width() * tableSize.height() / 50;
    std::vector<QImage> faces;
    for (int code = 1; code <= 40; ++code) faces.push_back(render(QString(":/cards/%1.svg").arg(code), tableSize));
    // Each of the 780 unordered pairs is compared once. The message numbers cards from 1.
    for (int a = 0; a < 40; ++a) {
        for (int b = a + 1; b < 40; ++b) {
            int differing = 0;
            for (int y = 0; y < tableSize.height(); ++y) {
                for (int x = 0; x < tableSize.width(); ++x) {
                    const QColor p = faces[a].pixelColor(x, y), q = faces[b].pixelColor(x, y);
                    const int distance =
                        std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
                    // A pixel differs when its red, green and blue differences add up to more than
                    // 60. Alpha is not compared.
                    differing += distance > 60;
                }
            }
            EXPECT_GE(differing, enough) << "cards " << a + 1 << " and " << b + 1;
        }
    }
}

struct LampCase {
    QString path;
    QPoint litLamp;
    QPoint darkLamp;
    int litChannel;  // 0 red, 1 green
};

void PrintTo(const LampCase& c, std::ostream* out) { *out << c.path.toStdString(); }

class TurnLampTest : public ::testing::TestWithParam<LampCase> {
protected:
    static void SetUpTestSuite() { application(); }
    // This is the mean of the 5×5 square around centre, which must be at least 2 pixels inside the
    // image.
    static QColor averageAround(const QImage& image, QPoint centre) {
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = image.pixelColor(centre + QPoint(dx, dy));
                r += c.red(), g += c.green(), b += c.blue(), ++n;
            }
        }
        return QColor(r / n, g / n, b / n);
    }
};

// The green and the red lamp must not be swapped: the player reads whose turn it is from them.
TEST_P(TurnLampTest, OnlyTheNamedLampIsLit) {
    const LampCase& lamp = GetParam();
    const QImage image = render(lamp.path, {32, 32});
    const QColor lit = averageAround(image, lamp.litLamp);
    const QColor dark = averageAround(image, lamp.darkLamp);
    const int litValue = lamp.litChannel == 0 ? lit.red() : lit.green();
    const int otherValue = lamp.litChannel == 0 ? lit.green() : lit.red();
    EXPECT_GT(litValue, 180);
    // The lit channel must exceed 180 and lead the other channel by more than 60.
    EXPECT_GT(litValue, otherValue + 60);
    // If the lit lamp averages (40, 220, 40), a sum of 300, the dark lamp must sum to under 100.
    EXPECT_LT(dark.red() + dark.green() + dark.blue(), (lit.red() + lit.green() + lit.blue()) / 3);
}

// The two cases swap the points, so the lamp lit in one picture must be dark in the other.
INSTANTIATE_TEST_SUITE_P(Lamps, TurnLampTest,
                         ::testing::Values(LampCase{":/pictures/verde.svg", {16, 23}, {16, 9}, 1},
                                           LampCase{":/pictures/rosso.svg", {16, 9}, {16, 23}, 0}));

}  // namespace
