#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/Timer.h"
#include "support/TableProbe.h"

namespace {

// The delay's timer ticks as soon as events run; each armed interval is recorded.
struct InstantDelay : ::testing::Test {
    std::vector<int32_t> intervals;
    std::function<void()> onArm;
    TableProbe table;
    void SetUp() override {
        platform::Timer::setInstantTicks(true, [this](int32_t ms) {
            intervals.push_back(ms);
            if (onArm) onArm();
        });
    }
    void TearDown() override { platform::Timer::setInstantTicks(false); }
};

TEST_F(InstantDelay, PausesLastTheirUnitsAtEachRateTakingTheWholeNumberOfTheWholePause) {
    struct Case {
        uint8_t velocita;
        float t;
        int32_t ms;
    };
    const Case cases[] = {{10, 1, 650},  {10, 2, 1300}, {10, 5, 3250}, {20, 1, 325}, {20, 2, 650},
                          {20, 5, 1625}, {30, 1, 216},  {30, 2, 433},  {30, 5, 1083}};
    for (const Case& c : cases) {
        intervals.clear();
        table.velocita = c.velocita;
        table.ritardo(c.t);
        ASSERT_EQ(intervals.size(), 1u);
        EXPECT_EQ(intervals[0], c.ms) << int(c.velocita) << " x " << c.t;
        EXPECT_NE(table.tempo_scaduto, 0);
        EXPECT_FALSE(table.Timer2.enabled());
    }
}

TEST_F(InstantDelay, ARateChosenDuringAPauseAppliesFromTheNextPause) {
    table.velocita = 10;
    onArm = [this] { table.velocita = 30; };  // "High" chosen while the first pause runs
    table.ritardo(1);
    onArm = nullptr;
    table.ritardo(1);
    EXPECT_EQ(intervals, (std::vector<int32_t>{650, 216}));
}

TEST_F(InstantDelay, ARateOfZeroPacesAsMiddleInsteadOfDividingByZero) {
    table.velocita = 0;
    table.ritardo(1);
    EXPECT_EQ(intervals, (std::vector<int32_t>{325}));
}

TEST(RealDelay, APauseEndsAtTheFirstTickOfTheRealTimer) {
    TableProbe table;
    table.velocita = 30;
    QElapsedTimer clock;
    clock.start();
    table.ritardo(1);
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_NE(table.tempo_scaduto, 0);
    EXPECT_FALSE(table.Timer2.enabled());
}

// A pause asked for while another runs (only a faulty handler could) must not cut the running one short: the two
// would share Timer2. It is refused, and stops a debug build at once.
void nestedPause(TableProbe& table, qint64& outerMs) {
    table.velocita = 30;  // a pause of 1 lasts 216 ms
    QTimer::singleShot(20, [&] { table.ritardo(0.1f); });
    QElapsedTimer clock;
    clock.start();
    table.ritardo(1);
    outerMs = clock.elapsed();
}

TEST(RealDelay, APauseAskedForDuringAnotherIsRefusedAndTheFirstRunsItsLength) {
    TableProbe table;
    qint64 outerMs = 0;
    EXPECT_DEBUG_DEATH(nestedPause(table, outerMs), "second chain");
#ifdef NDEBUG
    EXPECT_GE(outerMs, 200);
    EXPECT_EQ(table.Timer2.interval(), 216);
#endif
}

}  // namespace
