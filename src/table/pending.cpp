// Placeholder bodies until the table window's routines land; this file is deleted by then.
#include "table/frmzerla.h"
void frmzerla::Set_Write() {}
void frmzerla::Set_Read() {}
void frmzerla::sceltapartita() {}
void frmzerla::english_Click() {}
void frmzerla::esci_Click() {}
void frmzerla::Form_Activate() {}
void frmzerla::Form_Load() {}
void frmzerla::Form_QueryUnload(int16_t&, int16_t) {}
void frmzerla::Form_Unload(int16_t&) {}
void frmzerla::GO_Click() {}
void frmzerla::Italiano_Click() {}
void frmzerla::menu_about_Click() {}
void frmzerla::Option1_Click(int16_t) {}
void frmzerla::Rosso_Click(int16_t) {}
void frmzerla::Text3_Click() {}
void frmzerla::Text4_Click() {}
void frmzerla::velocita_gioco_Click(int16_t) {}
void frmzerla::Verde_Click(int16_t) {}
