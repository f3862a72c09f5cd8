#include "PlayTable.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <algorithm>

#include "hand/SlidePace.h"
#include "hand/TablePlaces.h"
#include "platform/Picture.h"
#include "platform/Program.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "shared/modZerla.h"

namespace {

constexpr uint64_t kSeed = 7919;
constexpr uint8_t kMiddleRate = 20;

platform::Picture solidPicture(const QString& folder, int index, platform::Color colour) {
    const QString path = folder + QStringLiteral("/solid-%1.svg").arg(index);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QString rgb = QString::asprintf("#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                                              (colour >> 16) & 0xFF);
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                  "<rect width='10' height='10' fill='%1'/></svg>")
                       .arg(rgb)
                       .toUtf8());
    }
    file.close();
    return platform::Picture::load(path.toStdString());
}

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

PlayTable::PlayTable(QSize window) {
    platform::Program::setFolder(folder_.path().toStdString());
    platform::Timer::setInstantTicks(true, [this](int32_t ms) {
        pauses.push_back(ms);
        if (onPause) onPause(ms);
    });
    platform::Random::fixSeed(kSeed);
    modZerla::tipopartita = 0;
    modZerla::rigapunti = 0;
    modZerla::puntigiocatore = 0;
    modZerla::punticomputer = 0;
    table.attach(score);
    score.attach(table);
    table.load();
    table.setGeometry(QRect(QPoint(0, 0), window));
    table.show();
    settle();
    table.velocita = kMiddleRate;
    clearTable();
    setCardSize(60, 100);
}

PlayTable::~PlayTable() { platform::Timer::setInstantTicks(false); }

void PlayTable::setCardSize(float W, float H) {
    table.centroX = table.surface().scaleWidth() / 2;
    table.centroY = table.surface().scaleHeight() / 2;
    table.larghezzacarta = W;
    table.altezzacarta = H;
    table.tavoloX = places::tavoloX(table.centroX, W);
    table.tavoloY = places::tavoloY(table.centroY, H);
    table.mucchioY[1] = places::mucchioGiocatoreY(table.centroY, H);
    table.mucchioY[2] = places::kMucchioComputerY;
}

void PlayTable::setActivationCardSize() {
    setCardSize(table.scalacarte * table.carta(1).width(),
                table.scalacarte * table.carta(1).height());
}

platform::Color PlayTable::faceColour(int16_t code) { return 0x800040 + code * 0x000101; }

void PlayTable::useSolidFaces() {
    for (int16_t n = 1; n <= 40; ++n)
        table.carta(n).setPicture(solidPicture(folder_.path(), n, faceColour(n)));
    const platform::Picture back = solidPicture(folder_.path(), 0, kBackColour);
    table.Mazzo.setPicture(back);
    for (int16_t i = 0; i <= table.dorso.upperBound(); ++i) table.dorso(i).setPicture(back);
}

void PlayTable::clearTable() {
    table.surface().setBackColor(kGreen);
    table.coloretavolo = kGreen;
    table.tavolo.clear();
    table.carteinattesa.clear();
    for (int16_t n = 1; n <= 40; ++n) table.carta(n).tag.clear();
}

void PlayTable::lay(int row, int col, int16_t code) {
    table.tavolo(row, col) = code;
    table.disegnacarta(table.carta(code), places::cellaX(table.tavoloX, table.larghezzacarta, col),
                       places::cellaY(table.tavoloY, table.altezzacarta, row), true);
}

void PlayTable::playToSpot(int16_t code, int16_t side) {
    table.turno = side;
    table.cartagiocata = code;
    table.valoregiocata = static_cast<int16_t>(code % 10 == 0 ? 10 : code % 10);
    table.disegnacarta(table.carta(code), places::postogiocataX(table.centroX),
                       places::postogiocataY(table.centroY, table.altezzacarta), true);
}

void PlayTable::click(float x, float y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    platform::Surface& s = table.surface();
    const QPointF at(x * s.pixelsPerUnitX(), y * s.pixelsPerUnitY());
    QMouseEvent press(QEvent::MouseButtonPress, at, s.mapToGlobal(at), button, button, modifiers);
    QApplication::sendEvent(&s, &press);
}

void PlayTable::clickCard(const platform::PictureBox& holder) {
    click(holder.left() + table.larghezzacarta / 2, holder.top() + table.altezzacarta / 2);
}

platform::Color PlayTable::colourInside(float x, float y) const {
    return table.surface().pointColor(x + table.larghezzacarta / 2, y + table.altezzacarta / 2);
}

platform::Color PlayTable::colourInside(const platform::PictureBox& holder) const {
    return colourInside(holder.left(), holder.top());
}

bool PlayTable::framed(float x, float y) const {
    return table.surface().pointColor(x + 3, y + table.altezzacarta / 2) == kRed;
}

bool PlayTable::framed(const platform::PictureBox& holder) const {
    return framed(holder.left(), holder.top());
}

std::vector<int32_t> PlayTable::unitPauses() const {
    std::vector<int32_t> units;
    std::copy_if(pauses.begin(), pauses.end(), std::back_inserter(units),
                 [](int32_t ms) { return ms != hand::kPassoScorrimentoMs; });
    return units;
}
