#include "platform/MessageBus.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

namespace platform {

namespace {

constexpr char kAddress[] = "DBUS_SESSION_BUS_ADDRESS";

// The session's bus socket, which the bus library finds by itself when no address is named.
bool sessionSocket() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat found {};
    return !runtime.isEmpty() && stat((runtime + "/bus").constData(), &found) == 0 && S_ISSOCK(found.st_mode);
}

}  // namespace

void nameUnreachableMessageBus() {
    if (!qEnvironmentVariableIsEmpty(kAddress) || sessionSocket() ||
        !QStandardPaths::findExecutable("dbus-launch").isEmpty())
        return;
    // No transport of this name: the library gives up at once, as it would after the try.
    qputenv(kAddress, "disabled:");
}

}  // namespace platform
