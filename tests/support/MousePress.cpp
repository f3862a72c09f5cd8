/*
 * Sends mouse presses straight to a widget. pressInFrame scales frame units to pixels by the
 * surface's per-unit factors and calls pressMouse, which delivers a synchronous press with
 * matching local and global positions.
 */
#include "MousePress.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/Surface.h"

void pressMouse(QWidget& widget, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), button, button, modifiers);
    QCoreApplication::sendEvent(&widget, &press);
}

void pressInFrame(platform::Surface& surface, float x, float y, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers) {
    pressMouse(surface, QPointF(x * surface.pixelsPerUnitX(), y * surface.pixelsPerUnitY()), button, modifiers);
}
