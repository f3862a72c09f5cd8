#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "platform/MessageBus.h"
#include "support/WriteFile.h"

namespace {

// An environment variable set for one case, and put back after it.
class Setting {
public:
    Setting(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~Setting() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

void makeSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

}  // namespace

// The bus is named as none only where the library could reach none: no address named, no session socket, nothing to
// start one with. Every other case is left as the environment has it.
TEST(MessageBus, NamedAsNoneOnlyWhereNoneCanBeReached) {
    struct Case {
        const char* what;
        bool named, socket, launcher;
        QByteArray expected;
    };
    const Case cases[] = {
        {"nothing to reach", false, false, false, "disabled:"},
        {"an address named", true, false, false, "unix:path=/run/elsewhere"},
        {"the session's socket", false, true, false, ""},
        {"a launcher on the path", false, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir runtime, tools;
        ASSERT_TRUE(runtime.isValid() && tools.isValid());
        if (c.socket) makeSocket(runtime.filePath("bus").toStdString());
        if (c.launcher) {
            const QString launcher = tools.filePath("dbus-launch");
            writeFile(launcher, "#!/bin/sh\n");
            ASSERT_EQ(chmod(launcher.toLocal8Bit().constData(), 0755), 0);
        }
        const Setting address("DBUS_SESSION_BUS_ADDRESS", c.named ? "unix:path=/run/elsewhere" : "");
        const Setting runtimeFolder("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const Setting path("PATH", tools.path().toUtf8());
        platform::nameUnreachableMessageBus();
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), c.expected);
    }
}
