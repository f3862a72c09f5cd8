#include "score/ScoreLook.h"
#include "score/ScorePlaces.h"
#include "score/frmscore.h"

void frmscore::scrivicella(int16_t i, float left, float top, const std::string& testo) {
    // Headers stay from one activation to the next and a row may be written again: an element that
    // exists is reused as it stands.
    if (!LBLdat.exists(i)) LBLdat.load(i);
    platform::Label& cella = LBLdat(i);
    cella.move(left, top, sheet::kCellWidth, sheet::kCellHeight);
    cella.setForeColor(look::kScoreTextColor);
    cella.setFontSize(sheet::kCellFontSize);
    cella.setCaption(testo);
    cella.setVisible(true);
}
