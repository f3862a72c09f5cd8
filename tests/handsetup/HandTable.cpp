/*
 * Builds the hand tests' table: seeded, maximized over the screen and settled before any test
 * runs, with solid card faces, a green cloth and cards of 60 x 100. It adds helpers that lay
 * cards, give the computer a hand and read the marked table cards back in grid order.
 */
#include "HandTable.h"

#include <QScreen>
#include <string>

#include "hand/TablePlaces.h"
#include "support/Settle.h"

namespace {

constexpr uint64_t kSeed = 20240611;

}  // namespace

HandTable::HandTable() : CardTable(kSeed) {
    useSolidFaces();
    table.setGeometry(table.screen()->availableGeometry());
    table.showMaximized();
    settle();
    table.velocita = kMiddleRate;
    table.surface().setBackColor(kGreen);
    setCardSize(60, 100);
}

void HandTable::layAll(const std::vector<Laid>& cards) {
    for (const Laid& l : cards) lay(l.row, l.col, l.code);
}

std::vector<HandTable::Laid> HandTable::nineCards() {
    std::vector<Laid> cards;
    for (int16_t code = 1; code <= 9; ++code) {
        // Fills rows of four: code 1 goes to row 1 column 1, code 4 to row 1 column 4, code 5 to
        // row 2 column 1, and code 9 to row 3 column 1.
        cards.push_back({(code - 1) / 4 + 1, (code - 1) % 4 + 1, code});
    }
    return cards;
}

void HandTable::giveComputer(const std::array<int16_t, 3>& codes) {
    for (int16_t i = 0; i <= 2; ++i) {
        table.dorso(i).tag = std::to_string(codes[i]);
        if (codes[i] != 0) {
            table.disegnacarta(table.dorso(i), places::manoX(table.centroX, table.larghezzacarta, i),
                               places::kManoComputerY, true);
        }
    }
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
