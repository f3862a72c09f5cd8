#include <optional>
#include <string_view>

#include "platform/FileWriter.h"
#include "platform/Program.h"
#include "shared/Pacing.h"
#include "table/frmzerla.h"
#include "table/rules/SettingsFile.h"

std::string frmzerla::fileimpostazioni() const { return platform::Program::file("Config.vrl"); }

// Whatever the file holds, the window starts from a rate of 1 to 3, a card size above 0 and a music choice that
// names an item of the music menu: the reader puts defaults where the file gives nothing usable.
void frmzerla::Set_Read() {
    // A save killed before its rename leaves its temporary file; nothing else will ever remove it.
    platform::FileWriter::clearLeftovers(fileimpostazioni());
    std::string testo;
    std::optional<std::string_view> letto;
    if (platform::Program::readTextFile(fileimpostazioni(), testo)) letto = testo;
    const zerla::Settings impostazioni = zerla::readSettings(letto, numerocanzoni());
    velocita = impostazioni.playRate;
    canzone = impostazioni.canzone;
    scalacarte = impostazioni.scalacarte;
    testoscalacarte = impostazioni.cardPercentText;
}

void frmzerla::Set_Write() {
    const int16_t scelta = All(0).checked() ? zerla::kAllSongs : canzone;
    // A file that cannot be written costs only the saved choice (the writer logs why); the game plays on.
    platform::Program::writeTextFile(fileimpostazioni(), zerla::settingsFileText(velocita, scelta, testoscalacarte));
}

void frmzerla::velocita_gioco_Click(int16_t Index) {
    for (int16_t i = 1; i <= 3; ++i) velocita_gioco(i).setChecked(false);
    velocita = static_cast<uint8_t>(Index);
    velocita_gioco(Index).setChecked(true);
    velocita *= pacing::kPassiRitmo;
    Set_Write();
}
