#include <array>
#include <optional>
#include <vector>

#include "hand/HandLook.h"
#include "hand/TablePlaces.h"
#include "hand/rules/Card.h"
#include "hand/rules/FreeCell.h"
#include "hand/rules/Sides.h"
#include "platform/EventWait.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "shared/Pacing.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

namespace {

constexpr int16_t kUltimaGiocata = 28;   // posmazzo + giocate on the hand's 36th play
constexpr float kPassoVentaglio = 0.3f;  // each fanned card rises this part of a card's height
constexpr float kPassoScorrimento = 2;
constexpr float kScostamentoCoperta = 2;  // the face-down pile lies this far below the played card
constexpr float kMarginePulizia = 3;      // the spot's clearing box reaches this far below it

}  // namespace

void frmzerla::muovicarte() {
    const platform::PictureBox& giocata = carta(cartagiocata);
    cartaX = giocata.left();
    cartaY = giocata.top();
    if (numprese == 0) {
        posacarta();
    } else if (!prendicarte()) {
        // A list of holes only takes nothing and leaves the grid as it is.
        dipinto.presa = TakeStep::None;
        dipinto.ventaglio = 0;
        return;
    }
    chiudimossa();
}

void frmzerla::posacarta() {
    if (tavolo.emptyCells() == 0) cedicella();
    platform::PictureBox& giocata = carta(cartagiocata);
    const zerla::GridCell cella = *zerla::drawFreeCell(tavolo, platform::Random::next);
    disegnacarta(giocata, places::cellaX(tavoloX, larghezzacarta, cella.col),
                 places::cellaY(tavoloY, altezzacarta, cella.row), true);
    cancellacarta(cartaX, cartaY);
    dipinto.cartaalposto = 0;
    tavolo(cella.row, cella.col) = cartagiocata;
    giocata.tag.clear();
}

// The card whose cell gives way to the laid card waits in sight beside the grid; it comes back at the next take.
void frmzerla::cedicella() {
    const std::optional<zerla::GridCell> cella = zerla::cellGivingWay(tavolo);
    if (!cella) return;
    int16_t& codice = tavolo(cella->row, cella->col);
    const std::size_t i = carteinattesa.size();
    disegnacarta(carta(codice), places::attesaX(centroX, larghezzacarta, i), places::attesaY(tavoloY, altezzacarta, i),
                 true);
    carteinattesa.push_back(codice);
    codice = 0;
}

bool frmzerla::prendicarte() {
    // The fan rises from the played card; a hole costs its pause and leaves a gap.
    const int16_t n = numprese;
    dipinto.presa = TakeStep::Fan;
    for (int16_t j = 1; j <= n; ++j) {
        ritardo(pacing::kPausaVentaglio);
        dipinto.ventaglio = j;
        allargaventaglio(j);
    }
    ritardo(pacing::kPausaPresa);
    ultimapresa = turno;
    // From here on numprese is the last card of the list: the top of the fan.
    while (numprese != 0 && prese[numprese] == 0) --numprese;
    if (numprese == 0) return false;

    scorrimento();
    ritardo(pacing::kPausaScorsa);
    copripresa();
    dipinto.presa = TakeStep::FaceDown;
    ritardo(pacing::kPausaCoperta);
    sgombraposto();
    dipinto.presa = TakeStep::Cleared;
    dipinto.cartaalposto = 0;
    const int32_t mucchio = mucchioY[turno];
    // A pile already on the table is the same back at the same place: only a sweep card drawn beside it may
    // since have reached over its edge by a rounded pixel.
    if (!dipinto.mucchi[turno] || !dipinto.zerlate[turno].empty()) disegnamucchio(turno);
    dipinto.mucchi[turno] = true;
    Led.move(places::ledX(Led.width()), places::ledY(mucchio, altezzacarta, Led.height()));
    Led.setVisible(true);
    ritardo(pacing::kPausaLuce);
    Led.setVisible(false);

    if (turno == zerla::kGiocatore) {
        presegiocatore[cartagiocata] = 1;
        for (int16_t k = 1; k <= numprese; ++k) presegiocatore[prese[k]] = 1;
    }
    return true;
}

// The top card of the fan slides down onto the played card; a green strip wipes what it leaves
// behind.
void frmzerla::scorrimento() {
    platform::PictureBox& cima = carta(prese[numprese]);
    yscorre = places::arrotonda(cima.top());
    dipinto.inizioscorrimento = yscorre;
    // Each step waits for a tick of its own timer, so the step reaches the screen and events run
    // meanwhile.
    platform::Timer passo;
    int scatti = 0;
    passo.onTick = [&scatti] { ++scatti; };
    passo.setInterval(pacing::kPassoScorrimentoMs);
    passo.setEnabled(true);
    // While a step waits for its tick, yscorre already holds it: the steps drawn are those before it.
    dipinto.presa = TakeStep::Slide;
    while (static_cast<float>(yscorre) < cartaY) {
        yscorre += static_cast<int32_t>(kPassoScorrimento);
        const int visti = scatti;
        platform::EventWait::until([&] { return scatti != visti; });
        passoscorrimento(cima, yscorre);
    }
    dipinto.presa = TakeStep::Slid;
    passo.setEnabled(false);
}

// The play under way as far as it has been drawn: the card on the spot, then the take's steps over
// it in their order.
void frmzerla::disegnamossa() {
    if (dipinto.cartaalposto != 0) ridisegnacarta(carta(dipinto.cartaalposto));
    const TakeStep passo = dipinto.presa;
    if (passo == TakeStep::None) return;
    for (int16_t j = 1; j <= dipinto.ventaglio; ++j) allargaventaglio(j);
    if (passo >= TakeStep::Slide) {
        platform::PictureBox& cima = carta(prese[numprese]);
        const auto passoY = static_cast<int32_t>(kPassoScorrimento);
        const int32_t ultimo = passo == TakeStep::Slide ? yscorre - passoY : yscorre;
        for (int32_t y = dipinto.inizioscorrimento + passoY; y <= ultimo; y += passoY) {
            passoscorrimento(cima, y);
        }
    }
    if (passo >= TakeStep::FaceDown) copripresa();
    if (passo >= TakeStep::Cleared) sgombraposto();
}

bool frmzerla::nelventaglio(int16_t codice) const {
    for (int16_t j = 1; j <= dipinto.ventaglio; ++j) {
        if (prese[j] == codice) return true;
    }
    return false;
}

void frmzerla::allargaventaglio(int16_t j) {
    if (prese[j] == 0) return;
    cancellacarta(presex[j], presey[j]);
    disegnacarta(carta(prese[j]), cartaX, cartaY - kPassoVentaglio * altezzacarta * j, true);
}

void frmzerla::passoscorrimento(platform::PictureBox& cima, int32_t y) {
    const auto yy = static_cast<float>(y);
    disegnacarta(cima, cartaX, yy + 1, false);
    surface().fillBox(cartaX - 1, yy - 3, cartaX + larghezzacarta + 1, yy, hand::kVerdeTavolo);
}

void frmzerla::copripresa() { disegnacarta(Mazzo, cartaX, cartaY + kScostamentoCoperta, false); }

void frmzerla::sgombraposto() {
    surface().fillBox(cartaX - 1, cartaY - 1, cartaX + larghezzacarta + 1, cartaY + altezzacarta + kMarginePulizia,
                      hand::kVerdeTavolo);
}

void frmzerla::disegnamucchio(int16_t lato) {
    disegnacarta(Mazzo, places::kMucchioX, static_cast<float>(mucchioY[lato]), false);
}

void frmzerla::disegnazerla(int16_t lato, int k, int16_t codice) {
    disegnacarta(carta(codice), places::zerlaX(larghezzacarta), places::zerlaY(mucchioY[lato], lato, k), false);
}

void frmzerla::chiudimossa() {
    postiliberi = 0;
    for (int r = 1; r <= zerla::TableGrid::kRows; ++r) {
        for (int c = 1; c <= zerla::TableGrid::kCols; ++c) {
            int16_t& cella = tavolo(r, c);
            if (cella != 0 && carta(cella).tag == hand::kSegno) {
                carta(cella).tag.clear();
                cella = 0;
            }
            if (cella == 0) ++postiliberi;
        }
    }
    if (postiliberi != 0 && !carteinattesa.empty()) accoglicarte();

    // The hand's last play never counts a sweep.
    if (postiliberi == zerla::TableGrid::kCells && posmazzo + giocate != kUltimaGiocata) {
        const int16_t k = ++modZerla::nzerle[turno];
        disegnazerla(turno, k, cartagiocata);
        dipinto.zerlate[turno].push_back(cartagiocata);
    }
    prese.fill(0);
    numprese = 0;
    dipinto.presa = TakeStep::None;
    dipinto.ventaglio = 0;
}

void frmzerla::accoglicarte() {
    // Every waiting card leaves its place: those that find a free cell go there, the others close
    // up.
    for (std::size_t i = 0; i < carteinattesa.size(); ++i) {
        cancellacarta(places::attesaX(centroX, larghezzacarta, i), places::attesaY(tavoloY, altezzacarta, i));
    }
    std::vector<int16_t> ancora;
    for (int16_t codice : carteinattesa) {
        const std::optional<zerla::GridCell> cella = zerla::drawFreeCell(tavolo, platform::Random::next);
        if (!cella) {
            ancora.push_back(codice);
            continue;
        }
        disegnacarta(carta(codice), places::cellaX(tavoloX, larghezzacarta, cella->col),
                     places::cellaY(tavoloY, altezzacarta, cella->row), true);
        tavolo(cella->row, cella->col) = codice;
        --postiliberi;
    }
    carteinattesa = std::move(ancora);
    for (std::size_t i = 0; i < carteinattesa.size(); ++i) {
        disegnacarta(carta(carteinattesa[i]), places::attesaX(centroX, larghezzacarta, i),
                     places::attesaY(tavoloY, altezzacarta, i), true);
    }
}
