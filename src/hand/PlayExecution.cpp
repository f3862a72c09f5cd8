#include <array>
#include <optional>
#include <vector>

#include "hand/HandLook.h"
#include "hand/SlidePace.h"
#include "hand/TablePlaces.h"
#include "hand/rules/Card.h"
#include "hand/rules/FreeCell.h"
#include "platform/EventWait.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

namespace {

constexpr int16_t kGiocatore = 1;
constexpr int16_t kUltimaGiocata = 28;   // posmazzo + giocate on the hand's 36th play
constexpr float kPassoVentaglio = 0.3f;  // each fanned card rises this part of a card's height
constexpr float kPassoScorrimento = 2;
constexpr float kPausaVentaglio = 1;
constexpr float kPausaPresa = 2;
constexpr float kPausaScorsa = 1;
constexpr float kPausaCoperta = 2;
constexpr float kPausaLuce = 2;
constexpr float kScostamentoCoperta = 2;  // the face-down pile lies this far below the played card
constexpr float kMarginePulizia = 3;      // the spot's clearing box reaches this far below it

// A card that stepped aside for a card laid on a full grid waits below the played-card spot, level
// with grid row 3, two to a line; further lines lie a sweep step lower.
constexpr int kInAttesaPerRiga = 2;
constexpr int kRigaAttesa = 3;

float attesaX(float centroX, float W, std::size_t i) {
    return places::postogiocataX(centroX) +
           static_cast<float>(i % kInAttesaPerRiga) * (W + places::kGap);
}

float attesaY(float tavoloY, float H, std::size_t i) {
    return places::cellaY(tavoloY, H, kRigaAttesa) +
           static_cast<float>(i / kInAttesaPerRiga) * places::kPassoZerle;
}

}  // namespace

void frmzerla::muovicarte() {
    const platform::PictureBox& giocata = carta(cartagiocata);
    cartaX = giocata.left();
    cartaY = giocata.top();
    if (numprese == 0) {
        posacarta();
    } else if (!prendicarte()) {
        // A list of holes only takes nothing and leaves the grid as it is.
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
    tavolo(cella.row, cella.col) = cartagiocata;
    giocata.tag.clear();
}

// Twelve cards over ten ranks always hold a rank twice. The first card in grid order whose rank
// lies on the grid again steps aside and waits in sight beside the grid, leaving its cell to the
// laid card: the grid keeps every rank of the table, so the capture search, which sees only the
// grid, finds whatever the whole table offers. The card comes back at the next take.
void frmzerla::cedicella() {
    std::array<int, 10> perrango{};
    for (int r = 1; r <= zerla::TableGrid::kRows; ++r) {
        for (int c = 1; c <= zerla::TableGrid::kCols; ++c) {
            ++perrango[zerla::rankDigit(tavolo(r, c))];
        }
    }
    for (int r = 1; r <= zerla::TableGrid::kRows; ++r) {
        for (int c = 1; c <= zerla::TableGrid::kCols; ++c) {
            const int16_t codice = tavolo(r, c);
            if (perrango[zerla::rankDigit(codice)] < 2) continue;
            const std::size_t i = carteinattesa.size();
            disegnacarta(carta(codice), attesaX(centroX, larghezzacarta, i),
                         attesaY(tavoloY, altezzacarta, i), true);
            carteinattesa.push_back(codice);
            tavolo(r, c) = 0;
            return;
        }
    }
}

bool frmzerla::prendicarte() {
    // The fan rises from the played card; a hole costs its pause and leaves a gap.
    const int16_t n = numprese;
    for (int16_t j = 1; j <= n; ++j) {
        ritardo(kPausaVentaglio);
        if (prese[j] == 0) continue;
        cancellacarta(presex[j], presey[j]);
        disegnacarta(carta(prese[j]), cartaX, cartaY - kPassoVentaglio * altezzacarta * j, true);
    }
    ritardo(kPausaPresa);
    ultimapresa = turno;
    // From here on numprese is the last card of the list: the top of the fan.
    while (numprese != 0 && prese[numprese] == 0) --numprese;
    if (numprese == 0) return false;

    scorrimento();
    ritardo(kPausaScorsa);
    disegnacarta(Mazzo, cartaX, cartaY + kScostamentoCoperta, false);
    ritardo(kPausaCoperta);
    surface().fillBox(cartaX - 1, cartaY - 1, cartaX + larghezzacarta + 1,
                      cartaY + altezzacarta + kMarginePulizia, hand::kVerdeTavolo);
    const int32_t mucchio = mucchioY[turno];
    disegnacarta(Mazzo, places::kMucchioX, static_cast<float>(mucchio), false);
    Led.move(places::ledX(Led.width()), places::ledY(mucchio, altezzacarta, Led.height()));
    Led.setVisible(true);
    ritardo(kPausaLuce);
    Led.setVisible(false);

    if (turno == kGiocatore) {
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
    // Each step waits for a tick of its own timer, so the step reaches the screen and events run
    // meanwhile.
    platform::Timer passo;
    int scatti = 0;
    passo.onTick = [&scatti] { ++scatti; };
    passo.setInterval(hand::kPassoScorrimentoMs);
    passo.setEnabled(true);
    while (static_cast<float>(yscorre) < cartaY) {
        yscorre += static_cast<int32_t>(kPassoScorrimento);
        const int visti = scatti;
        platform::EventWait::until([&] { return scatti != visti; });
        const auto y = static_cast<float>(yscorre);
        disegnacarta(cima, cartaX, y + 1, false);
        surface().fillBox(cartaX - 1, y - 3, cartaX + larghezzacarta + 1, y, hand::kVerdeTavolo);
    }
    passo.setEnabled(false);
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
        disegnacarta(carta(cartagiocata), places::zerlaX(larghezzacarta),
                     places::zerlaY(mucchioY[turno], turno, k), false);
    }
    prese.fill(0);
    numprese = 0;
}

void frmzerla::accoglicarte() {
    // Every waiting card leaves its place: those that find a free cell go there, the others close
    // up.
    for (std::size_t i = 0; i < carteinattesa.size(); ++i) {
        cancellacarta(attesaX(centroX, larghezzacarta, i), attesaY(tavoloY, altezzacarta, i));
    }
    std::vector<int16_t> ancora;
    for (int16_t codice : carteinattesa) {
        const std::optional<zerla::GridCell> cella =
            zerla::drawFreeCell(tavolo, platform::Random::next);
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
        disegnacarta(carta(carteinattesa[i]), attesaX(centroX, larghezzacarta, i),
                     attesaY(tavoloY, altezzacarta, i), true);
    }
}
