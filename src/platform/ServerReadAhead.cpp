#include "platform/ServerReadAhead.h"

#include <unistd.h>
#include <xcb/res.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

bool present(xcb_connection_t* c, xcb_extension_t* extension) {
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(c, extension);
    return data != nullptr && data->present;
}

// The newest shared memory segment the program has on the server (the one a window's picture memory was just made
// in), or 0. The server names each kind of resource by an atom.
std::uint32_t newestSegment(xcb_connection_t* c, std::uint32_t window) {
    constexpr char kKind[] = "ShmSeg";
    const auto kind = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(kKind), kKind), nullptr));
    if (!kind) return 0;
    const xcb_res_resource_id_spec_t everything{0, 0};
    const auto resources =
        owned(xcb_res_query_resource_bytes_reply(c, xcb_res_query_resource_bytes(c, window, 1, &everything), nullptr));
    if (!resources) return 0;
    std::uint32_t newest = 0;
    for (auto it = xcb_res_query_resource_bytes_sizes_iterator(resources.get()); it.rem;
         xcb_res_resource_size_value_next(&it))
        if (it.data->size.spec.type == kind->atom && it.data->size.spec.resource > newest)
            newest = it.data->size.spec.resource;
    return newest;
}

}  // namespace

ServerReadAhead::ServerReadAhead(QWidget& window, QSize pictureSize) : size_(pictureSize) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || pictureSize.isEmpty()) return;
    connection_ = x11->connection();
    window_ = static_cast<std::uint32_t>(window.winId());
}

ServerReadAhead::~ServerReadAhead() {
    if (pixmap_ == 0) return;
    // Checked, and the answers dropped: whatever befell them makes no error event.
    xcb_discard_reply(connection_, xcb_free_gc_checked(connection_, gc_).sequence);
    xcb_discard_reply(connection_, xcb_free_pixmap_checked(connection_, pixmap_).sequence);
    xcb_flush(connection_);
}

void ServerReadAhead::find() {
    xcb_connection_t* const c = connection_;
    const int width = size_.width(), height = size_.height();
    if (c == nullptr || xcb_connection_has_error(c) || width > UINT16_MAX || height > UINT16_MAX) return;
    // A request of an extension the server lacks would close the toolkit's connection.
    if (!present(c, &xcb_shm_id) || !present(c, &xcb_res_id)) return;
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window_), nullptr));
    // Windows of these depths keep 32 bits a pixel, as the picture memory does.
    if (!geometry || (geometry->depth != 24 && geometry->depth != 32)) return;
    segment_ = newestSegment(c, window_);
    if (segment_ == 0) return;
    depth_ = geometry->depth;
    // The rows of a piece, and one more at each end where it begins or ends inside a row.
    pixmapRows_ = std::min(static_cast<int>(kPieceBytes / (4 * static_cast<std::size_t>(width))) + 2, height);
    pixmap_ = xcb_generate_id(c);
    gc_ = xcb_generate_id(c);
    xcb_void_cookie_t made[] = {xcb_create_pixmap_checked(c, depth_, pixmap_, window_, 1, pixmapRows_),
                                xcb_create_gc_checked(c, gc_, pixmap_, 0, nullptr)};
    bool fine = true;
    for (xcb_void_cookie_t request : made) {
        xcb_generic_error_t* const error = xcb_request_check(c, request);
        fine = fine && error == nullptr;
        std::free(error);
    }
    reading_ = fine;
}

void ServerReadAhead::Reader::read(std::size_t from, std::size_t to) {
    ServerReadAhead& m = memory_;
    std::call_once(m.found_, [&m] { m.find(); });
    const long page = sysconf(_SC_PAGESIZE);
    if (!m.reading_ || page <= 0) return;
    xcb_connection_t* const c = m.connection_;
    const int width = m.size_.width();
    const std::size_t row = 4 * static_cast<std::size_t>(width);
    const int end = std::min(static_cast<int>((to + row - 1) / row), m.size_.height());
    // A pixel of each row every page or less apart: a few columns of the rows, each read into the same pixmap.
    const int columns = static_cast<int>((static_cast<long>(row) + page - 1) / page);
    std::vector<unsigned int> asking;
    for (int first = static_cast<int>(from / row); first < end; first += m.pixmapRows_) {
        const int rows = std::min(m.pixmapRows_, end - first);
        for (int i = 0; i < columns; ++i)
            asking.push_back(xcb_shm_put_image_checked(c, m.pixmap_, m.gc_, width, m.size_.height(),
                                                       width * i / columns, first, 1, rows, 0, 0, m.depth_,
                                                       XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m.segment_, 0)
                                 .sequence);
    }
    xcb_flush(c);
    wait();
    asked_ = std::move(asking);
}

void ServerReadAhead::Reader::wait() {
    xcb_connection_t* const c = memory_.connection_;
    for (unsigned int request : asked_) {
        // A segment gone meanwhile, or not the window's, ends the reading; its error is dropped here.
        xcb_generic_error_t* const error = xcb_request_check(c, xcb_void_cookie_t{request});
        if (error != nullptr) memory_.reading_ = false;
        std::free(error);
    }
    asked_.clear();
}

}  // namespace platform
