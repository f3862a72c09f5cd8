// Times a program from its launch to its first window drawn on the X display: one of the program's own windows (not
// the frame a window manager draws around it) viewable and showing more than one colour, over a root of one colour.
// Prints the milliseconds, then ends the program.
//   zerla_first_window PROGRAM [ARGS...]
//
// It looks every millisecond, at a few rows and columns across each of the program's windows: reading back whole
// screen-sized windows that often would keep the X server busy and slow the very start it times.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go while we look

// Whether the window is viewable and shows more than one colour along fifteen rows and seven columns across it (the
// columns cross a menu bar, the rows what lies below it).
bool drawn(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    if (attributes.c_class != InputOutput || attributes.width < 100 || attributes.height < 100) return false;
    const int w = attributes.width, h = attributes.height;
    bool firstSeen = false;
    unsigned long first = 0;
    const auto varied = [&](int x, int y, int width, int height) {
        XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
        if (image == nullptr) return false;
        bool differs = false;
        for (int i = 0; i < width * height && !differs; ++i) {
            const unsigned long pixel = XGetPixel(image, i % width, i / width);
            if (!firstSeen) first = pixel, firstSeen = true;
            differs = pixel != first;
        }
        XDestroyImage(image);
        return differs;
    };
    for (int n = 1; n < 16; ++n)
        if (varied(0, h * n / 16, w, 1)) return true;
    for (int n = 1; n < 8; ++n)
        if (varied(w * n / 8, 0, 1, h)) return true;
    return false;
}

std::set<Window> children(Display* display, Window window) {
    Window unusedRoot = 0, unusedParent = 0, *list = nullptr;
    unsigned int count = 0;
    std::set<Window> found;
    if (XQueryTree(display, window, &unusedRoot, &unusedParent, &list, &count)) found.insert(list, list + count);
    if (list != nullptr) XFree(list);
    return found;
}

// The windows a process has said are its own, at or under `window`.
void windowsOf(Display* display, Window window, pid_t program, Atom pidAtom, std::set<Window>& found) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data != nullptr && format == 32 && items == 1 &&
        static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == program)
        found.insert(window);
    if (data != nullptr) XFree(data);
    for (Window child : children(display, window)) windowsOf(display, child, program, pidAtom, found);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(&ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    // A window not yet painted shows what lies beneath it, and the server's default root pattern alone has two
    // colours: the root is made one colour first, so that only what the program draws counts.
    XSetWindowBackground(display, root, BlackPixel(display, DefaultScreen(display)));
    XClearWindow(display, root);
    XSync(display, False);
    // The screen before the program, so that a desktop's own windows are not searched.
    const std::set<Window> before = children(display, root);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double ms = -1;
    while (Clock::now() - start < std::chrono::seconds(10) && ms < 0) {
        std::set<Window> own;
        for (Window top : children(display, root))
            if (!before.count(top)) windowsOf(display, top, child, pidAtom, own);
        for (Window window : own)
            if (drawn(display, window)) {
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        if (ms < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (ms < 0) {
        std::fprintf(stderr, "no window drawn within 10 s\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
