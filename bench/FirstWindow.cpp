// Times a program from its launch to its first window drawn on the X display: a viewable window whose picture is
// no longer one flat colour. Prints the milliseconds, then ends the program.
//   zerla_first_window PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Whether `window` or a window inside it is viewable and shows more than one colour.
bool drawn(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    if (attributes.c_class == InputOutput && attributes.width >= 100 && attributes.height >= 100) {
        XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (image != nullptr) {
            const unsigned long first = XGetPixel(image, 0, 0);
            bool varied = false;
            for (int y = 0; y < attributes.height && !varied; y += 7)
                for (int x = 0; x < attributes.width && !varied; x += 7) varied = XGetPixel(image, x, y) != first;
            XDestroyImage(image);
            if (varied) return true;
        }
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) found = drawn(display, children[i]);
    if (children != nullptr) XFree(children);
    return found;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go while we look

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
    Window root = DefaultRootWindow(display);
    // The screen before the program, so that a desktop's own windows do not count.
    Window unusedRoot = 0, unusedParent = 0, *before = nullptr;
    unsigned int beforeCount = 0;
    XQueryTree(display, root, &unusedRoot, &unusedParent, &before, &beforeCount);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double ms = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, root, &unusedRoot, &unusedParent, &children, &count);
        bool seen = false;
        for (unsigned int i = 0; i < count && !seen; ++i) {
            bool old = false;
            for (unsigned int j = 0; j < beforeCount; ++j) old |= before[j] == children[i];
            seen = !old && drawn(display, children[i]);
        }
        if (children != nullptr) XFree(children);
        if (seen) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (before != nullptr) XFree(before);
    XCloseDisplay(display);
    if (ms < 0) {
        std::fprintf(stderr, "no window drawn within 10 s\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
