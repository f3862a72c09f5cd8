// Times a program from its launch to its first window drawn on the X display: one of the program's own windows (not
// the frame a window manager draws around it) viewable and showing more than one colour, over a root of one colour.
// Prints the milliseconds, then ends the program.
//   zerla_first_window PROGRAM [ARGS...]
//
// It looks every millisecond, at a few rows and columns across each of the program's windows: reading back whole
// screen-sized windows that often would keep the X server busy and slow the very start it times. Each look sends all
// its questions of one kind at once and then reads the answers: a round trip for each level of the window tree and two
// for the pixels, not one for each window and strip. A look asked one at a time took 5 to 10 ms while the server was
// busy with the program's start, and so saw the picture that much after it had landed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

std::set<xcb_window_t> children(const xcb_query_tree_reply_t* tree) {
    if (tree == nullptr) return {};
    const xcb_window_t* list = xcb_query_tree_children(tree);
    return {list, list + xcb_query_tree_children_length(tree)};
}

// The windows a process has said are its own, under the top-level windows given, a level of the tree at a time.
std::vector<xcb_window_t> windowsOf(xcb_connection_t* c, std::set<xcb_window_t> level, pid_t program,
                                    xcb_atom_t pidAtom) {
    std::vector<xcb_window_t> own;
    while (!level.empty()) {
        std::vector<std::pair<xcb_get_property_cookie_t, xcb_query_tree_cookie_t>> asked;
        for (xcb_window_t w : level)
            asked.emplace_back(xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), xcb_query_tree(c, w));
        std::set<xcb_window_t> next;
        auto window = level.begin();
        for (auto& [pidAsked, treeAsked] : asked) {
            const auto pid = owned(xcb_get_property_reply(c, pidAsked, nullptr));
            if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) == 4 &&
                static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(pid.get()))) == program)
                own.push_back(*window);
            const auto tree = owned(xcb_query_tree_reply(c, treeAsked, nullptr));
            for (xcb_window_t child : children(tree.get())) next.insert(child);
            ++window;
        }
        level = std::move(next);
    }
    return own;
}

// Whether one of the windows is viewable and shows more than one colour along fifteen rows and seven columns across
// it (the columns cross a menu bar, the rows what lies below it).
bool anyDrawn(xcb_connection_t* c, const std::vector<xcb_window_t>& windows) {
    std::vector<xcb_get_window_attributes_cookie_t> attributesAsked;
    std::vector<xcb_get_geometry_cookie_t> geometryAsked;
    for (xcb_window_t w : windows) {
        attributesAsked.push_back(xcb_get_window_attributes(c, w));
        geometryAsked.push_back(xcb_get_geometry(c, w));
    }
    struct Strips {
        std::vector<xcb_get_image_cookie_t> asked;
    };
    std::vector<Strips> strips;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto attributes = owned(xcb_get_window_attributes_reply(c, attributesAsked[i], nullptr));
        const auto geometry = owned(xcb_get_geometry_reply(c, geometryAsked[i], nullptr));
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT || geometry->width < 100 || geometry->height < 100)
            continue;
        const int w = geometry->width, h = geometry->height;
        Strips s;
        for (int n = 1; n < 16; ++n)
            s.asked.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, windows[i], 0, h * n / 16, w, 1, ~0u));
        for (int n = 1; n < 8; ++n)
            s.asked.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, windows[i], w * n / 8, 0, 1, h, ~0u));
        strips.push_back(std::move(s));
    }
    bool drawn = false;
    for (Strips& s : strips) {
        bool firstSeen = false;
        uint32_t first = 0;
        for (xcb_get_image_cookie_t asked : s.asked) {
            const auto image = owned(xcb_get_image_reply(c, asked, nullptr));
            // 32 bits a pixel at the depths a window manager's desktop has (24 and 32).
            if (!image || drawn || xcb_get_image_data_length(image.get()) < 4) continue;
            const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
            const int count = xcb_get_image_data_length(image.get()) / 4;
            const uint32_t mask = image->depth >= 32 ? ~0u : (1u << image->depth) - 1;
            for (int p = 0; p < count && !drawn; ++p) {
                if (!firstSeen) first = pixels[p] & mask, firstSeen = true;
                drawn = (pixels[p] & mask) != first;
            }
        }
    }
    return drawn;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    const auto pidAtom = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr));
    if (!pidAtom) return 2;
    // A window not yet painted shows what lies beneath it, and the server's default root pattern alone has two
    // colours: the root is made one colour first, so that only what the program draws counts.
    const uint32_t black = screen->black_pixel;
    xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXEL, &black);
    xcb_clear_area(c, 0, root, 0, 0, 0, 0);
    // The screen before the program, so that a desktop's own windows are not searched.
    const std::set<xcb_window_t> before =
        children(owned(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)).get());
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double ms = -1;
    while (Clock::now() - start < std::chrono::seconds(10) && ms < 0) {
        std::set<xcb_window_t> tops = children(owned(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)).get());
        for (xcb_window_t w : before) tops.erase(w);
        if (anyDrawn(c, windowsOf(c, tops, child, pidAtom->atom)))
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    if (ms < 0) {
        std::fprintf(stderr, "no window drawn within 10 s\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
