/*
 * Checks how numbers are written and the four lines of the match panel: hand number, a blank line,
 * the headings, and both totals.
 */
#include <gtest/gtest.h>

#include "shared/rules/MatchPanel.h"
#include "shared/rules/NumberText.h"

namespace zerla {
namespace {

TEST(NumberText, OneLeadingBlankOrTheSign) {
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(7), " 7");
    EXPECT_EQ(numberText(255), " 255");
    EXPECT_EQ(numberText(-3), "-3");
}

// The hand number is rigapunti / 10 + 1, so 20 gives hand 3 and 250 gives hand 26.
TEST(MatchPanel, ThirdHandOfAMatch) {
    const std::array<std::string, 4> expected = {" 3^Game", "", "You   Computer",
                                                 " 7               12"};  // 14 blanks, then " 12"
    EXPECT_EQ(matchPanelLines(20, 7, 12), expected);
}

TEST(MatchPanel, LastRowOffset) {
    EXPECT_EQ(matchPanelLines(250, 255, 0)[0], " 26^Game");
    EXPECT_EQ(matchPanelLines(250, 255, 0)[3], " 255" + std::string(14, ' ') + " 0");
}

}  // namespace
}  // namespace zerla
