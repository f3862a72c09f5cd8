/*
 * Sets up a loaded table for tests that run a hand's steps themselves. The constructor fixes the
 * folder, instant timer ticks that record each pause, the random seed and the match variables
 * before table.load(), so the dealer drawn by the load repeats from run to run. The helpers place
 * cards through the table's own cell geometry and read pixel colours back from its surface, which
 * relies on the card size set by setCardSize.
 */
#include "CardTable.h"

#include "MatchVariables.h"
#include "SolidPicture.h"
#include "hand/TablePlaces.h"
#include "platform/Program.h"
#include "platform/Random.h"
#include "platform/Timer.h"

CardTable::CardTable(std::uint64_t seed) {
    platform::Program::setFolder(folder_.path().toStdString());
    // Each pause the game asks for is recorded instead of waited out, then passed to onPause when
    // a test has set one.
    platform::Timer::setInstantTicks(true, [this](int32_t ms) {
        pauses.push_back(ms);
        if (onPause) onPause(ms);
    });
    platform::Random::fixSeed(seed);
    // Before the load, which draws the first dealer.
    resetMatchVariables();
    table.attach(score);
    score.attach(table);
    table.load();
}

CardTable::~CardTable() { platform::Timer::setInstantTicks(false); }

// Each code adds 0x101 to a fixed base, so the 40 faces differ: code 1 gives 0x800141 and code 40
// gives 0x802868.
platform::Color CardTable::faceColour(int code) { return 0x800040 + code * 0x000101; }

void CardTable::useSolidFaces() {
    for (int16_t n = 1; n <= 40; ++n) {
        table.carta(n).setPicture(solidPicture(folder_.filePath(QString("face-%1.svg").arg(n)), faceColour(n)));
    }
    const platform::Picture back = solidPicture(folder_.filePath("back.svg"), kBackColour);
    table.Mazzo.setPicture(back);
    // dorso's indices run from 0 to its upper bound inclusive.
    for (int16_t i = 0; i <= table.dorso.upperBound(); ++i) table.dorso(i).setPicture(back);
}

void CardTable::setCardSize(float W, float H) {
    // The centre is half the surface's current scale, and the grid origin is derived from that
    // centre and the card size.
    table.centroX = table.surface().scaleWidth() / 2;
    table.centroY = table.surface().scaleHeight() / 2;
    table.larghezzacarta = W;
    table.altezzacarta = H;
    table.tavoloX = places::tavoloX(table.centroX, W);
    table.tavoloY = places::tavoloY(table.centroY, H);
}

void CardTable::lay(int row, int col, int16_t code) {
    // The code is recorded in the grid before the card is drawn at the position computed from the
    // same row and column.
    table.tavolo(row, col) = code;
    table.disegnacarta(table.carta(code), places::cellaX(table.tavoloX, table.larghezzacarta, col),
                       places::cellaY(table.tavoloY, table.altezzacarta, row), true);
}

platform::Color CardTable::colourInside(float x, float y) const {
    // Samples the card's centre, half a card from its top-left corner.
    return table.surface().pointColor(x + table.larghezzacarta / 2, y + table.altezzacarta / 2);
}

platform::Color CardTable::colourInside(const platform::PictureBox& holder) const {
    return colourInside(holder.left(), holder.top());
}

bool CardTable::framed(float x, float y) const {
    // Samples 3 units in from the left edge at mid-height and compares the colour exactly with
    // kRed.
    return table.surface().pointColor(x + 3, y + table.altezzacarta / 2) == kRed;
}

bool CardTable::framed(const platform::PictureBox& holder) const { return framed(holder.left(), holder.top()); }
