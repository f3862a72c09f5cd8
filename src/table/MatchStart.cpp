#include "hand/TablePlaces.h"
#include "platform/MessageBox.h"
#include "platform/Program.h"
#include "platform/Random.h"
#include "score/frmscore.h"
#include "score/rules/HandScoring.h"
#include "shared/Pacing.h"
#include "shared/modZerla.h"
#include "table/TableLook.h"
#include "table/frmzerla.h"
#include "table/rules/SettingsFile.h"

namespace {

constexpr float kPannelliX = 5, kPannelliY = 0;     // the rules and about panels
constexpr float kSceltaY = 100, kPassoScelta = 30;  // the match-type buttons
constexpr float kGoY = 300;
constexpr float kLampadeParcheggioX = 800, kLampadeParcheggioY = 600;  // just outside the frame

}  // namespace

// Starts each match and each hand: the score window's first button shows this window again after every hand.
// It returns when the hand is over and the score window has been shown.
void frmzerla::Form_Activate() {
    // From here until the hand is over, the score window's first button must not hand control back a second time.
    modZerla::manoincorso = true;
    surface().clear();
    controllaschermo();
    disponitavolo();
    if (scoreWindow().Command1.caption() != zerla::kContinueCaption) nuovapartita();
    const QSizeF misura = misuracarta();
    larghezzacarta = static_cast<float>(misura.width());
    altezzacarta = static_cast<float>(misura.height());
    tavoloX = places::tavoloX(centroX, larghezzacarta);
    tavoloY = places::tavoloY(centroY, altezzacarta);
    Mescola();
    daicarte();
    gioco();
    modZerla::manoincorso = false;
}

// The saved size is the player's to keep; the table is drawn with one that leaves it usable.
QSizeF frmzerla::misuracarta() {
    const float scala = zerla::drawnCardScale(scalacarte);
    return {scala * carta(1).width(), scala * carta(1).height()};
}

// The window opens maximised, so its width at the first activation is the screen's, which is what this checks. A
// player who later narrows or minimises the window plays on in the stretched frame instead of losing the match.
void frmzerla::controllaschermo() {
    if (larghezzaschermo == 0) larghezzaschermo = outerWidth();
    if (larghezzaschermo < look::kMinimumOuterWidthTwips) {
        platform::MessageBox::show(this, look::kResolutionTooLow);
        platform::Program::end();
    }
}

void frmzerla::disponitavolo() {
    centroX = surface().scaleWidth() / 2;
    centroY = surface().scaleHeight() / 2;
    // A hand that goes on is shuffled at once, and the shuffle's wipe covers the table before any event runs: the
    // blue would never reach the screen, and clearing to it would only send the whole window there again. A score
    // window not loaded yet has scored no hand; it loads where the activation reads its button.
    const bool continua = score_->isLoaded() && score_->Command1.caption() == zerla::kContinueCaption;
    if (!continua) surface().setBackColor(look::kTableBackColor);
    schermo = Screen::Background;
    Mazzo.setVisible(false);
    for (platform::TextPanel* pannello : {&Text2, &Text3, &Text4}) pannello->move(kPannelliX, kPannelliY);
    if (canzone != 0) Quadro_Song();
    for (int16_t i = 0; i <= 2; ++i) {
        Option1(i).move(centroX - Option1(i).width() / 2, kSceltaY + kPassoScelta * i);
        Option1(i).setVisible(false);
    }
    GO.move(centroX - GO.width() / 2, kGoY);
    GO.setVisible(false);
    for (platform::PictureBox* lampada : {&Verde(0), &Verde(1), &Rosso(0), &Rosso(1)}) {
        lampada->move(kLampadeParcheggioX, kLampadeParcheggioY);
    }
    platform::Random::seedFromClock();
    for (int16_t n = 1; n <= 40; ++n) carta(n).tag.clear();
    testo.setVisible(false);
}

void frmzerla::nuovapartita() {
    ritardo(pacing::kPausaNuovaPartita);
    modZerla::colorasfondo(*this, look::kStartScreenColor);
    // The wipe has covered the song frame.
    if (canzone != 0) Quadro_Song();
    sceltapartita();
}
