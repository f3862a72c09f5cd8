#include "DrawingFigures.h"

#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/Program.h"
#include "shared/modZerla.h"
#include "support/GameRoom.h"
#include "support/ScriptedPlayer.h"
#include "table/ProgramRun.h"

namespace {

// Waits until the X server has handled everything sent so far: what was flushed is on the screen.
void syncWithScreen() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "not on an X server: the figures would not reach a screen\n");
        std::exit(EXIT_FAILURE);
    }
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// What the drawing asked to repaint goes through the window's paint, its backing store and the flush.
void showOnScreen() {
    QApplication::processEvents();
    syncWithScreen();
}

long peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// Pages touched for the first time, among others: where each costs a trip to the hypervisor, they show in the time.
long minorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

long residentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Sums the pixels that the paint events of a widget cover.
class PaintedPixels : public QObject {
public:
    explicit PaintedPixels(QWidget& w) { w.installEventFilter(this); }
    long long pixels = 0;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += 1LL * r.width() * r.height();
            ++paints;
        }
        return false;
    }
};

// How long input waits for the window thread: a thread asks it to answer every few milliseconds, as a click or a
// key would, and keeps the longest wait for an answer. Whatever runs on the window thread, a paint, a flush or the
// game's own waits, is counted alike.
class InputWait {
public:
    InputWait()
        : asker_([this](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  const auto asked = std::chrono::steady_clock::now();
                  QMetaObject::invokeMethod(
                      qApp, [this, asked] { answered(asked); }, Qt::QueuedConnection);
                  std::this_thread::sleep_for(std::chrono::milliseconds(4));
              }
          }) {}
    // The longest wait since the last call, in milliseconds.
    double takeLongest() { return longestMicroseconds_.exchange(0) / 1000.0; }
    // The benchmark's own waits for the screen hold the window thread up as no game would: what is asked before one
    // ends is not counted.
    void pause() { counting_ = false; }
    void resume() {
        countingSince_ = std::chrono::steady_clock::now().time_since_epoch().count();
        counting_ = true;
    }

private:
    void answered(std::chrono::steady_clock::time_point asked) {
        if (!counting_ || asked.time_since_epoch().count() < countingSince_) return;
        const long long waited =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - asked).count();
        long long longest = longestMicroseconds_.load();
        while (waited > longest && !longestMicroseconds_.compare_exchange_weak(longest, waited)) {
        }
    }
    std::atomic<long long> longestMicroseconds_{0};
    std::atomic<bool> counting_{true};
    std::atomic<std::chrono::steady_clock::rep> countingSince_{0};
    std::jthread asker_;  // the last member: stopped and joined before the rest goes
};

class Window : public platform::Form {
public:
    Window() : Form("bench", 800 * 15, 600 * 15) {}
};

void openMaximised(Window& w) {
    w.showModeless();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    showOnScreen();
    w.setScale(800, 600);
}

void wipe(Window& w, double goal) {
    std::vector<double> ms;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer t;
        t.start();
        modZerla::colorasfondo(w, i % 2 ? 0x7000 : 0xF5AAA0);
        showOnScreen();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("wipe, painted and flushed: %.2f ms, median of %zu (goal under %.0f ms)\n", median(ms), ms.size(),
                goal);
}

// The table's 40 faces at its card size, painted for the first time once the window is shown.
void firstPaintOfCards(Window& w) {
    std::vector<platform::Picture> cards;
    for (int n = 1; n <= 40; ++n) cards.push_back(platform::Picture::load(":/cards/" + std::to_string(n) + ".svg"));
    const float W = 47.1f, H = 84.4f;  // the table's card size in the frame at the default card scale
    // As the table does once it shows: the faces at its card size, on the worker.
    QElapsedTimer t;
    t.start();
    platform::Picture::prepare(cards, w.surface().pictureSize(W, H)).waitForFinished();
    std::printf("40 faces prepared on the worker, off the window thread: %.0f ms\n", t.nsecsElapsed() / 1e6);
    const int renders = platform::Picture::windowThreadRenders();
    const long faults = minorFaults();
    t.restart();
    for (int n = 0; n < 40; ++n)
        w.surface().paintPicture(cards[n], 10 + (n % 10) * 75.3f, 10 + (n / 10) * 140.7f, W, H);
    showOnScreen();
    std::printf(
        "first paint of 40 cards, painted and flushed: %.2f ms (goal under 60 ms), %d rendered on the "
        "window thread, %ld page faults\n",
        t.nsecsElapsed() / 1e6, platform::Picture::windowThreadRenders() - renders, minorFaults() - faults);
    t.restart();
    for (int n = 0; n < 40; ++n)
        w.surface().paintPicture(cards[n], 13 + (n % 10) * 75.3f, 12 + (n / 10) * 140.7f, W, H);
    showOnScreen();
    std::printf("40 cards painted again a little further on: %.2f ms\n", t.nsecsElapsed() / 1e6);
}

// The cards' tiles go when the table is wiped to one colour: their memory should leave the process with them.
void wipeGivesMemoryBack(Window& w) {
    const long withCards = residentMegabytes();
    modZerla::colorasfondo(w, 0x7000);
    showOnScreen();
    std::printf("resident with the 40 cards drawn: %ld MB, after a wipe to one colour: %ld MB\n", withCards,
                residentMegabytes());
}

int drawing() {
    Window w;
    openMaximised(w);
    const bool large = w.surface().width() > 2000;
    std::printf("window surface %dx%d\n", w.surface().width(), w.surface().height());
    wipe(w, large ? 20 : 5);
    firstPaintOfCards(w);
    wipeGivesMemoryBack(w);
    return 0;
}

// Three whole hands of a match to 11 points, played by a scripted player at the fastest rate, with the shipped songs
// in turn or music off. The first hand carries the start and the new match's wipes; the others are hands as a match
// goes on.
int hands(bool music) {
    // The card sound and the songs beside the benchmark, read before the game's own folder takes the program's
    // place: every card played sounds, as it does for the player.
    const QDir shipped(QString::fromStdString(platform::Program::folder()));
    QFile sound(shipped.filePath("carta.wav"));
    if (!sound.open(QIODevice::ReadOnly)) std::fprintf(stderr, "no card sound beside the benchmark\n");
    GameRoom room;
    room.write("carta.wav", sound.readAll());
    if (music) {
        const QDir songs(shipped.filePath("music"));
        if (songs.isEmpty()) std::fprintf(stderr, "no songs beside the benchmark\n");
        QDir().mkpath(room.path("music"));
        for (const QString& name : songs.entryList(QDir::Files)) {
            QFile song(songs.filePath(name));
            if (song.open(QIODevice::ReadOnly)) room.write("music/" + name, song.readAll());
        }
    }
    room.write("Config.vrl", music ? " 3 \n 101 \n 60 \n" : " 3 \n 0 \n 60 \n");
    ScriptedPlayer player(room);
    player.choices = {1};
    PaintedPixels table(room.table.surface());
    PaintedPixels score(room.score.surface());
    long long tableBefore = 0;
    long long scoreBefore = 0;
    int paintsBefore = 0;
    int rendersBefore = 0;
    // The first deal paints its cards at once, maybe before the worker has them ready; from then on the window
    // thread should find every picture rendered. The deal ends before the hand's first wait lets events run.
    bool dealt = false;
    const auto afterFirstDeal = [&] {
        if (dealt || room.table.posmazzo < 10) return;
        dealt = true;
        rendersBefore = platform::Picture::windowThreadRenders();
    };
    room.onPause = [&](int32_t) { afterFirstDeal(); };
    player.atTurn = afterFirstDeal;
    InputWait input;
    QElapsedTimer t;
    t.start();
    // A player sees the chooser before choosing, and the score sheet before going on: each is painted once the
    // window manager has mapped its window, and that paint belongs to the hand.
    const auto seen = [&input](platform::Form& window) {
        const QDeadlineTimer mapped(5000);
        while (!window.windowHandle()->isExposed() && !mapped.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        input.pause();
        showOnScreen();
        input.resume();
    };
    player.atChooser = [&] { seen(room.table); };
    player.afterHand = [&] {
        seen(room.score);
        const long long onTable = table.pixels - tableBefore;
        const long long onScore = score.pixels - scoreBefore;
        const int paints = table.paints + score.paints;
        const int renders = platform::Picture::windowThreadRenders();
        std::printf(
            "hand %d: %.1f million pixels painted (table %.1f, score sheet %.1f) in %d paints (goal under 15 "
            "million at 1920x1080), %d pictures rendered on the window thread after the first deal (goal 0), "
            "%.0f ms, input kept waiting %.1f ms at most\n",
            room.score.scored, (onTable + onScore) / 1e6, onTable / 1e6, onScore / 1e6, paints - paintsBefore,
            renders - rendersBefore, t.nsecsElapsed() / 1e6, input.takeLongest());
        tableBefore = table.pixels;
        scoreBefore = score.pixels;
        paintsBefore = paints;
        rendersBefore = renders;
        t.restart();
        return room.score.scored < 3;
    };
    room.start();
    if (!room.runUntil([&] { return player.done(); }, std::chrono::seconds(600))) {
        std::fprintf(stderr, "the hands did not end\n");
        return EXIT_FAILURE;
    }
    std::printf("table surface %dx%d\n", room.table.surface().width(), room.table.surface().height());
    if (music) {
        std::printf("peak memory after three hands, music on: %ld MB (goal under 100 MB at 1920x1080)\n",
                    peakMegabytes());
    } else {
        std::printf("peak memory after three hands, music off: %ld MB (goal under 120 MB at 3840x2160)\n",
                    peakMegabytes());
    }
    const auto held = [](const platform::Surface& s) {
        const double whole = 4.0 * s.width() * s.height() * s.devicePixelRatioF() * s.devicePixelRatioF();
        return std::pair{s.pixelBytes() / 1e6, whole / 1e6};
    };
    const auto [tableHeld, tableWhole] = held(room.table.surface());
    const auto [scoreHeld, scoreWhole] = held(room.score.surface());
    std::printf("pixels the surfaces hold at the end: table %.1f MB of %.1f MB, score %.1f MB of %.1f MB\n", tableHeld,
                tableWhole, scoreHeld, scoreWhole);
    return 0;
}

// Reports the time from the launch once the first paint of a widget has been flushed to the screen: the paint
// runs inside the window's flush, so a zero timer from it fires after the flush, also inside the game's waits.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& w, long long launched) : launched_(launched) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] { report(); });
        }
        return false;
    }

private:
    void report() const {
        syncWithScreen();
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double ms = ((now.tv_sec * 1000000000LL + now.tv_nsec) - launched_) / 1e6;
        std::printf("launch to the first window drawn, music off: %.1f ms (goal under 120 ms)\n", ms);
        std::fflush(stdout);
        std::_Exit(0);
    }
    long long launched_;
    bool seen_ = false;
};

// The program's own start, from a folder without songs: the table window up to its first paint on the screen.
int launch(int argc, char* argv[]) {
    QTemporaryDir folder;
    QFile::copy(QString::fromStdString(platform::Program::folder()) + "/carta.wav", folder.filePath("carta.wav"));
    QFile config(folder.filePath("Config.vrl"));
    if (config.open(QIODevice::WriteOnly)) config.write(" 2 \n 0 \n 60 \n");
    config.close();
    platform::Program::setFolder(folder.path().toStdString());
    std::unique_ptr<FirstPaint> first;
    const long long launched = std::atoll(argv[2]);
    return zerla::run(argc, argv,
                      [&](frmzerla& tavolo) { first = std::make_unique<FirstPaint>(tavolo.surface(), launched); });
}

}  // namespace

int drawingFigures(int argc, char* argv[]) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what != "drawing" && what != "hands" && !(what == "launch" && argc > 2)) return -1;
    if (what == "launch") return launch(argc, argv);
    // Made as the program makes it.
    platform::Application app(argc, argv);
    if (what == "hands") return hands(argc > 2 && std::string(argv[2]) == "music");
    return drawing();
}
