#include <cmath>

#include "platform/Program.h"
#include "platform/Random.h"
#include "shared/Pacing.h"
#include "shared/modZerla.h"
#include "table/frmzerla.h"

// Prepares everything once. The order matters: the song menu stands before the settings are read (a saved song
// must name an item), the settings before the ticks and the music they choose.
void frmzerla::Form_Load() {
    frame::recordSize(*this, dimensioni);
    elencacanzoni();
    Trova_Combinazioni();
    dorso.load(1);
    dorso.load(2);
    Set_Read();
    velocita_gioco(velocita).setChecked(true);
    velocita *= pacing::kPassiRitmo;
    avviamusica();

    // Neither option changes anything: no command blocks, and nothing reads a position back.
    MMCw.setWait(true);
    MMCw.setTimeFormat(0);
    MMCw.command("Close");
    MMCw.setFileName(platform::Program::file("carta.wav"));
    MMCw.command("Open");

    platform::Random::seedFromClock();
    modZerla::mazziere = static_cast<uint8_t>(std::floor(2 * platform::Random::next() + 1));
}
