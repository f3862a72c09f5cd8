#include "hand/rules/HandTally.h"
#include "hand/rules/Primiera.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

void frmzerla::contamano() {
    const zerla::HandTally conto = zerla::tallyHand(presegiocatore);
    modZerla::settebello = conto.settebello;
    modZerla::ncarte = conto.ncarte;
    // Set, not added to: a tally made twice for one hand still counts each Denari card once.
    modZerla::ndenari = conto.ndenari;
    modZerla::elencocarte = conto.elencocarte;
    calcsettanta();
}

void frmzerla::calcsettanta() {
    const zerla::Primiera primiera =
        zerla::computePrimiera(modZerla::ncarte, modZerla::elencocarte, [this](int v) { return valoresettanta(v); });
    modZerla::settanta = primiera.settanta;
    totalesettanta = primiera.totalesettanta;
    modZerla::vincesettanta = primiera.vincesettanta;
}

int32_t frmzerla::valoresettanta(int32_t v) { return zerla::primieraPoints(v); }
