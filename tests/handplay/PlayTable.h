#pragma once

#include <qnamespace.h>

#include <QSize>
#include <cstdint>
#include <vector>

#include "support/CardTable.h"

// The table window shown in the 800 x 600 frame as the program shows it: the tests run the hand's routines and
// click the surface as a player would.
class PlayTable : public CardTable {
protected:
    // The window's size in pixels; the frame stretches to any.
    explicit PlayTable(QSize window = {1024, 768});

    // With the pile rows as the shuffle sets them.
    void setCardSize(float W, float H) override;
    // The card size the activation takes: the settings' factor times the first face holder's size.
    void setActivationCardSize();

    // A bare green table with nothing recorded on it.
    void clearTable();
    // A card played to the played-card spot, as a play leaves it for the play's execution.
    void playToSpot(int16_t code, int16_t side);

    // A mouse press on the surface at a logical point.
    void click(float x, float y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickCard(const platform::PictureBox& holder);

    // The pauses asked for, in milliseconds, without the closing slide's steps.
    std::vector<int32_t> unitPauses() const;
};
