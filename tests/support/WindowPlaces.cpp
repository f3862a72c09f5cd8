/*
 * Finds the Qt widget behind a platform control and measures where it stands, and drives the event
 * loop and the keyboard the way a desktop would.
 */
#include "WindowPlaces.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <string>

#include "platform/Control.h"
#include "platform/Form.h"

QWidget* shownWidget(const platform::Control& control) {
    std::string name = control.name();
    // Controls in an array are looked up by their name with the index added, as in Option1(2).
    if (control.index() >= 0) name += "(" + std::to_string(control.index()) + ")";
    return control.form()->surface().findChild<QWidget*>(QString::fromStdString(name));
}

QRectF shownPlace(const platform::Control& control) {
    const QWidget* w = shownWidget(control);
    if (!w) return {};
    const QWidget& s = control.form()->surface();
    // Turns pixels into the 800 x 600 frame: on a 1600 x 1200 surface each pixel counts as half a
    // unit.
    const double x = 800.0 / s.width(), y = 600.0 / s.height();
    const QRect g = w->geometry();
    return {g.x() * x, g.y() * y, g.width() * x, g.height() * y};
}

void settleFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void pressKey(Qt::Key key) {
    // Falls back to the active window when nothing has focus, and does nothing when there is
    // neither.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
