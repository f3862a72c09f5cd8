#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Runs a piece of start-up work once the first window has painted its first picture: from the event loop, after
// the picture has gone to the screen. Work running beside a window's start slows it, even on another core (the
// threads of one program share its memory map), so work the player does not see yet waits for it. Where no
// window paints within `longestWaitMs` (none shown, or one the desktop does not show), the work runs then. Work
// asked for once a picture has been on the screen runs at once: the start it would slow is over.
class AfterFirstPicture : public QObject {
public:
    static void run(std::function<void()> work, int longestWaitMs = 1000);
    // The same for work on `owner`: dropped if the owner goes first.
    static void run(QObject& owner, std::function<void()> work, int longestWaitMs = 1000);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    AfterFirstPicture(QObject* owner, std::function<void()> work, int longestWaitMs);
    void begin();

    std::function<void()> work_;
};

}  // namespace platform
