#include "table/frmzerla.h"

namespace {

// The frame stands this far from the table's left edge, its middle on the table centre's row.
constexpr float kQuadroX = 10;

}  // namespace

void frmzerla::Quadro_Song() {
    const float w = quadro.width();
    const float h = quadro.height();
    surface().paintPicture(quadro.picture(), kQuadroX, centroY - h / 2, w, h);
    CmdSong.move(kQuadroX + (w - CmdSong.width()) / 2, centroY - CmdSong.height() / 2);
    CmdSong.setVisible(true);
}

void frmzerla::preparaquadro() {
    if (canzone == 0) return;
    platform::Picture::prepare({quadro.picture()}, surface().pictureSize(quadro.width(), quadro.height()), &quadro);
}

void frmzerla::cancellaquadro() {
    const float w = quadro.width();
    const float h = quadro.height();
    surface().fillBox(kQuadroX, centroY - h / 2, w + kQuadroX, centroY + h / 2, surface().backColor());
}
