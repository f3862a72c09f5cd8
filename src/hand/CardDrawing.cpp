/*
 * Paints card pictures on the table's surface at the card size, erases them with the table green,
 * and draws red selection frames whose holder indices are kept in dipinto.cornici so redraws can
 * tell which frames are still showing; it also has the 40 faces and one back prepared at the card
 * size.
 */
#include <algorithm>
#include <vector>

#include "hand/HandLook.h"
#include "table/frmzerla.h"

void frmzerla::disegnacarta(platform::PictureBox& holder, float x, float y, bool registra) {
    surface().paintPicture(holder.picture(), x, y, larghezzacarta, altezzacarta);
    if (registra) holder.move(x, y);
}

void frmzerla::ridisegnacarta(platform::PictureBox& holder) {
    disegnacarta(holder, holder.left(), holder.top(), false);
    // The repaint covers the red frame, so its index leaves cornici.
    std::erase(dipinto.cornici, holder.index());
}

void frmzerla::cancellacarta(float x, float y) {
    // One pixel wider on every side than the card, so its edges go too.
    surface().fillBox(x - 1, y - 1, x + larghezzacarta + 1, y + altezzacarta + 1, hand::kVerdeTavolo);
}

void frmzerla::cornicerossa(const platform::PictureBox& holder) {
    const float x = holder.left();
    const float y = holder.top();
    surface().drawBox(x + 3, y + 3, x + larghezzacarta - 3, y + altezzacarta - 3, hand::kRossoSelezione);
    // Each index is listed at most once, however often the frame is drawn.
    if (std::find(dipinto.cornici.begin(), dipinto.cornici.end(), holder.index()) == dipinto.cornici.end()) {
        dipinto.cornici.push_back(holder.index());
    }
}

void frmzerla::preparacarte() {
    std::vector<platform::Picture> figure;
    for (int16_t n = 1; n <= 40; ++n) figure.push_back(carta(n).picture());
    figure.push_back(dorso(0).picture());
    const QSizeF misura = misuracarta();
    platform::Picture::prepare(
        std::move(figure),
        surface().pictureSize(static_cast<float>(misura.width()), static_cast<float>(misura.height())), this);
}
