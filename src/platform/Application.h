#pragma once

#include <memory>

class QApplication;

namespace platform {

// The toolkit's application for a whole run of the game. Made before any window, it reads the system's fonts on a
// thread of its own while it connects to the display, keeps the menus in the windows, and lets the program end only
// through its own exits, never because a window closed.
class Application {
public:
    // `argc` and `argv` must outlive the application, as the toolkit keeps them.
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the windows' events until the program ends; returns its exit code.
    int exec();

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace platform
