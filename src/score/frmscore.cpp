#include "score/frmscore.h"

#include "score/ScoreLook.h"
#include "shared/WindowLook.h"

frmscore::frmscore()
    : Form("frmscore", look::kScoreClientWidthTwips, look::kScoreClientHeightTwips),
      Command2(*this, "Command2"),
      Command1(*this, "Command1"),
      LBLtit(*this, "LBLtit") {
    setCaption(look::kCaption);
    setIcon(look::windowIcon());
    surface().setBackColor(look::kScoreDesignBackColor);
    defineControls();
}

frmscore::~frmscore() = default;

void frmscore::defineControls() {
    Command2.setCaption("QUIT");
    Command2.setDesignTwips(4200, 5400, 1812, 252);
    Command2.setVisible(true);
    Command2.onClick = [this] { Command2_Click(); };
    Command1.setDesignTwips(720, 5520, 1812, 252);
    Command1.setVisible(true);
    Command1.onClick = [this] { Command1_Click(); };
    Command1.setTabOrderBefore(Command2);

    // Listed from the computer's Spade down to the player's Coppe, as the definition has them.
    const int16_t order[] = {8, 7, 6, 5, 4, 3, 1, 2};
    const int lefts[] = {4560, 4080, 3600, 3120, 2280, 1800, 840, 1320};
    for (int k = 0; k < 8; ++k) {
        auto& img = imgset.add(std::make_unique<platform::PictureBox>(*this, "imgset", order[k]));
        img.setDesignTwips(lefts[k], 2040, 372, 600);
        img.setVisible(true);
    }

    for (int16_t i : {int16_t(2), int16_t(1)}) {
        auto& side = LBLdat.add(std::make_unique<platform::Label>(*this, "LBLdat", i));
        side.setDesignTwips(i == 2 ? 3960 : 120, 960, 2772, 360);
        side.setBackColor(look::kSideBackColor);
        side.setFontSize(12);
        side.setVisible(true);
    }
    for (int16_t i : {int16_t(1), int16_t(0)}) {
        auto& tot = lblTot.add(std::make_unique<platform::Label>(*this, "lblTot", i));
        tot.setDesignTwips(i == 1 ? 3360 : 2520, 5040, 732, 372);
        tot.setBackColor(look::kTotalBackColor);
        tot.setForeColor(look::kTotalForeColor);
        tot.setFontSize(12);
        tot.setBold(true);
        tot.setVisible(true);
    }
    auto& modello = LBLdat.add(std::make_unique<platform::Label>(*this, "LBLdat", 0));
    modello.setDesignTwips(120, 720, 6612, 240);
    modello.setBackColor(look::kCellBackColor);
    modello.setFontSize(12);

    // The title stands last in the collection, so the resize stretch never reaches it: every activation places it.
    removeControl(&LBLtit);
    addControl(&LBLtit);
    LBLtit.setCaption("SCORE");
    LBLtit.setDesignTwips(120, 240, 6612, 492);
    LBLtit.setBackColor(look::kTitleBackColor);
    LBLtit.setForeColor(look::kScoreTextColor);
    LBLtit.setFontSize(19.5f);
    LBLtit.setBold(true);
    LBLtit.setVisible(true);
}

void frmscore::Form_Load() { frame::recordSize(*this, dimensioni); }

void frmscore::Form_Resize() {
    frame::stretchToFrame(*this, dimensioni);
    // Once a hand has been scored the thumbnails stand at their places, where a new size shows the next ones.
    if (table_ && !Command1.caption().empty()) preparaminiature();
    // The stretch passes over the title bar; a desktop that maximises the window only after its
    // activation, or a user who resizes it, would otherwise leave the title off the sheet's edges.
    posizionatitolo();
}
