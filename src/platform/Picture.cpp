#include "platform/Picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QPromise>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <latch>
#include <map>
#include <mutex>

#include "platform/Log.h"
#include "platform/PaintableView.h"
#include "platform/SpareCores.h"

namespace platform {

struct Picture::Data {
    QString path;
    // The window thread and the worker both render; one at a time per picture.
    std::mutex lock;
    bool read = false;
    std::unique_ptr<QSvgRenderer> svg;
    QImage raster;
    QSize natural;
    // The table paints a card at one or two sizes at a time; a size change drops the stale ones.
    QHash<QSize, QImage> cache;

    // Reads the source once, under the lock.
    void readSource() {
        if (read) return;
        read = true;
        if (path.endsWith(".svg", Qt::CaseInsensitive)) {
            svg = std::make_unique<QSvgRenderer>(path);
            // Read on the worker, it still belongs to the window thread, which drops it.
            if (QCoreApplication* app = QCoreApplication::instance()) svg->moveToThread(app->thread());
            if (svg->isValid()) {
                natural = svg->defaultSize();
                return;
            }
            svg.reset();
        } else if (raster.load(path)) {
            natural = raster.size();
            return;
        }
        qCWarning(zerlaLog) << "picture" << path << "cannot be read";
    }
};

namespace {

constexpr int kCachedSizes = 4;
std::atomic<int> windowRenders{0};
// The size each requester asked for last, and the application's end, which stops every preparation.
std::mutex preparations;
std::map<const void*, QSize> latestSize;
std::atomic<int> workerLife{0};

void askFor(const void* requester, QSize size) {
    std::lock_guard guard(preparations);
    latestSize[requester] = size;
}

bool stillWanted(const void* requester, QSize size) {
    std::lock_guard guard(preparations);
    return latestSize[requester] == size;
}

bool onWindowThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QPointer<QThreadPool> pool;
QPointer<QThreadPool> helpers;

// The application's end stops the worker at its current picture: rendering needs the application's fonts.
void stopWorker() {
    ++workerLife;
    if (pool) pool->waitForDone();
}

// One worker, owned by the application, made on the window thread with the threads that help it: where the machine
// has cores to spare beside the window thread, they share a long preparation with it. Alone, the worker took 160 ms
// for the 40 faces and the back, and a quick player's first hand showed faces it had not reached yet. The worker
// waits for its helpers, so preparations still end in the order asked.
QThreadPool& worker() {
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
        helpers = new QThreadPool(QCoreApplication::instance());
        helpers->setMaxThreadCount(std::min(spareCores(), 3));
        qAddPostRoutine(stopWorker);
    }
    return *pool;
}

}  // namespace

Picture Picture::load(const std::string& path) {
    Picture p;
    const QString qpath = QString::fromStdString(path);
    if (!QFile::exists(qpath)) {
        qCWarning(zerlaLog) << "picture" << qpath << "is missing";
        return p;
    }
    p.data_ = std::make_shared<Data>();
    p.data_->path = qpath;
    return p;
}

QSize Picture::naturalSize() const {
    if (!data_) return QSize();
    std::lock_guard guard(data_->lock);
    data_->readSource();
    return data_->natural;
}

QImage Picture::renderedAt(QSize size) const {
    if (!data_ || size.width() <= 0 || size.height() <= 0) return QImage();
    std::lock_guard guard(data_->lock);
    auto it = data_->cache.constFind(size);
    if (it != data_->cache.constEnd()) return *it;
    data_->readSource();
    if (!data_->svg && data_->raster.isNull()) return QImage();
    if (data_->cache.size() >= kCachedSizes) data_->cache.clear();
    if (onWindowThread()) ++windowRenders;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImage view = paintableView(image);
    QPainter painter(&view);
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
    data_->cache.insert(size, image);
    return image;
}

QFuture<void> Picture::prepare(std::vector<Picture> pictures, QSize size, const void* requester) {
    askFor(requester, size);
    const int life = workerLife;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    worker().start([pictures = std::move(pictures), size, requester, life, promise, helping = helpers.data()] {
        // The pictures are taken in the order given, each by whichever thread is free.
        std::atomic<std::size_t> next{0};
        const auto renderTheRest = [&] {
            for (std::size_t i = next++; i < pictures.size(); i = next++) {
                if (workerLife != life || !stillWanted(requester, size)) return;
                pictures[i].renderedAt(size);
            }
        };
        const int helpersWanted = helping ? std::min(helping->maxThreadCount(), int(pictures.size()) - 1) : 0;
        // Shared with the helpers: one may still be leaving its count-down when the worker goes on.
        const auto helped = std::make_shared<std::latch>(std::max(helpersWanted, 0));
        for (int h = 0; h < helpersWanted; ++h) {
            helping->start([&renderTheRest, helped] {
                renderTheRest();
                helped->count_down();
            });
        }
        renderTheRest();
        helped->wait();
        promise->finish();
    });
    return promise->future();
}

int Picture::windowThreadRenders() { return windowRenders; }

}  // namespace platform
