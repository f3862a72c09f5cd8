#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "hand/HandLook.h"
#include "hand/TablePlaces.h"
#include "hand/rules/Card.h"
#include "hand/rules/ComputerChoice.h"
#include "platform/Random.h"
#include "shared/Pacing.h"
#include "table/frmzerla.h"

namespace {

// What the computer's play lets the player see before and after it.
constexpr const char* kPostoGiocato = "0";

// A tag holds a card code as the deal wrote it, or "0"; anything else counts as a played slot.
int16_t codiceDaTag(const std::string& tag) {
    int codice = 0;
    const auto [fine, errore] = std::from_chars(tag.data(), tag.data() + tag.size(), codice);
    const bool intero = errore == std::errc() && fine == tag.data() + tag.size();
    return intero && codice >= 1 && codice <= zerla::kDeckSize ? static_cast<int16_t>(codice) : 0;
}

}  // namespace

std::array<int16_t, 3> frmzerla::manocomputer() const {
    std::array<int16_t, 3> mano{};
    for (int16_t i = 0; i <= 2; ++i) mano[i] = codiceDaTag(dorso(i).tag);
    return mano;
}

void frmzerla::puliscisegni() {
    for (const int16_t codice : tavolo.codes()) {
        platform::PictureBox& holder = carta(codice);
        // During play nothing but a frame is drawn over a grid card. One without a frame shows as it was
        // painted, and painting it again would only send it to the screen again, its soft edges laid over
        // themselves a little darker.
        const auto& cornici = dipinto.cornici;
        if (std::find(cornici.begin(), cornici.end(), codice) != cornici.end()) ridisegnacarta(holder);
        holder.tag.clear();
    }
}

void frmzerla::gioco2() {
    // The marks are cleared first: the holes of the computer's take list follow from them.
    puliscisegni();
    ritardo(pacing::kPausaGiocata);

    const std::array<int16_t, 3> mano = manocomputer();
    if (const std::optional<int> presa = zerla::firstPlayingSlot(mano, tavolo, combinazioni)) {
        posto = static_cast<int16_t>(*presa);
        cartagiocata = mano[posto];
        valoregiocata = static_cast<int16_t>(zerla::cardValue(cartagiocata));
        combina();
    } else {
        const std::optional<int> scelto = zerla::chooseLay(mano, platform::Random::next);
        // With no card in hand there is nothing to play; the driver never asks for that.
        if (!scelto) return;
        posto = static_cast<int16_t>(*scelto);
        cartagiocata = mano[posto];
        valoregiocata = static_cast<int16_t>(zerla::cardValue(cartagiocata));
        numprese = 0;
        somma = 0;
    }

    platform::PictureBox& dorsoGiocato = dorso(posto);
    mettialposto(dorsoGiocato.left(), dorsoGiocato.top());
    dorsoGiocato.tag = kPostoGiocato;
    ritardo(pacing::kPausaGiocata);
}
