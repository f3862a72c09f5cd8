/*
 * Checks SubsetPatterns. Entry k, for k from 1 to kCount, is an eight-character string that has
 * digit p at place p where bit p - 1 of k is set, and 0 elsewhere.
 */
#include <gtest/gtest.h>

#include "hand/rules/SubsetPatterns.h"

namespace zerla {
namespace {

// For example, 35 has bits 0, 1 and 5 set, so it names places 1, 2 and 6: 12000600.
TEST(SubsetPatterns, EntriesSpellTheirSetBits) {
    const SubsetPatterns combinazioni;
    EXPECT_EQ(combinazioni[1], "10000000");
    EXPECT_EQ(combinazioni[5], "10300000");
    EXPECT_EQ(combinazioni[6], "02300000");
    EXPECT_EQ(combinazioni[35], "12000600");
    EXPECT_EQ(combinazioni[128], "00000008");
    EXPECT_EQ(combinazioni[255], "12345678");
}

TEST(SubsetPatterns, EveryEntryIncludesExactlyTheCandidatesOfItsBits) {
    const SubsetPatterns combinazioni;
    for (int k = 1; k <= SubsetPatterns::kCount; ++k) {
        ASSERT_EQ(combinazioni[k].size(), 8U);
        for (int p = 1; p <= SubsetPatterns::kPlaces; ++p) {
            ASSERT_EQ(combinazioni.includes(k, p), ((k >> (p - 1)) & 1) == 1) << k << " " << p;
        }
    }
}

}  // namespace
}  // namespace zerla
