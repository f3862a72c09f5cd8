// Prints the figures the game is held to: an idle wait's CPU, a full-window wipe, painting the 40 cards once
// cached, and the music's figures (bench/MusicFigures.cpp). Run it by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/zerla_bench
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/EventWait.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/Program.h"
#include "shared/modZerla.h"
#include "MusicFigures.h"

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

void wipe(Window& w) {
    // The median of a few wipes, so a busy machine does not decide the figure.
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        modZerla::colorasfondo(w, i % 2 ? 0x7000 : 0xF5AAA0);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("wipe of a %dx%d window: %.2f ms, median of %zu (goal under 20 ms)\n", w.surface().width(),
                w.surface().height(), ms[ms.size() / 2], ms.size());
}

void paintCards(Window& w) {
    std::vector<platform::Picture> cards;
    for (int n = 1; n <= 40; ++n) cards.push_back(platform::Picture::load(":/cards/" + std::to_string(n) + ".svg"));
    const float W = 46, H = 86;  // about the table's card size in the frame at 60%
    auto paintAll = [&] {
        for (int n = 0; n < 40; ++n) w.surface().paintPicture(cards[n], 10 + (n % 10) * 50, 10 + (n / 10) * 90, W, H);
    };
    paintAll();  // renders each card once at this size
    QElapsedTimer t;
    t.start();
    paintAll();
    std::printf("40 cached cards painted at table size: %.2f ms (goal under 5 ms)\n", t.nsecsElapsed() / 1e6);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window w;
    w.load();
    w.resize(1920, 1080);
    w.show();
    w.setScale(800, 600);
    QApplication::processEvents();
    wipe(w);
    paintCards(w);
    idleWait();
    musicFigures();
    return 0;
}
