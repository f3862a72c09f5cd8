/*
 * Sets the six modZerla match variables back to zero or false, their values at start.
 */
#include "MatchVariables.h"

#include "shared/modZerla.h"

void resetMatchVariables() {
    modZerla::tipopartita = 0;
    modZerla::puntigiocatore = 0;
    modZerla::punticomputer = 0;
    modZerla::rigapunti = 0;
    modZerla::mazziere = 0;
    modZerla::manoincorso = false;
}
