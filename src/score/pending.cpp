// Placeholder bodies until the score window's routines land; this file is deleted by then.
#include "score/frmscore.h"
void frmscore::risultato() {}
void frmscore::mostrasettanta() {}
void frmscore::Command1_Click() {}
void frmscore::Command2_Click() {}
void frmscore::Form_Activate() {}
void frmscore::Form_QueryUnload(int16_t&, int16_t) {}
void frmscore::Form_Unload(int16_t&) {}
