#include "platform/EventWait.h"
#include "shared/modZerla.h"
#include "table/TableLook.h"
#include "table/frmzerla.h"

namespace {

// The panel from the table centre: 200 units either side, 250 above and 110 below; its outline 2 units outside.
constexpr float kPannelloMezzaLarghezza = 200, kPannelloSopra = 250, kPannelloSotto = 110;
constexpr float kBordo = 2;
constexpr float kMargine = 10;  // the frame above the first button, the banner below the last

}  // namespace

// Asks which match to play and returns when "GO" is pressed. The panel and the banner stay on the surface until
// the shuffle's wipe covers them.
void frmzerla::sceltapartita() {
    modZerla::puntigiocatore = 0;
    modZerla::punticomputer = 0;
    disegnascelta();
    schermo = Screen::Chooser;
    Shape1.move(centroX - Shape1.width() / 2, Option1(0).top() - kMargine);
    Shape1.setVisible(true);
    for (int16_t i = 0; i <= 2; ++i) Option1(i).setVisible(true);
    GO.setVisible(true);

    GO_premuto = false;
    platform::EventWait::until([this] { return GO_premuto; });

    for (int16_t i = 0; i <= 2; ++i) Option1(i).setVisible(false);
    GO.setVisible(false);
    Shape1.setVisible(false);
}

void frmzerla::disegnascelta() {
    platform::Surface& s = surface();
    s.fillBox(centroX - kPannelloMezzaLarghezza, centroY - kPannelloSopra, centroX + kPannelloMezzaLarghezza,
              centroY + kPannelloSotto, look::kChooserPanelColor);
    s.drawBox(centroX - kPannelloMezzaLarghezza - kBordo, centroY - kPannelloSopra - kBordo,
              centroX + kPannelloMezzaLarghezza + kBordo, centroY + kPannelloSotto + kBordo,
              look::kChooserOutlineColor);
    // The banner at half its size, centred, under the last button.
    s.paintPicture(testo.picture(), centroX - testo.width() / 4, Option1(2).top() + Option1(2).height() + kMargine,
                   testo.width() / 2, testo.height() / 2);
}

void frmzerla::Option1_Click(int16_t Index) {
    modZerla::rigapunti = 0;
    modZerla::tipopartita = static_cast<uint8_t>(Index);
}

void frmzerla::GO_Click() {
    nascondipannelli();
    GO_premuto = true;
}
