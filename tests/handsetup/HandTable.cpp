#include "HandTable.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include "hand/TablePlaces.h"
#include "platform/Picture.h"
#include "platform/Program.h"
#include "platform/Random.h"
#include "platform/Timer.h"

namespace {

constexpr uint64_t kSeed = 20240611;
constexpr uint8_t kMiddleRate = 20;

platform::Picture solidPicture(const QString& folder, const std::string& name,
                               platform::Color colour) {
    const QString path = folder + "/" + QString::fromStdString(name) + ".svg";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QString rgb = QString::asprintf("#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                                              (colour >> 16) & 0xFF);
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' "
                                  "viewBox='0 0 10 10'>"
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

platform::Color HandTable::faceColour(int code) { return 0x800040 + code * 0x000101; }

HandTable::HandTable() {
    platform::Program::setFolder(folder_.path().toStdString());
    platform::Timer::setInstantTicks(true, [this](int32_t ms) { pauses.push_back(ms); });
    platform::Random::fixSeed(kSeed);
    table.attach(score);
    score.attach(table);
    table.load();

    for (int16_t n = 1; n <= 40; ++n) {
        table.carta(n).setPicture(solidPicture(folder_.path(), std::to_string(n), faceColour(n)));
    }
    const platform::Picture back = solidPicture(folder_.path(), "back", kBackColour);
    for (int16_t i = 0; i <= 2; ++i) table.dorso(i).setPicture(back);
    table.Mazzo.setPicture(back);

    // Shown without an activation: these tests run the hand's routines themselves, and an
    // activation would start a match of its own.
    table.setGeometry(table.screen()->availableGeometry());
    table.showMaximized();
    settle();
    table.velocita = kMiddleRate;
    table.surface().setBackColor(kGreen);
    setCardSize(60, 100);
}

HandTable::~HandTable() { platform::Timer::setInstantTicks(false); }

void HandTable::setCardSize(float W, float H) {
    table.centroX = table.surface().scaleWidth() / 2;
    table.centroY = table.surface().scaleHeight() / 2;
    table.larghezzacarta = W;
    table.altezzacarta = H;
    table.tavoloX = places::tavoloX(table.centroX, W);
    table.tavoloY = places::tavoloY(table.centroY, H);
}

void HandTable::lay(int row, int col, int16_t code) {
    table.tavolo(row, col) = code;
    table.disegnacarta(table.carta(code), places::cellaX(table.tavoloX, table.larghezzacarta, col),
                       places::cellaY(table.tavoloY, table.altezzacarta, row), true);
}

void HandTable::layAll(const std::vector<Laid>& cards) {
    for (const Laid& l : cards) lay(l.row, l.col, l.code);
}

std::vector<HandTable::Laid> HandTable::nineCards() {
    std::vector<Laid> cards;
    for (int16_t code = 1; code <= 9; ++code) {
        cards.push_back({(code - 1) / 4 + 1, (code - 1) % 4 + 1, code});
    }
    return cards;
}

void HandTable::giveComputer(const std::array<int16_t, 3>& codes) {
    for (int16_t i = 0; i <= 2; ++i) {
        table.dorso(i).tag = std::to_string(codes[i]);
        if (codes[i] != 0) {
            table.disegnacarta(table.dorso(i),
                               places::manoX(table.centroX, table.larghezzacarta, i),
                               places::kManoComputerY, true);
        }
    }
}

platform::Color HandTable::colourInside(float x, float y) const {
    return table.surface().pointColor(x + table.larghezzacarta / 2, y + table.altezzacarta / 2);
}

platform::Color HandTable::colourInside(const platform::PictureBox& holder) const {
    return colourInside(holder.left(), holder.top());
}

bool HandTable::framed(const platform::PictureBox& holder) const {
    return table.surface().pointColor(holder.left() + 3, holder.top() + table.altezzacarta / 2) ==
           kRed;
}

std::vector<int16_t> HandTable::markedCards() {
    std::vector<int16_t> marked;
    for (int r = 1; r <= zerla::TableGrid::kRows; ++r) {
        for (int c = 1; c <= zerla::TableGrid::kCols; ++c) {
            const int16_t code = table.tavolo(r, c);
            if (code != 0 && table.carta(code).tag == "SEL") marked.push_back(code);
        }
    }
    return marked;
}
