#include <algorithm>
#include <string>
#include <vector>

#include "platform/Program.h"
#include "songs/rules/SongList.h"
#include "table/frmzerla.h"

namespace {

std::string musicFolder() { return platform::Program::file("music"); }

}  // namespace

void frmzerla::elencacanzoni() {
    const std::vector<std::string> titoli = zerla::songCaptions(platform::Program::listFiles(musicFolder()));
    if (titoli.empty()) {
        // The design's first song item has no song to name: a blank item in the menu would play
        // nothing, so it goes.
        canzoni.unload(1);
        return;
    }
    canzoni(1).setCaption(titoli[0]);
    for (std::size_t k = 2; k <= titoli.size(); ++k) {
        const auto indice = static_cast<int16_t>(k);
        canzoni.load(indice);
        canzoni(indice).setCaption(titoli[k - 1]);
    }
}

int16_t frmzerla::numerocanzoni() const { return std::max<int16_t>(canzoni.upperBound(), 0); }

std::string frmzerla::filecanzone(int16_t k) const { return musicFolder() + "/" + canzoni(k).caption() + ".mid"; }

void frmzerla::spuntamusica(int16_t k, bool nessuna, bool sequenza) {
    for (int16_t i = 1; i <= numerocanzoni(); ++i) canzoni(i).setChecked(i == k);
    nomusic(0).setChecked(nessuna);
    All(0).setChecked(sequenza);
}
