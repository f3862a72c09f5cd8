#include "platform/Program.h"
#include "table/frmzerla.h"

// Every exit ends the program where it is taken, also inside a wait of a hand: nothing of that hand runs after.

void frmzerla::esci_Click() {
    unload();
    platform::Program::end();
}

// The user's close box ends at once, leaving the devices as they are; any other close request goes on to the unload.
void frmzerla::Form_QueryUnload(int16_t&, int16_t UnloadMode) {
    if (UnloadMode == kCloseByUser) platform::Program::end();
}

void frmzerla::Form_Unload(int16_t&) {
    MMC1.command("close");
    MMCw.command("close");
    platform::Program::end();
}
