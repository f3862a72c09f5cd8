#pragma once

#include <QMainWindow>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PictureMemoryWarmUp.h"
#include "platform/Surface.h"

namespace platform {

class Control;

// A top-level window of the game with the life cycle its routines rely on: load (once, hidden), resize, activate,
// close request with its reason, unload, and mouse-down on the bare surface.
//
// Activation is raised only by the program's own showings. What the desktop does with focus (the user clicking
// the other window, the task bar) never runs it: an activation plays or scores a hand, and a focus change must
// never start a second hand, nest one inside a wait, or score a hand twice.
class Form : public QMainWindow {
public:
    // When the window first opens: the program's start-up window makes its picture memory ready while it is built.
    enum class Opening { AtStart, Later };

    // The client area of the window's definition, in twips.
    Form(const std::string& name, int clientWidthTwips, int clientHeightTwips, Opening opening = Opening::Later);
    ~Form() override;

    // Runs the load event once; the window stays hidden. Reading a control of an unloaded form goes through here.
    void load();
    bool isLoaded() const { return loaded_; }
    // Modeless show: a hidden window opens maximised (its resize, then its activation); a visible one comes to the
    // front and is activated. The activation runs from the event loop once the caller has returned.
    void showModeless();
    // The program's own unload: the close request with a reason other than 0, then the unload event.
    void unload();
    // Brings a shown window to the front and gives it the focus, without an activation.
    void toFront();

    void setCaption(const std::string& caption);
    // The window icon, from pictures of the sizes a desktop asks for.
    void setIcon(const std::vector<std::string>& pictureFiles);

    // The outer width in twips, and whether the window is minimised.
    float outerWidth() const;
    bool isMinimised() const;
    // The client area the scale spans, in twips: the drawing surface below the menu bar, also while hidden.
    float clientWidth() const;
    float clientHeight() const;

    // Sets the scale over the client area as it stands now, also while the window is hidden.
    void setScale(float width, float height);

    Surface& surface() { return *surface_; }
    const Surface& surface() const { return *surface_; }

    // The collection of controls, in definition order; elements loaded at run time stand after their array.
    const std::vector<Control*>& controls() const { return controls_; }
    void addControl(Control* c);
    void insertControlAfter(const Control* anchor, Control* c);
    void removeControl(Control* c);

    static constexpr int16_t kCloseByUser = 0;
    static constexpr int16_t kCloseByProgram = 1;

protected:
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void Form_Unload(int16_t& cancel) { (void)cancel; }
    virtual void Form_MouseDown(int16_t button, int16_t shift, float x, float y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    // Draws again, from the window's own state, everything it shows on its surface: called once the surface has
    // been cleared to its background colour at a new size, with the scale already set for that size. A window
    // whose surface shows nothing but its background has nothing to add.
    virtual void repaintFromState() {}

    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QSize clientSize() const;
    // Where a window restored from maximised goes: most of the screen's available area, centred.
    void placeRestored();
    void exposed();
    void runActivation();
    void raiseResize(bool force = false);
    bool beforePlacement() const;
    void repaintIfCleared();
    void finishUnload();
    void giveUpBackingStore();
    void takeBackBackingStore();
    void makePictureMemoryReady();
    // Gives up or takes back the picture as the X server last reported the window covered or not.
    void followCover();
    void refreshUpdates();

    Surface* surface_;
    PictureMemoryWarmUp pictureMemory_;
    std::vector<Control*> controls_;
    bool loaded_ = false;
    bool activating_ = false;
    bool activationPending_ = false;
    QSize lastSize_;
    bool lastMinimised_ = false;
    bool resizedOnce_ = false;
    bool repaintPending_ = false;
    bool backingStoreGivenUp_ = false;
    // What the X server last reported: the window wholly covered by others.
    bool covered_ = false;
    // From a showing until the desktop shows the window, and until its activation's first picture.
    bool awaitingExpose_ = false;
    bool holdingFirstPicture_ = false;
    // From a showing's first painted picture on, the window gives up and takes back its picture as it is covered.
    bool followingCover_ = false;
    // The size a showing asks the desktop for.
    QSize askedSize_;
    int showings_ = 0;
    // A window the desktop does not show (another workspace) starts its activation after this many milliseconds.
    static constexpr int kLongestExposeWait = 500;
};

}  // namespace platform
