#include "table/frmzerla.h"

// The surface has been cleared to its background colour: the song frame while it shows, then the
// chooser or the hand over it. The controls over the surface (lamps, light, buttons, panels, the
// song's plate) show themselves.
void frmzerla::repaintFromState() {
    if (CmdSong.visible()) Quadro_Song();
    if (schermo == Screen::Chooser) disegnascelta();
    if (schermo == Screen::Hand) ridisegnamano();
}
