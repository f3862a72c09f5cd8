/*
 * Asks the X server for visibility events on watched windows and routes them through one
 * program-wide native event filter to the callback stored under each window's id. watch gets the
 * id through winId, which makes the native window if needed, while forget only reads an id that
 * already exists. With no X connection, both return without doing anything.
 */
#include "platform/CoverWatch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>

namespace platform {

namespace {

xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

CoverWatch& instance() {
    // Made once, on first use, and never deleted, so the filter stays installed for the rest of
    // the run; an application object must exist by then.
    static CoverWatch* watch = [] {
        auto* w = new CoverWatch;
        QCoreApplication::instance()->installNativeEventFilter(w);
        return w;
    }();
    return *watch;
}

}  // namespace

void CoverWatch::watch(QWidget& window, std::function<void(bool covered)> onChange) {
    xcb_connection_t* c = xConnection();
    if (!c) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Added to the events Qt already takes from the window.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!attributes) return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    instance().watched_[id] = std::move(onChange);
}

void CoverWatch::forget(QWidget& window) {
    if (!xConnection() || !window.internalWinId()) return;
    instance().watched_.erase(static_cast<quint32>(window.internalWinId()));
}

bool CoverWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks events sent by another client, and masking it treats those alike.
    if ((event->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    const auto it = watched_.find(visibility->window);
    // Partly obscured and unobscured both count as not covered.
    if (it != watched_.end()) it->second(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
    return false;
}

}  // namespace platform
