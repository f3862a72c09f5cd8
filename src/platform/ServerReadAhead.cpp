#include "platform/ServerReadAhead.h"

#include <unistd.h>
#include <xcb/res.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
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

void ServerReadAhead::run() const {
    xcb_connection_t* const c = connection_;
    if (c == nullptr || xcb_connection_has_error(c)) return;
    // A request of an extension the server lacks would close the toolkit's connection.
    if (!present(c, &xcb_shm_id) || !present(c, &xcb_res_id)) return;
    const std::uint32_t segment = newestSegment(c, window_);
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window_), nullptr));
    // Windows of these depths keep 32 bits a pixel, as the picture memory does.
    if (segment == 0 || !geometry || (geometry->depth != 24 && geometry->depth != 32)) return;
    const int width = size_.width(), height = size_.height();
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0 || width > UINT16_MAX || height > UINT16_MAX) return;
    // A pixel of each row every page or less apart: a few columns of the picture, each read into the same pixmap.
    const int columns = static_cast<int>((4L * width + page - 1) / page);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    // Checked, and their answers dropped: a segment gone meanwhile, or not the window's, makes no error event.
    std::vector<unsigned int> requests{
        xcb_create_pixmap_checked(c, geometry->depth, pixmap, window_, 1, height).sequence,
        xcb_create_gc_checked(c, gc, pixmap, 0, nullptr).sequence};
    for (int i = 0; i < columns; ++i)
        requests.push_back(xcb_shm_put_image_checked(c, pixmap, gc, width, height, width * i / columns, 0, 1, height, 0,
                                                     0, geometry->depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0)
                               .sequence);
    requests.push_back(xcb_free_gc_checked(c, gc).sequence);
    requests.push_back(xcb_free_pixmap_checked(c, pixmap).sequence);
    for (unsigned int request : requests) xcb_discard_reply(c, request);
    xcb_flush(c);
}

}  // namespace platform
