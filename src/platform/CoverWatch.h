#pragma once

#include <QAbstractNativeEventFilter>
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
    std::map<quint32, std::function<void(bool)>> watched_;
};

}  // namespace platform
