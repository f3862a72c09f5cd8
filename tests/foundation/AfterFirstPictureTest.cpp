/*
 * Tests platform::AfterFirstPicture::run, which holds back a piece of work until a window's first
 * paint, runs it at once when that paint has already happened, runs it after the given wait in
 * milliseconds if no paint comes, and drops it when the QObject given as its owner is destroyed
 * first. LoggedWindow writes its paints into the same log the work writes to, so the order of
 * entries shows whether the work followed the picture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/AfterFirstPicture.h"
#include "support/Settle.h"

namespace {

// A window that notes each of its paints in a shared log.
class LoggedWindow : public QWidget {
public:
    // Keeps a reference, so the log must outlive the window.
    explicit LoggedWindow(std::vector<std::string>& log) : log_(log) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::darkGreen);
        log_.push_back("paint");
    }

private:
    std::vector<std::string>& log_;
};

TEST(AfterFirstPicture, TheWorkWaitsForTheFirstWindowsFirstPicture) {
    std::vector<std::string> log;
    // The 60000 ms fallback is far beyond the test's run, so only a paint can release this work.
    platform::AfterFirstPicture::run([&] { log.push_back("work"); }, 60000);
    QApplication::processEvents();
    EXPECT_TRUE(log.empty()) << "nothing painted yet";

    // Shown, exposed, but holding its picture, as a window does until its first drawing is done.
    LoggedWindow window(log);
    window.resize(200, 100);
    // With updates disabled the window is exposed yet paintEvent never runs.
    window.setUpdatesEnabled(false);
    window.show();
    settleUntil([&] { return window.windowHandle()->isExposed(); });
    // Gives queued events many chances to run the work if it wrongly ran on exposure alone.
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_TRUE(log.empty()) << "no picture yet";

    window.setUpdatesEnabled(true);
    // Two entries are needed here: the first paint, then the work.
    settleUntil([&] { return log.size() >= 2; });
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "paint");
    EXPECT_EQ(log[1], "work");

    // Once only: later paints run it no more.
    window.update();
    settleUntil([&] { return log.size() >= 3; });
    EXPECT_EQ(std::count(log.begin(), log.end(), "work"), 1);

    // Work asked for after the first picture runs at once.
    bool atOnce = false;
    platform::AfterFirstPicture::run([&] { atOnce = true; }, 60000);
    EXPECT_TRUE(atOnce);
}

TEST(AfterFirstPicture, WithoutAnyPictureTheWorkRunsAfterTheLongestWait) {
    int runs = 0;
    QElapsedTimer waited;
    waited.start();
    platform::AfterFirstPicture::run([&] { ++runs; }, 100);
    settleUntil([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    // Elapsed milliseconds must reach the 100 ms fallback.
    EXPECT_GE(waited.elapsed(), 100);
}

TEST(AfterFirstPicture, WorkOnAnOwnerThatGoesFirstNeverRuns) {
    int runs = 0;
    auto owner = std::make_unique<QObject>();
    platform::AfterFirstPicture::run(
        *owner, [&] { ++runs; }, 50);
    // The owner is destroyed before any picture and before the 50 ms fallback.
    owner.reset();
    std::vector<std::string> log;
    LoggedWindow window(log);
    window.show();
    settleUntil([&] { return !log.empty(); });
    QElapsedTimer waited;
    waited.start();
    // Waits well past the 50 ms fallback so a late run would have shown.
    settleUntil([&] { return waited.elapsed() > 100; });
    EXPECT_EQ(runs, 0);
}

}  // namespace
