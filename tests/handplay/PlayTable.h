#pragma once

#include <gtest/gtest.h>
#include <qnamespace.h>

#include <QSize>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Color.h"
#include "score/frmscore.h"
#include "table/frmzerla.h"

// The table window shown in the 800 x 600 frame as the program shows it, without the activation (it
// would start a match of its own): the tests run the hand's routines and click the surface as a
// player would. Delays are instant, and every pause asked for is recorded.
class PlayTable : public ::testing::Test {
protected:
    static constexpr platform::Color kGreen = 0x7000;
    static constexpr platform::Color kRed = 0xFF;

    // The window's size in pixels; the frame stretches to any.
    explicit PlayTable(QSize window = {1024, 768});
    ~PlayTable() override;

    // The card size, with the centre and grid origin the activation derives from it; the pile rows
    // as the shuffle sets them.
    void setCardSize(float W, float H);
    // The card size the activation takes: the settings' factor times the first face holder's size.
    void setActivationCardSize();
    // Every face painted in a colour of its own, so the colour inside a card tells which card lies
    // there.
    void useSolidFaces();
    static platform::Color faceColour(int16_t code);
    static constexpr platform::Color kBackColour = 0xC08040;

    // A bare green table with nothing recorded on it.
    void clearTable();
    // A card drawn in grid cell (row, col) and recorded there.
    void lay(int row, int col, int16_t code);
    // A card played to the played-card spot, as a play leaves it for the play's execution.
    void playToSpot(int16_t code, int16_t side);

    // A mouse press on the surface at a logical point, sent at the device pixels that show it.
    void click(float x, float y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickCard(const platform::PictureBox& holder);

    platform::Color colourInside(const platform::PictureBox& holder) const;
    platform::Color colourInside(float x, float y) const;
    // Whether a card drawn at (x, y) shows the red frame of the selection mark along its left side.
    bool framed(float x, float y) const;
    bool framed(const platform::PictureBox& holder) const;

    // The pauses asked for, in milliseconds, without the closing slide's steps.
    std::vector<int32_t> unitPauses() const;

    QTemporaryDir folder_;
    std::vector<int32_t> pauses;
    std::function<void(int32_t)> onPause;
    frmzerla table;
    frmscore score;
};
