#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// Where everything of a hand stands on the table, in the 800 x 600 frame, from the card size W x H, the table
// centre and the grid origin. A place is a card's top-left corner.
namespace places {

constexpr float kGap = 6;                   // between hand slots and grid cells
constexpr float kManoComputerY = 5;         // the computer's hand row
constexpr float kMucchioX = 100;            // the piles
constexpr float kMazzoX = 680;              // the deck
constexpr float kLampadaX = 620;            // the turn lamps
constexpr float kSpostamentoGiocata = 178;  // the played-card spot, right of the centre
constexpr float kPassoZerle = 25;           // between a side's sweep cards
constexpr int32_t kMucchioComputerY = 5;

// Hand slot i = 0, 1, 2 of either side.
inline float manoX(float centroX, float W, int i) { return centroX - 1.5f * W - 6 + i * (W + kGap); }
inline float manoGiocatoreY(float H) { return 595 - H; }

// Grid cell of row r = 1..3, column c = 1..4.
inline float cellaX(float tavoloX, float W, int c) { return tavoloX + (c - 1) * (W + kGap); }
inline float cellaY(float tavoloY, float H, int r) { return tavoloY + (r - 1) * (H + kGap); }
inline float tavoloX(float centroX, float W) { return centroX - 2 * W - 9; }
inline float tavoloY(float centroY, float H) { return centroY - 1.5f * H - 6; }

// The played-card spot `postogiocata`, for both sides.
inline float postogiocataX(float centroX) { return centroX + kSpostamentoGiocata; }
inline float postogiocataY(float centroY, float H) { return centroY - H / 2; }

// The player's pile row, a whole number: a half goes to the even neighbour.
inline int32_t mucchioGiocatoreY(float centroY, float H) {
    return static_cast<int32_t>(std::nearbyint(2 * centroY - H - 5));
}

// The k-th sweep card of side p (1 the player, climbing; 2 the computer, descending).
inline float zerlaX(float W) { return kMucchioX + W; }
inline float zerlaY(int32_t mucchioY, int p, int k) {
    return static_cast<float>(mucchioY) + (p == 1 ? -1.0f : 1.0f) * kPassoZerle * (k - 1);
}

// A card that stepped aside for a card laid on a full grid waits below the played-card spot, level
// with grid row 3, two to a line; further lines lie a sweep step lower. i counts the waiting cards
// from 0.
constexpr int kInAttesaPerRiga = 2;
constexpr int kRigaAttesa = 3;
inline float attesaX(float centroX, float W, std::size_t i) {
    return postogiocataX(centroX) + static_cast<float>(i % kInAttesaPerRiga) * (W + kGap);
}
inline float attesaY(float tavoloY, float H, std::size_t i) {
    return cellaY(tavoloY, H, kRigaAttesa) + static_cast<float>(i / kInAttesaPerRiga) * kPassoZerle;
}

// The pile light beside the pile of a side, centred on its height.
inline float ledX(float ledWidth) { return kMucchioX - ledWidth - 6; }
inline float ledY(int32_t mucchioY, float H, float ledHeight) { return mucchioY + H / 2 - ledHeight / 2; }

// The turn lamps: the player's near the bottom, the computer's near the top.
inline float lampadaGiocatoreY(float H) { return 600 - H / 2 - 32; }
inline float lampadaComputerY(float H) { return H / 2; }

// Places are kept as whole units in the take list: a half goes to the even neighbour.
inline int16_t arrotonda(float v) { return static_cast<int16_t>(std::nearbyint(v)); }

}  // namespace places
