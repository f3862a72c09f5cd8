#include "platform/Form.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/AfterFirstPicture.h"
#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/CoverWatch.h"

namespace platform {

Form::Form(const std::string& name, int clientWidthTwips, int clientHeightTwips, Opening opening)
    : surface_(new Surface(this)) {
    setObjectName(QString::fromStdString(name));
    setCentralWidget(surface_);
    surface_->onMouseDown = [this](int16_t b, int16_t s, float x, float y) { Form_MouseDown(b, s, x, y); };
    surface_->setFocusPolicy(Qt::ClickFocus);
    surface_->installEventFilter(this);
    surface_->onCleared = [this] {
        repaintPending_ = true;
        // A resize of the window draws at once, after its frame is set (resizeEvent); a surface resized on its
        // own, as when the menu bar wraps, is drawn once the events that resized it have run.
        QTimer::singleShot(0, this, [this] { repaintIfCleared(); });
    };
    resize(static_cast<int>(clientWidthTwips / kTwipsPerPixel), static_cast<int>(clientHeightTwips / kTwipsPerPixel));
    if (opening == Opening::AtStart) {
        // Made at the size the window opens at (maximised, showModeless), while the window thread builds the rest.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            pictureMemory_.start(*this, screen->availableGeometry().size());
            windowHandle()->installEventFilter(this);
        }
    }
}

Form::~Form() {
    CoverWatch::forget(*this);
    // The surface is taken down after the form's own part; a resize on the way must not call into it.
    surface_->onCleared = nullptr;
    // Controls may outlive the collection's order during teardown; they must not unregister into a dead form.
    for (Control* c : controls_) c->detachFromForm();
}

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    // The definition's client area excludes the menu bar, which the outer size includes.
    if (menuWidget()) resize(width(), height() + menuWidget()->sizeHint().height());
    lastSize_ = size();
    Form_Load();
}

void Form::showModeless() {
    load();
    if (isVisible()) {
        toFront();
        QTimer::singleShot(0, this, [this] { runActivation(); });
        return;
    }
    // Some window managers leave a maximised window at its old size; an explicit geometry fills the screen with or
    // without one.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    askedSize_ = size();
    // A window hidden while covered starts again from a picture of its own; the server tells anew what covers it.
    takeBackBackingStore();
    covered_ = false;
    // Its first picture is what its activation draws, never the bare surface before it.
    holdingFirstPicture_ = true;
    refreshUpdates();
    awaitingExpose_ = true;
    showMaximized();
    followingCover_ = false;
    CoverWatch::watch(*this, [this](bool covered) {
        covered_ = covered;
        // The window manager may report a window covered for a moment while it frames and shows it: until the
        // window's first picture has been painted, its picture memory, which that paint uses, is kept.
        if (followingCover_) followCover();
    });
    // The resize and the activation wait until the desktop shows the window at its place: drawn any earlier, the
    // window would draw at a size it never shows, then all again.
    windowHandle()->installEventFilter(this);
    const int showing = ++showings_;
    QTimer::singleShot(kLongestExposeWait, this, [this, showing] {
        if (showing == showings_) exposed();
    });
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint && watched == surface_ && !holdingFirstPicture_ && !followingCover_) {
        // Once the first picture is painted, the window follows what the server last reported.
        QTimer::singleShot(0, this, [this] {
            followingCover_ = true;
            followCover();
        });
    }
    if (e->type() == QEvent::Expose && watched == windowHandle()) {
        // Exposed, the window paints into its picture memory: its warm-up ends first.
        pictureMemory_.finish();
        // After the toolkit has handled the exposure, outside its handling.
        if (awaitingExpose_ && windowHandle()->isExposed()) QTimer::singleShot(0, this, [this] { exposed(); });
    }
    return QMainWindow::eventFilter(watched, e);
}

void Form::exposed() {
    if (!awaitingExpose_) return;
    awaitingExpose_ = false;
    // The first showing always raises a resize; a later one, where the size it shows at is new.
    raiseResize(!resizedOnce_);
    // The picture shows as soon as the activation first waits, or once it has drawn all it draws. By then a window
    // this one covers has been told so, and has given its picture memory up before this one's is made.
    QTimer::singleShot(0, this, [this] {
        holdingFirstPicture_ = false;
        makePictureMemoryReady();
        refreshUpdates();
    });
    runActivation();
}

void Form::runActivation() {
    if (activating_) {
        // Showing the window again from inside its own running activation waits for that one to end.
        activationPending_ = true;
        return;
    }
    activating_ = true;
    Form_Activate();
    activating_ = false;
    if (activationPending_) {
        activationPending_ = false;
        QTimer::singleShot(0, this, [this] { runActivation(); });
    }
}

// A window wholly covered by others shows nothing, yet Qt keeps a picture of all of it: a full screen's worth of
// memory. It is given up, and the window paints nothing (a repaint would make it again, as the focus leaving it
// does), until part of it shows again; then it paints all of itself from its surface and controls. Drawing on its
// surface meanwhile is kept there.
void Form::giveUpBackingStore() {
    QBackingStore* store = backingStore();
    if (backingStoreGivenUp_ || !store) return;
    backingStoreGivenUp_ = true;
    refreshUpdates();
    pictureMemory_.finish();
    store->resize(QSize(1, 1));
}

// Painted first, a full screen of fresh picture memory holds the window thread up some 100 ms at 3840x2160: several
// threads make it ready before. Memory that holds the window already is kept as it is.
void Form::makePictureMemoryReady() {
    const QBackingStore* store = backingStore();
    if (store == nullptr || (store->size().width() >= width() && store->size().height() >= height())) return;
    pictureMemory_.start(*this, size(), PictureMemoryWarmUp::ServerRead::Not);
    pictureMemory_.finish();
}

void Form::followCover() { covered_ ? giveUpBackingStore() : takeBackBackingStore(); }

void Form::takeBackBackingStore() {
    if (!backingStoreGivenUp_) return;
    backingStoreGivenUp_ = false;
    if (!isVisible()) {
        // About to show: its memory is made with its first picture.
        refreshUpdates();
        return;
    }
    // Uncovered, the window paints as soon as its updates are on, maybe before the server's exposure comes: its memory
    // is made first. That waits for the events that came with the uncovering, where a window now under this one
    // learns it is covered: it gives its memory up before this one's is made.
    QTimer::singleShot(0, this, [this] {
        if (backingStoreGivenUp_) return;
        if (isVisible()) makePictureMemoryReady();
        refreshUpdates();
    });
}

// Enabling also marks the whole window for painting: Qt makes its picture again at the window's size.
void Form::refreshUpdates() { setUpdatesEnabled(!backingStoreGivenUp_ && !holdingFirstPicture_); }

void Form::toFront() {
    raise();
    activateWindow();
}

void Form::unload() {
    int16_t cancel = 0;
    Form_QueryUnload(cancel, kCloseByProgram);
    if (cancel) return;
    finishUnload();
}

void Form::finishUnload() {
    int16_t cancel = 0;
    Form_Unload(cancel);
    if (cancel) return;
    hide();
    loaded_ = false;
}

void Form::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

namespace {

// The windows share one icon. Decoding its pictures takes longer than the rest of a window's start, so that runs
// on a worker, once, and each window takes the icon when it is ready. Giving it to a window (a property of a few
// hundred kilobytes that the desktop reads) takes the window thread about 10 ms, so all of it waits for the first
// picture: done sooner, it lands while the desktop frames the start-up window and holds up its first paint. Kept for
// the whole run: pictures must not outlive the application, which ends before static objects do.
struct SharedIcon {
    QIcon icon;
    bool ready = false;
    std::vector<QPointer<QWidget>> waiting;
};

std::map<std::vector<std::string>, SharedIcon>& sharedIcons() {
    static auto* const icons = new std::map<std::vector<std::string>, SharedIcon>;
    return *icons;
}

void iconDecoded(const std::vector<std::string>& pictureFiles, const QList<QImage>& pictures) {
    SharedIcon& shared = sharedIcons()[pictureFiles];
    for (const QImage& picture : pictures)
        if (!picture.isNull()) shared.icon.addPixmap(QPixmap::fromImage(picture));
    shared.ready = true;
    for (const QPointer<QWidget>& window : std::exchange(shared.waiting, {}))
        if (window) window->setWindowIcon(shared.icon);
}

}  // namespace

void Form::setIcon(const std::vector<std::string>& pictureFiles) {
    auto [it, isNew] = sharedIcons().try_emplace(pictureFiles);
    SharedIcon& shared = it->second;
    if (shared.ready) {
        setWindowIcon(shared.icon);
        return;
    }
    shared.waiting.emplace_back(this);
    if (!isNew) return;
    AfterFirstPicture::run([pictureFiles] {
        QThreadPool::globalInstance()->start([pictureFiles] {
            QList<QImage> pictures;
            for (const std::string& f : pictureFiles) pictures.append(QImage(QString::fromStdString(f)));
            // The application waits for its workers before it ends, so it is there to take the pictures.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [pictureFiles, pictures] { iconDecoded(pictureFiles, pictures); },
                Qt::QueuedConnection);
        });
    });
}

float Form::outerWidth() const { return static_cast<float>(frameGeometry().width()) * kTwipsPerPixel; }
bool Form::isMinimised() const { return windowState() & Qt::WindowMinimized; }

float Form::clientWidth() const { return static_cast<float>(clientSize().width()) * kTwipsPerPixel; }
float Form::clientHeight() const { return static_cast<float>(clientSize().height()) * kTwipsPerPixel; }

QSize Form::clientSize() const {
    if (isVisible()) return surface_->size();
    // A hidden window does not lay out its client area: it is what it will be once shown.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    return {QMainWindow::width(), std::max(QMainWindow::height() - menuHeight, 1)};
}

void Form::setScale(float width, float height) {
    if (!isVisible()) surface_->resize(clientSize());
    surface_->setScaleWidth(width);
    surface_->setScaleHeight(height);
}

void Form::addControl(Control* c) { controls_.push_back(c); }

void Form::insertControlAfter(const Control* anchor, Control* c) {
    auto it = std::find(controls_.begin(), controls_.end(), anchor);
    controls_.insert(it == controls_.end() ? it : it + 1, c);
}

void Form::removeControl(Control* c) { std::erase(controls_, c); }

void Form::resizeEvent(QResizeEvent* e) {
    // The layout has already resized the surface, which cleared it; the window's resize sets the frame, and only
    // then can what it shows be drawn in its new places.
    QMainWindow::resizeEvent(e);
    if (beforePlacement()) return;
    raiseResize();
    repaintIfCleared();
}

void Form::repaintIfCleared() {
    if (!repaintPending_) return;
    repaintPending_ = false;
    if (loaded_) repaintFromState();
}

void Form::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // The window opened maximised over the whole screen, which a desktop keeps as its normal place: restored, it
    // would stay screen-sized with its title bar above the screen, out of the mouse's reach.
    constexpr Qt::WindowStates kNotNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    if ((before & Qt::WindowMaximized) && !(before & Qt::WindowMinimized) && !(windowState() & kNotNormal)) {
        // After the desktop's own restoring, which would otherwise undo this place.
        QTimer::singleShot(0, this, [this] { placeRestored(); });
    }
    // Minimising and restoring to the same size raise a resize too, as the routines expect.
    raiseResize();
}

void Form::placeRestored() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame (title bar and borders) as the desktop draws it now: the whole window is centred, not its client.
    const QRect outer = frameGeometry(), inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    QRect place(QPoint(0, 0), area.size() * 4 / 5);
    place.moveCenter(area.center());
    setGeometry(place.marginsRemoved(frame));
}

// Until the desktop shows the window, the size the window asked for is the toolkit's own, before the desktop has
// placed it (the whole screen, where the desktop takes off its frame): the routines see only the sizes the window
// shows at, as the desktop places it, or once it is exposed.
bool Form::beforePlacement() const { return awaitingExpose_ && size() == askedSize_; }

void Form::raiseResize(bool force) {
    if (!loaded_ || (!force && beforePlacement())) return;
    const bool minimised = isMinimised();
    if (!force && size() == lastSize_ && minimised == lastMinimised_) return;
    resizedOnce_ = true;
    lastSize_ = size();
    lastMinimised_ = minimised;
    Form_Resize();
}

void Form::closeEvent(QCloseEvent* e) {
    // The window is never closed by the toolkit itself: the routines decide, and the program ends through them.
    e->ignore();
    int16_t cancel = 0;
    Form_QueryUnload(cancel, kCloseByUser);
    if (cancel) return;
    finishUnload();
}

}  // namespace platform
