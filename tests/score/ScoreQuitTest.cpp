/*
 * Checks the two ways the score window ends the program, each run in a death-test child so that
 * the real end can be observed. showScoredHand links the two windows, shows a scored sheet and
 * installs an end handler. That handler prints "program ended" and exits with code 0. A child that
 * returns from the click or the close reaches its own exit with code 1 after printing "still
 * running", and the expectations reject both.
 */
#include <gmock/gmock.h>

#include <QCloseEvent>

#include "ScoreWindowFixture.h"
#include "platform/Program.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// The windows are made inside the child, which ends through the game's own exit.
class ScoreQuitTest : public ::testing::Test {
protected:
    // The threadsafe style re-executes the test binary in the child instead of only forking.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void showScoredHand(TableStandIn& table, ScoreProbe& score) {
    table.attach(score);
    score.attach(table);
    modZerla::ncarte = 21;
    score.showModeless();
    settle();
    // _Exit skips destructors and atexit handlers, so window teardown cannot add output or change
    // the exit code.
    platform::Program::setEndHandler([] {
        std::fprintf(stderr, "program ended\n");
        std::fflush(stderr);
        std::_Exit(0);
    });
}

TEST_F(ScoreQuitTest, QuitUnloadsTheTableWindowThenEnds) {
    // Requiring "table unload" directly before "program ended" proves the table window was
    // unloaded before the program ended.
    EXPECT_EXIT(
        {
            TableStandIn table;
            ScoreProbe score;
            showScoredHand(table, score);
            score.Command2.click();
            std::fprintf(stderr, "still running\n");
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), AllOf(HasSubstr("table unload\nprogram ended"), Not(HasSubstr("still"))));
}

TEST_F(ScoreQuitTest, TheCloseBoxEndsAtOnceWithoutUnloading) {
    EXPECT_EXIT(
        {
            TableStandIn table;
            ScoreProbe score;
            showScoredHand(table, score);
            score.close();
            std::fprintf(stderr, "still running\n");
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), AllOf(HasSubstr("program ended"), Not(HasSubstr("table unload"))));
}

}  // namespace
