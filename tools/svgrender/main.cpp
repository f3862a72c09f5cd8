// svgrender png IN.svg OUT.png WIDTH HEIGHT
//     Renders one picture, stretched to WIDTH x HEIGHT, on a transparent ground.
// svgrender sheet OUT.png CELLWIDTH CELLHEIGHT COLUMNS [--ground COLOUR] IN.svg...
//     Lays the pictures out on the game's table green (or the given colour, e.g. the chooser's
//     blue for the banner), each stretched to one cell, so that they can be judged at the size
//     and the non-uniform stretch the game shows them.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

namespace {

const QColor kTableGreen(0, 0x70, 0);
constexpr int kGap = 8;

bool renderInto(QPainter& painter, const QString& path, const QRectF& box) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", qPrintable(path));
        return false;
    }
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, box);
    return true;
}

int renderOne(const QStringList& args) {
    if (args.size() != 4) return 2;
    QImage image(args[2].toInt(), args[3].toInt(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool ok = renderInto(painter, args[0], QRectF(0, 0, image.width(), image.height()));
    painter.end();
    return ok && image.save(args[1]) ? 0 : 1;
}

int renderSheet(const QStringList& args) {
    if (args.size() < 5) return 2;
    const int cellWidth = args[1].toInt();
    const int cellHeight = args[2].toInt();
    const int columns = args[3].toInt();
    QStringList pictures = args.mid(4);
    QColor ground = kTableGreen;
    if (pictures.size() > 2 && pictures[0] == "--ground") {
        ground = QColor(pictures[1]);
        pictures = pictures.mid(2);
    }
    const int rows = (pictures.size() + columns - 1) / columns;
    QImage sheet(kGap + columns * (cellWidth + kGap), kGap + rows * (cellHeight + kGap), QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    bool ok = true;
    for (int i = 0; i < pictures.size(); ++i) {
        const QRectF cell(kGap + (i % columns) * (cellWidth + kGap), kGap + (i / columns) * (cellHeight + kGap),
                          cellWidth, cellHeight);
        ok = renderInto(painter, pictures[i], cell) && ok;
    }
    painter.end();
    return ok && sheet.save(args[0]) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return 2;
    const QString mode = args.takeFirst();
    const int status = mode == "png" ? renderOne(args) : mode == "sheet" ? renderSheet(args) : 2;
    if (status == 2) {
        std::fprintf(stderr,
                     "usage: svgrender png IN.svg OUT.png W H\n"
                     "       svgrender sheet OUT.png CELLW CELLH COLUMNS [--ground COLOUR] IN.svg...\n");
    }
    return status;
}
