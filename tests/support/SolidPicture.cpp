/*
 * Builds a one-colour SVG of the given size, writes it to disk and loads it back through the
 * game's picture loader, so a test gets a file like the game's own.
 */
#include "SolidPicture.h"

#include "WriteFile.h"

namespace {

constexpr char kSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>"
    "<rect width='%1' height='%2' fill='%3'/></svg>";

}  // namespace

platform::Picture solidPicture(const QString& path, platform::Color colour, QSize size) {
    const QString svg = QString(kSvg).arg(QString::number(size.width()), QString::number(size.height()),
                                          platform::toQColor(colour).name());
    writeFile(path, svg.toUtf8());
    return platform::Picture::load(path.toStdString());
}
