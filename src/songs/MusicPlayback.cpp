#include "table/frmzerla.h"
#include "table/rules/Settings.h"

namespace {

// The music device's code for a command that ended well: a song played to its end.
constexpr int16_t kEsitoPositivo = 1;

}  // namespace

void frmzerla::All_Click(int16_t) {
    // Without songs there is no sequence to play: "None" stays the choice.
    if (numerocanzoni() == 0) return;
    spuntamusica(0, false, true);
    canzone = zerla::kAllSongs;
    Set_Write();
    Quadro_Song();
    canzone = 0;
    MMC1_Done(kEsitoPositivo);
}

void frmzerla::canzoni_Click(int16_t Index) {
    spuntamusica(Index, false, false);
    canzone = Index;
    CmdSong.setCaption(canzoni(canzone).caption());
    Set_Write();
    suonacanzone(Index);
}

void frmzerla::nomusic_Click(int16_t) {
    spuntamusica(0, true, false);
    canzone = zerla::kNoMusic;
    Set_Write();
    MMC1.command("close");
    CmdSong.setVisible(false);
    cancellaquadro();
}

void frmzerla::MMC1_Done(int16_t NotifyCode) {
    if (NotifyCode != kEsitoPositivo) return;
    const int16_t n = numerocanzoni();
    if (All(0).checked()) {
        if (canzone == n) canzone = 0;
        ++canzone;
        canzoni(canzone == 1 ? n : canzone - 1).setChecked(false);
        canzoni(canzone).setChecked(true);
        suonacanzone(canzone);
    }
    // An end heard while no song is chosen has no song to name.
    if (canzone >= 1 && canzone <= n) CmdSong.setCaption(canzoni(canzone).caption());
}

// The device always plays a song from its start, so the position set here changes nothing.
void frmzerla::MMC1_StopCompleted(int32_t) { MMC1.setFrom(0); }

void frmzerla::avviamusica() {
    if (canzone == zerla::kAllSongs && numerocanzoni() > 0) {
        All(0).setChecked(true);
        canzone = 0;
        MMC1_Done(kEsitoPositivo);
    } else if (canzone >= 1 && canzone <= numerocanzoni()) {
        suonacanzone(canzone);
        spuntamusica(canzone, false, false);
        MMC1_Done(kEsitoPositivo);
    } else {
        // No music, or a choice that names no song of this folder.
        canzone = zerla::kNoMusic;
        nomusic(0).setChecked(true);
    }
}

void frmzerla::suonacanzone(int16_t k) {
    MMC1.command("close");
    MMC1.setFileName(filecanzone(k));
    MMC1.command("Open");
    MMC1.setWait(false);  // changes nothing: no command of the device blocks
    MMC1.command("Play");
}
