#include <vector>

#include "hand/HandLook.h"
#include "table/frmzerla.h"

void frmzerla::disegnacarta(platform::PictureBox& holder, float x, float y, bool registra) {
    surface().paintPicture(holder.picture(), x, y, larghezzacarta, altezzacarta);
    if (registra) holder.move(x, y);
}

void frmzerla::ridisegnacarta(platform::PictureBox& holder) {
    disegnacarta(holder, holder.left(), holder.top(), false);
}

void frmzerla::cancellacarta(float x, float y) {
    surface().fillBox(x - 1, y - 1, x + larghezzacarta + 1, y + altezzacarta + 1, hand::kVerdeTavolo);
}

void frmzerla::cornicerossa(const platform::PictureBox& holder) {
    const float x = holder.left();
    const float y = holder.top();
    surface().drawBox(x + 3, y + 3, x + larghezzacarta - 3, y + altezzacarta - 3, hand::kRossoSelezione);
}

void frmzerla::preparacarte() {
    // The activation takes this size for the hand: from the card scale and the stretched face control.
    const float larghezza = scalacarte * carta(1).width();
    const float altezza = scalacarte * carta(1).height();
    std::vector<platform::Picture> figure;
    for (int16_t n = 1; n <= 40; ++n) figure.push_back(carta(n).picture());
    figure.push_back(dorso(0).picture());
    platform::Picture::prepare(std::move(figure), surface().pictureSize(larghezza, altezza));
}
