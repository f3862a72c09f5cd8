#include <gtest/gtest.h>

#include <cmath>

#include "platform/Random.h"
#include "shared/modZerla.h"
#include "support/DeviceProbe.h"
#include "support/GameFolder.h"
#include "support/GameRoom.h"

namespace {

uint8_t firstDealerOfSeed(uint64_t seed) {
    platform::Random::fixSeed(seed);
    return static_cast<uint8_t>(std::floor(2 * platform::Random::next() + 1));
}

// Each step needs the one before: the saved song 2 survives the read only because the song menu stands by then,
// and it plays only because the music starts after the read; the tick is the rate read, before it becomes 10 x.
TEST(StartUp, PreparesEverythingOnceInItsOrder) {
    const uint8_t dealer = firstDealerOfSeed(7);
    GameRoom room(7);
    game_folder::addSongs(room, 2);
    game_folder::addCardSound(room);
    game_folder::addSettings(room, " 1 \r\n 2 \r\n 50 \r\n");
    TableProbe& t = room.table;
    t.load();

    EXPECT_EQ(t.combinazioni[255], "12345678");
    EXPECT_TRUE(t.dorso.exists(1) && t.dorso.exists(2));
    EXPECT_EQ(t.dorso.count(), 3);
    EXPECT_EQ(t.velocita, 10);
    EXPECT_TRUE(t.velocita_gioco(1).checked());
    EXPECT_FALSE(t.velocita_gioco(2).checked() || t.velocita_gioco(3).checked());
    EXPECT_EQ(t.canzone, 2);
    EXPECT_TRUE(t.canzoni(2).checked());
    EXPECT_FALSE(t.canzoni(1).checked() || t.nomusic(0).checked() || t.All(0).checked());
    EXPECT_FLOAT_EQ(t.scalacarte, 0.5f);
    EXPECT_EQ(deviceState(t), "music playing, card sound open");
    EXPECT_EQ(int{modZerla::mazziere}, int{dealer});
}

TEST(StartUp, EitherSideDealsTheFirstHandAboutHalfTheTime) {
    int dealtBy[3] = {};
    constexpr int kRuns = 40;
    for (uint64_t seed = 1; seed <= kRuns; ++seed) {
        const uint8_t expected = firstDealerOfSeed(seed);
        GameRoom room(seed);
        room.table.load();
        ASSERT_EQ(int{modZerla::mazziere}, int{expected}) << "seed " << seed;
        ++dealtBy[modZerla::mazziere];
    }
    EXPECT_EQ(dealtBy[1] + dealtBy[2], kRuns);
    EXPECT_GE(dealtBy[1], kRuns / 4);
    EXPECT_GE(dealtBy[2], kRuns / 4);
}

}  // namespace
