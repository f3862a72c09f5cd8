#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Color.h"
#include "support/ScoreProbe.h"
#include "support/TableProbe.h"

// The table window loaded as the program loads it, for tests that run a hand's routines themselves: run from a
// folder of its own, with a fixed seed, the match variables as at the start, and instant delays whose every pause
// is recorded. Each test fixture shows it its own way, without the activation (it would start a match of its own).
class CardTable : public ::testing::Test {
protected:
    static constexpr platform::Color kGreen = 0x7000;
    static constexpr platform::Color kRed = 0xFF;
    static constexpr platform::Color kBackColour = 0xC08040;
    // The animation rate halfway along the settings' scale.
    static constexpr uint8_t kMiddleRate = 20;

    explicit CardTable(std::uint64_t seed);
    ~CardTable() override;

    // Every face painted in a colour of its own, and every back in kBackColour, so that the colour inside a card
    // tells which card lies there.
    void useSolidFaces();
    static platform::Color faceColour(int code);

    // The card size, with the centre and the grid origin that the activation derives from it.
    virtual void setCardSize(float W, float H);
    // A card drawn in grid cell (row, col) and recorded there.
    void lay(int row, int col, int16_t code);

    // The colour in the middle of a card drawn at (x, y), clear of its edges and of a red frame.
    platform::Color colourInside(float x, float y) const;
    platform::Color colourInside(const platform::PictureBox& holder) const;
    // Whether a card drawn at (x, y) shows the red frame of the selection mark along its left side.
    bool framed(float x, float y) const;
    bool framed(const platform::PictureBox& holder) const;

    QTemporaryDir folder_;
    std::vector<int32_t> pauses;
    // Runs at every pause, after it is recorded.
    std::function<void(int32_t)> onPause;
    TableProbe table;
    ScoreProbe score;
};
