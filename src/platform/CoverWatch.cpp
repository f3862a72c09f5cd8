#include "platform/CoverWatch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>

namespace platform {

namespace {

// A window manager framing a window just shown may report it covered and shown again in one breath. In that while
// a cover is told only once it has lasted a moment; after it, at once, before the window that covers it paints.
constexpr int kFramingMs = 1000;
constexpr int kCoverSettlesMs = 200;

xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

CoverWatch& instance() {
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
    Watched& w = instance().watched_[id];
    w = Watched{std::move(onChange)};
    w.shown.start();
}

void CoverWatch::forget(QWidget& window) {
    if (!xConnection() || !window.internalWinId()) return;
    instance().watched_.erase(static_cast<quint32>(window.internalWinId()));
}

bool CoverWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    const quint32 id = visibility->window;
    const auto it = watched_.find(id);
    if (it == watched_.end()) return false;
    Watched& w = it->second;
    if (visibility->state != XCB_VISIBILITY_FULLY_OBSCURED) {
        // Shown again before a cover was told: that cover is never told.
        w.coverPending = false;
        w.onChange(false);
        return false;
    }
    if (!w.shown.isValid() || w.shown.elapsed() >= kFramingMs) {
        w.onChange(true);
        return false;
    }
    // A cover that lasted no time must not cost a repaint of the whole window.
    if (w.coverPending) return false;
    w.coverPending = true;
    const unsigned serial = ++w.covers;
    QTimer::singleShot(kCoverSettlesMs, QCoreApplication::instance(), [this, id, serial] {
        const auto still = watched_.find(id);
        if (still == watched_.end() || !still->second.coverPending || still->second.covers != serial) return;
        still->second.coverPending = false;
        still->second.onChange(true);
    });
    return false;
}

}  // namespace platform
