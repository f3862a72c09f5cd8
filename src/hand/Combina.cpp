#include "hand/HandLook.h"
#include "hand/TablePlaces.h"
#include "hand/rules/CaptureSearch.h"
#include "hand/rules/CombinaFields.h"
#include "hand/rules/Sides.h"
#include "table/frmzerla.h"

// Built whole rather than appended to, so the patterns stay right however often the load runs.
void frmzerla::Trova_Combinazioni() { combinazioni = zerla::SubsetPatterns(); }

void frmzerla::combina() {
    const zerla::CaptureResult trovata = zerla::searchCapture(tavolo, cartagiocata, combinazioni);
    zerla::CombinaFields campi{turno, cartagiocata, presapossibile, cartauguale, postiliberi, numprese, somma, prese};
    zerla::applyCapture(trovata, campi);
    cartagiocata = campi.cartagiocata;
    presapossibile = campi.presapossibile;
    cartauguale = campi.cartauguale;
    postiliberi = campi.postiliberi;
    numprese = campi.numprese;
    somma = campi.somma;
    prese = campi.prese;

    // The places of the listed cards, holes included; only the computer's take relies on them.
    for (std::size_t j = 1; j <= trovata.listed.size(); ++j) {
        const platform::PictureBox& holder = carta(trovata.listed[j - 1].code);
        presex[j] = places::arrotonda(holder.left());
        presey[j] = places::arrotonda(holder.top());
    }
    // The player only learns whether a take exists; the computer shows what it takes.
    if (turno != zerla::kComputer) return;
    for (const zerla::TableCard& presa : trovata.taken()) {
        platform::PictureBox& holder = carta(presa.code);
        cornicerossa(holder);
        holder.tag = hand::kSegno;
    }
}
