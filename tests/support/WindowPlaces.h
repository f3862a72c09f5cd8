#pragma once

#include <qnamespace.h>

#include <QRectF>

class QWidget;
namespace platform {
class Control;
}

// The widget that shows a control on its window's surface.
QWidget* shownWidget(const platform::Control& control);

// Where a control stands as the player sees it: its widget's place, in the 800 x 600 frame of its window's client
// area as it is now, whatever scale the window last set.
QRectF shownPlace(const platform::Control& control);

// Lets events run for a while: an X server and its window manager answer in their own time.
void settleFor(int milliseconds);

// A key pressed and released on the widget that has the keyboard focus, as the desktop delivers it.
void pressKey(Qt::Key key);
