#include "platform/Picture.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

struct Picture::Data {
    std::unique_ptr<QSvgRenderer> svg;
    QImage raster;
    QSize natural;
    // The table paints a card at one or two sizes at a time; a size change drops the stale ones.
    mutable QHash<QSize, QImage> cache;
};

namespace {
constexpr int kCachedSizes = 4;
}

Picture Picture::load(const std::string& path) {
    Picture p;
    auto data = std::make_shared<Data>();
    const QString qpath = QString::fromStdString(path);
    if (qpath.endsWith(".svg", Qt::CaseInsensitive)) {
        data->svg = std::make_unique<QSvgRenderer>(qpath);
        if (!data->svg->isValid()) return p;
        data->natural = data->svg->defaultSize();
    } else {
        if (!data->raster.load(qpath)) return p;
        data->natural = data->raster.size();
    }
    p.data_ = std::move(data);
    return p;
}

QSize Picture::naturalSize() const { return data_ ? data_->natural : QSize(); }

const QImage& Picture::renderedAt(QSize size) const {
    static const QImage empty;
    if (!data_ || size.width() <= 0 || size.height() <= 0) return empty;
    auto it = data_->cache.constFind(size);
    if (it != data_->cache.constEnd()) return *it;
    if (data_->cache.size() >= kCachedSizes) data_->cache.clear();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (data_->svg) {
        // Stretched to the box, whatever the picture's own proportions: the game asks for exact sizes.
        data_->svg->setAspectRatioMode(Qt::IgnoreAspectRatio);
        data_->svg->render(&painter, QRectF(0, 0, size.width(), size.height()));
    } else {
        painter.drawImage(QRectF(0, 0, size.width(), size.height()), data_->raster);
    }
    painter.end();
    return *data_->cache.insert(size, image);
}

}  // namespace platform
