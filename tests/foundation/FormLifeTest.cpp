/*
 * Tests a TestForm's life: activations counted only from the program's own showModeless calls, a
 * showing made during a running activation held until that activation ends, the window icon given
 * only after the first picture, and load running once without showing. iconGiven polls the event
 * loop because the icon is decoded on a worker.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include "TestForm.h"
#include "platform/EventWait.h"
#include "shared/WindowLook.h"
#include "support/Settle.h"

namespace {

TEST(FormLife, ActivationComesOnlyFromTheProgramsOwnShowings) {
    TestForm form, other;
    form.showModeless();
    settle();
    // Each showModeless counts one activation.
    EXPECT_EQ(form.activations, 1);

    // The desktop moving focus about never runs an activation.
    other.showModeless();
    settle();
    form.activateWindow();
    QEvent activate(QEvent::WindowActivate);
    // A WindowActivate event sent directly to the form does not count.
    QApplication::sendEvent(&form, &activate);
    settle();
    EXPECT_EQ(form.activations, 1);

    form.showModeless();
    settle();
    EXPECT_EQ(form.activations, 2);
}

TEST(FormLife, AShowingDuringARunningActivationWaitsForItToEnd) {
    TestForm form;
    bool released = false;
    std::vector<std::string> log;
    form.duringActivation = [&] {
        log.push_back("start " + std::to_string(form.activations));
        if (form.activations == 1) {
            // The second showing is asked for while the first activation is still running.
            form.showModeless();  // as a click handled inside a wait could do
            // Runs events until the timer below sets released after 20 ms.
            platform::EventWait::until([&] { return released; });
        }
        log.push_back("end " + std::to_string(form.activations));
    };
    QTimer::singleShot(20, [&] { released = true; });
    form.showModeless();
    // Up to 50 passes of at most 50 ms each for the second activation to begin.
    for (int i = 0; i < 50 && form.activations < 2; ++i) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    settle();
    // The second activation starts only after the first logs its end, so the entries never
    // interleave.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "end 1", "start 2", "end 2"}));
}

// Waits for the icon, which is decoded on a worker, to reach the window.
bool iconGiven(const TestForm& form, int patienceMs) {
    const QDeadlineTimer patience(patienceMs);
    // Checks every 5 ms until Qt marks the window as given an icon or the patience runs out.
    while (!form.testAttribute(Qt::WA_SetWindowIcon) && !patience.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    return form.testAttribute(Qt::WA_SetWindowIcon);
}

TEST(FormLife, TheWindowsShareOneIconInEverySizeItsPicturesHave) {
    TestForm form, other;
    form.setIcon(look::windowIcon());
    other.setIcon(look::windowIcon());
    ASSERT_TRUE(iconGiven(other, 20000));
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    EXPECT_EQ(sizes.size(), 6);
    // Six square sizes, 16 to 256 pixels.
    for (int side : {16, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    // An equal cacheKey shows that both windows hold the same icon data.
    EXPECT_EQ(form.windowIcon().cacheKey(), other.windowIcon().cacheKey());
}

TEST(FormLife, TheIconWaitsForTheFirstPicture) {
    // Given sooner, it would take the window thread while the desktop frames the start-up window.
    TestForm form;
    form.setIcon(look::windowIcon());
    // Without a showing there is no first picture, so 300 ms pass with no icon.
    EXPECT_FALSE(iconGiven(form, 300));
    form.showModeless();
    EXPECT_TRUE(iconGiven(form, 20000));
}

TEST(FormLife, LoadRunsOnceAndLeavesTheWindowHidden) {
    TestForm form;
    form.load();
    // The second call has no effect.
    form.load();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.activations, 0);
}

}  // namespace
