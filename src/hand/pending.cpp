// Placeholder bodies until the hand routines land; this file is deleted by then.
#include "table/frmzerla.h"
void frmzerla::Trova_Combinazioni() {}
void frmzerla::combina() {}
void frmzerla::daicarte() {}
void frmzerla::gioco1() {}
void frmzerla::gioco2() {}
void frmzerla::muovicarte() {}
void frmzerla::gioco() {}
void frmzerla::calcsettanta() {}
void frmzerla::Mescola() {}
void frmzerla::verifica() {}
int32_t frmzerla::valoresettanta(int32_t) { return 0; }
void frmzerla::Form_MouseDown(int16_t, int16_t, float, float) {}
