#pragma once

#include <qnamespace.h>

#include <QPointF>

class QWidget;
namespace platform {
class Surface;
}

// A press of a mouse button at a point of the widget, in its pixels, as the desktop delivers one.
void pressMouse(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The same at a point of the surface's frame, in its units, sent at the device pixels that show it.
void pressInFrame(platform::Surface& surface, float x, float y, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier);
