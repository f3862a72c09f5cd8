/*
 * Fixture that shows the table window with a fixed seed and a fixed rate. It clears the table and
 * sets 60 x 100 cards, keeping the pile rows in step with the card size. Its helpers put a card on
 * the played-card spot as a play does, click logical points, and filter slide steps out of the
 * recorded pauses.
 */
#include "PlayTable.h"

#include <algorithm>

#include "hand/TablePlaces.h"
#include "shared/Pacing.h"
#include "support/MousePress.h"
#include "support/Settle.h"

namespace {

// The seed is passed to CardTable, so every fixture starts from the same seed.
constexpr uint64_t kSeed = 7919;

}  // namespace

PlayTable::PlayTable(QSize window) : CardTable(kSeed) {
    table.setGeometry(QRect(QPoint(0, 0), window));
    table.show();
    settle();
    table.velocita = kMiddleRate;
    clearTable();
    setCardSize(60, 100);
}

void PlayTable::setCardSize(float W, float H) {
    CardTable::setCardSize(W, H);
    table.mucchioY[1] = places::mucchioGiocatoreY(table.centroY, H);
    // The player's pile row depends on the card height, while the computer's is fixed.
    table.mucchioY[2] = places::kMucchioComputerY;
}

void PlayTable::setActivationCardSize() {
    setCardSize(table.scalacarte * table.carta(1).width(), table.scalacarte * table.carta(1).height());
}

void PlayTable::clearTable() {
    table.surface().setBackColor(kGreen);
    table.coloretavolo = kGreen;
    table.tavolo.clear();
    table.carteinattesa.clear();
    for (int16_t n = 1; n <= 40; ++n) table.carta(n).tag.clear();
}

void PlayTable::playToSpot(int16_t code, int16_t side) {
    table.turno = side;
    table.cartagiocata = code;
    // A rank of 0 counts as 10. For example, 17 gives 7, and 30 and 40 give 10.
    table.valoregiocata = static_cast<int16_t>(code % 10 == 0 ? 10 : code % 10);
    table.disegnacarta(table.carta(code), places::postogiocataX(table.centroX),
                       places::postogiocataY(table.centroY, table.altezzacarta), true);
}

void PlayTable::click(float x, float y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    pressInFrame(table.surface(), x, y, button, modifiers);
}

void PlayTable::clickCard(const platform::PictureBox& holder) {
    click(holder.left() + table.larghezzacarta / 2, holder.top() + table.altezzacarta / 2);
}

std::vector<int32_t> PlayTable::unitPauses() const {
    std::vector<int32_t> units;
    // Pauses equal to the slide step are dropped, so only the unit pauses remain.
    std::copy_if(pauses.begin(), pauses.end(), std::back_inserter(units),
                 [](int32_t ms) { return ms != pacing::kPassoScorrimentoMs; });
    return units;
}
