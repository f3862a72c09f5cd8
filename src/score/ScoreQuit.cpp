#include "platform/Program.h"
#include "score/frmscore.h"
#include "table/frmzerla.h"

void frmscore::Command2_Click() {
    // The unload closes the table window, which closes the devices; then the program ends.
    unload();
}

void frmscore::Form_QueryUnload(int16_t& /*Cancel*/, int16_t UnloadMode) {
    // The close box ends the whole program at once, not only this window.
    if (UnloadMode == kCloseByUser) platform::Program::end();
}

void frmscore::Form_Unload(int16_t& /*Cancel*/) {
    tableWindow().unload();
    platform::Program::end();
}
