#include "platform/AfterFirstPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace platform {

namespace {

bool pictureShown = false;

}  // namespace

void AfterFirstPicture::run(std::function<void()> work, int longestWaitMs) {
    if (QCoreApplication* app = QCoreApplication::instance())
        run(*app, std::move(work), longestWaitMs);
    else
        work();
}

void AfterFirstPicture::run(QObject& owner, std::function<void()> work, int longestWaitMs) {
    if (QCoreApplication::instance() == nullptr || pictureShown) {
        work();
        return;
    }
    // A child of its owner, it goes with it, and its work with it.
    new AfterFirstPicture(&owner, std::move(work), longestWaitMs);
}

AfterFirstPicture::AfterFirstPicture(QObject* owner, std::function<void()> work, int longestWaitMs)
    : QObject(owner), work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(longestWaitMs, this, [this] { begin(); });
}

bool AfterFirstPicture::eventFilter(QObject* watched, QEvent* e) {
    // A window's picture is its widgets' paints, sent to the screen in one go: the work runs once that is done. The
    // window itself gets a paint event when it is exposed, before a widget is painted, or even when none is.
    if (e->type() == QEvent::Paint && watched->isWidgetType()) {
        QTimer::singleShot(0, this, [this] {
            pictureShown = true;
            begin();
        });
    }
    return false;
}

void AfterFirstPicture::begin() {
    if (!work_) return;
    QCoreApplication::instance()->removeEventFilter(this);
    std::exchange(work_, nullptr)();
    deleteLater();
}

}  // namespace platform
