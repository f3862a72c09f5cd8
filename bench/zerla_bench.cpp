// Prints the figures the game is held to: an idle wait's CPU and the music's figures (MusicFigures.h); with an
// argument, the drawing figures (DrawingFigures.h). Run it by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/zerla_bench
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "DrawingFigures.h"
#include "MusicFigures.h"
#include "platform/EventWait.h"
#include "platform/Form.h"
#include "platform/Program.h"

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

class Window : public platform::Form {
public:
    Window() : Form("bench", 1920 * 15, 1080 * 15) {}
};

void idleWait() {
    bool done = false;
    QTimer::singleShot(10000, [&] { done = true; });
    const double before = cpuSeconds();
    platform::EventWait::until([&] { return done; });
    const double used = cpuSeconds() - before;
    std::printf("idle wait of 10 s: %.3f s of CPU (%.2f%% of one core; goal under 1%%)\n", used, used * 10);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const int status = drawingFigures(argc, argv); status >= 0) return status;
    QApplication app(argc, argv);
    Window w;
    w.load();
    w.resize(1920, 1080);
    w.show();
    w.setScale(800, 600);
    QApplication::processEvents();
    idleWait();
    musicFigures();
    return 0;
}
