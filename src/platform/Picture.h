#pragma once

#include <QImage>
#include <QSize>
#include <memory>
#include <string>

class QSvgRenderer;

namespace platform {

// A picture as a control holds it: drawn from its vector source at whatever size it is painted, so it stays sharp
// at every window size. Copies share the source and its cache of rendered sizes.
class Picture {
public:
    Picture() = default;
    // A vector picture from a resource or file path (".svg"), or a raster picture (".png").
    static Picture load(const std::string& path);

    bool isNull() const { return !data_; }
    // The picture's own size in pixels, as a control sized to its picture takes it.
    QSize naturalSize() const;
    // The picture rendered at exactly this many device pixels; rendered once per size, then taken from the cache.
    const QImage& renderedAt(QSize devicePixels) const;

    bool operator==(const Picture& o) const { return data_ == o.data_; }

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

}  // namespace platform
