/*
 * Checks the settings file. settingsFileText writes the rate, the song number and the card-size
 * percent text as three CRLF-ended lines, using formatSettingNumber for the numbers. readSettings
 * parses such text, or no file, given the number of songs found. It keeps each sound field and
 * puts a default in place of the rest. drawnCardScale bounds the stored scale for drawing. The
 * tests pin the written bytes, the round trip from writing to reading and back, and how each bad
 * field is replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "table/rules/SettingsFile.h"

namespace zerla {
namespace {

using namespace std::string_view_literals;

struct NumberCase {
    float number;
    const char* text;
};

class SettingNumberText : public ::testing::TestWithParam<NumberCase> {};

// A number gets a leading blank or minus sign and a trailing blank. -0 prints as 0, 0.6f * 100
// prints as 60, and 12.345678 keeps seven significant digits, 12.34568.
TEST_P(SettingNumberText, BlankOrSignThenAtMostSevenDigitsThenBlank) {
    EXPECT_EQ(formatSettingNumber(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, SettingNumberText,
                         ::testing::Values(NumberCase{2, " 2 "}, NumberCase{101, " 101 "}, NumberCase{0, " 0 "},
                                           NumberCase{-0.0f, " 0 "}, NumberCase{-5, "-5 "},
                                           NumberCase{0.6f * 100.0f, " 60 "}, NumberCase{60.5f, " 60.5 "},
                                           NumberCase{12.345678f, " 12.34568 "}, NumberCase{1234567, " 1234567 "},
                                           NumberCase{2.5f, " 2.5 "}));

// The first argument is ten times the rate, so 20 and 30 write 2 and 3; the percent is written as
// the text given.
TEST(SettingsFile, WritesThreeLinesWithCrLf) {
    EXPECT_EQ(settingsFileText(20, 3, "60"), " 2 \r\n 3 \r\n 60 \r\n");
    EXPECT_EQ(settingsFileText(30, 101, "45"), " 3 \r\n 101 \r\n 45 \r\n");
}

// What is written reads back as the same settings, and writing those again gives the same bytes.
TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    // Song 101 reads back unchanged with 7 songs. Percents such as 6e1 keep their spelling through
    // cardPercentText, so writing them again gives the same bytes, while scalacarte holds the
    // percent over 100.
    for (std::uint8_t rate = 1; rate <= 3; ++rate) {
        for (std::int16_t music : {0, 1, 7, 101}) {
            for (const char* percent : {"10", "55", "60", "72.5", "0.001", "150", "6e1", "1e30"}) {
                const std::string text = settingsFileText(rate * 10, music, percent);
                const Settings read = readSettings(text, 7);
                EXPECT_EQ(read.playRate, rate);
                EXPECT_EQ(read.canzone, music);
                EXPECT_EQ(read.scalacarte, static_cast<float>(std::stod(percent) / 100));
                EXPECT_EQ(settingsFileText(read.playRate * 10, read.canzone, read.cardPercentText), text);
            }
        }
    }
}

// Sizes beyond what single precision holds still give a factor above 0 that the drawing can bound.
TEST(SettingsFile, ACardSizeBeyondSinglePrecisionStaysPositiveAndFinite) {
    // Read with 0 songs. 1e300 overflows a float and 1e-300 underflows one, yet the factor stays
    // finite and above zero while the text is kept as spelt.
    for (const char* percent : {"1e300", "1e-300"}) {
        const Settings read = readSettings(std::string("1 0 ") + percent, 0);
        EXPECT_GT(read.scalacarte, 0) << percent;
        EXPECT_TRUE(std::isfinite(read.scalacarte)) << percent;
        EXPECT_EQ(read.cardPercentText, percent);
    }
}

// A scale inside [least, most] is drawn as it is; anything outside is clamped, from the smallest
// subnormal up to the largest float.
TEST(SettingsFile, TheTableIsDrawnWithACardSizeWithinBounds) {
    const float least = kMinDrawnCardPercent / 100, most = kMaxDrawnCardPercent / 100;
    const std::pair<float, float> cases[] = {
        {0.6f, 0.6f},
        {least, least},
        {most, most},
        {least / 2, least},
        {most * 2, most},
        {std::numeric_limits<float>::denorm_min(), least},
        {std::numeric_limits<float>::max(), most},
    };
    for (const auto& [scalacarte, drawn] : cases) EXPECT_EQ(drawnCardScale(scalacarte), drawn) << scalacarte;
}

// One read case: the file text, or nullopt for no file, the number of songs found, and the
// expected rate, song, card percent and its text.
struct ReadCase {
    const char* name;
    std::optional<std::string_view> file;
    int songs;
    std::uint8_t playRate;
    std::int16_t canzone;
    double cardPercent;
    std::string_view cardPercentText;
};

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

// The expected scalacarte is cardPercent / 100 in double precision, narrowed to float.
TEST_P(SettingsRead, KeepsWhatIsSoundAndDefaultsTheRest) {
    const ReadCase& c = GetParam();
    const Settings read = readSettings(c.file, c.songs);
    EXPECT_EQ(read.playRate, c.playRate);
    EXPECT_EQ(read.canzone, c.canzone);
    EXPECT_EQ(read.scalacarte, static_cast<float>(c.cardPercent / 100.0));
    EXPECT_EQ(read.cardPercentText, c.cardPercentText);
}

// The cases pin these rules. Fields are the first three tokens, split by blanks, tabs or line ends
// and taken by position, so 3,2 is one bad token and 45 then counts as the song. A rate must be a
// whole number from 1 to 3. A song must run from 0 to the count found, or be 101. A percent must
// be finite and above 0. Any other token gives that field its default: rate 2, song 101 with songs
// or 0 without, percent 60.
INSTANTIATE_TEST_SUITE_P(Files, SettingsRead,
                         ::testing::Values(ReadCase{"AsWritten", " 3 \r\n 4 \r\n 50 \r\n", 5, 3, 4, 50, "50"},
                                           ReadCase{"BlanksAndBlankLines", "  1\n\n\n   0   \r\n\r\n 40", 5, 1, 0, 40,
                                                    "40"},
                                           ReadCase{"TabsAndPlusSign", "+3\t1\t45", 5, 3, 1, 45, "45"},
                                           ReadCase{"FractionalCardSize", "1 101 72.5", 5, 1, 101, 72.5, "72.5"},
                                           ReadCase{"MissingFileWithSongs", std::nullopt, 5, 2, 101, 60, "60"},
                                           ReadCase{"MissingFileWithoutSongs", std::nullopt, 0, 2, 0, 60, "60"},
                                           ReadCase{"EmptyFile", "", 5, 2, 101, 60, "60"},
                                           ReadCase{"OnlyBlanks", " \r\n \r\n", 0, 2, 0, 60, "60"},
                                           ReadCase{"MissingLines", " 3 \r\n", 5, 3, 101, 60, "60"},
                                           ReadCase{"ExtraLinesIgnored", "1\n2\n50\n7\n8\n9\n", 5, 1, 2, 50, "50"},
                                           ReadCase{"Garbage", "abc def ghi", 5, 2, 101, 60, "60"},
                                           ReadCase{"OneBadTokenLeavesTheOthers", "2 x 70", 5, 2, 101, 70, "70"},
                                           ReadCase{"NumberWithTrailingText", "3abc 2 45", 5, 2, 2, 45, "45"},
                                           ReadCase{"CommaIsNoSeparator", "3,2 45", 5, 2, 101, 60, "60"},
                                           ReadCase{"CardSizeAsSpelt", "1 0 6.0e1", 5, 1, 0, 60, "6.0e1"},
                                           ReadCase{"ZeroCards", "1 0 0", 5, 1, 0, 60, "60"},
                                           ReadCase{"Negative", "-1 -3 -60", 5, 2, 101, 60, "60"},
                                           ReadCase{"Huge", "1e300 99999999999 1e999", 5, 2, 101, 60, "60"},
                                           ReadCase{"NonFinite", "nan inf -inf", 5, 2, 101, 60, "60"},
                                           ReadCase{"FractionalRateAndSong", "2.5 3.5 55", 5, 2, 101, 55, "55"},
                                           ReadCase{"RateAndSongOutOfRange", "4 6 90", 5, 2, 101, 90, "90"},
                                           ReadCase{"ZeroRateAndSmallCards", "0 0 39.9", 5, 2, 0, 39.9, "39.9"},
                                           ReadCase{"SequenceWithoutSongs", "1 101 60", 0, 1, 0, 60, "60"},
                                           ReadCase{"SongWithoutSongs", "1 1 60", 0, 1, 0, 60, "60"},
                                           ReadCase{"LastSong", "1 5 60", 5, 1, 5, 60, "60"},
                                           ReadCase{"LargeCards", "1 0 150", 5, 1, 0, 150, "150"},
                                           ReadCase{"BinaryBytes", "\x01\xff\x7f\x00 2 60"sv, 5, 2, 2, 60, "60"},
                                           ReadCase{"AllBinary", "\x00\x00\x00\xfe\xfe\n\x00"sv, 5, 2, 101, 60, "60"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zerla
