#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "score/frmscore.h"
#include "table/frmzerla.h"

// The table window shown in the 800 x 600 frame, ready for a hand's routines: delays instant (each
// pause recorded), a fixed seed, a folder of its own, and every card face painted in a colour of
// its own, so that what the surface shows at a place tells which card lies there.
class HandTable : public ::testing::Test {
protected:
    static constexpr platform::Color kBackColour = 0xC08040;
    static constexpr platform::Color kGreen = 0x7000;
    static constexpr platform::Color kRed = 0xFF;
    static platform::Color faceColour(int code);

    HandTable();
    ~HandTable() override;

    // The card size, with the centre and the grid origin that the activation derives from it.
    void setCardSize(float W, float H);
    // A card lying in grid cell (row, col), drawn there and recorded.
    struct Laid {
        int row, col;
        int16_t code;
    };
    void lay(int row, int col, int16_t code);
    void layAll(const std::vector<Laid>& cards);
    // The ace to the nine of Denari in grid order: more candidates than a sum is sought among.
    static std::vector<Laid> nineCards();
    // The computer's hand: codes in the tags (0: played since the deal), backs in the slots.
    void giveComputer(const std::array<int16_t, 3>& codes);
    // The colour in the middle of a card drawn at (x, y), clear of its edges and of a red frame.
    platform::Color colourInside(float x, float y) const;
    platform::Color colourInside(const platform::PictureBox& holder) const;
    // Whether the red frame of the selection mark runs along the card's left side.
    bool framed(const platform::PictureBox& holder) const;
    // The table cards whose tag is the selection mark, in grid order.
    std::vector<int16_t> markedCards();

    QTemporaryDir folder_;
    std::vector<int32_t> pauses;
    frmzerla table;
    frmscore score;
};
