// Placeholder bodies until the music routines land; this file is deleted by then.
#include "table/frmzerla.h"
void frmzerla::Quadro_Song() {}
void frmzerla::All_Click(int16_t) {}
void frmzerla::canzoni_Click(int16_t) {}
void frmzerla::nomusic_Click(int16_t) {}
void frmzerla::MMC1_Done(int16_t) {}
void frmzerla::MMC1_StopCompleted(int32_t) {}
void frmzerla::elencacanzoni() {}
void frmzerla::avviamusica() {}
