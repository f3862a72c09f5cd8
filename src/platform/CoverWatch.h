#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <map>

namespace platform {

// Tells a top-level window when the X server reports it wholly covered by other windows, and when part of it shows
// again: the server says so before it asks for the pixels of what shows. Off an X server it tells nothing.
class CoverWatch : public QAbstractNativeEventFilter {
public:
    static void watch(QWidget& window, std::function<void(bool covered)> onChange);
    static void forget(QWidget& window);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    struct Watched {
        std::function<void(bool)> onChange;
        QElapsedTimer shown;  // since the window was shown: the window manager frames it in its first moments
        bool coverPending = false;
        unsigned covers = 0;  // the covers reported, to tell the latest from those before
    };
    std::map<quint32, Watched> watched_;
};

}  // namespace platform
