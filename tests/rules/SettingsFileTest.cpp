#include <gtest/gtest.h>

#include <limits>

#include "table/rules/SettingsFile.h"

namespace zerla {
namespace {

using namespace std::string_view_literals;

struct NumberCase {
    float number;
    const char* text;
};

class SettingNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SettingNumberText, BlankOrSignThenAtMostSevenDigitsThenBlank) {
    EXPECT_EQ(formatSettingNumber(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, SettingNumberText,
                         ::testing::Values(NumberCase{2, " 2 "}, NumberCase{101, " 101 "},
                                           NumberCase{0, " 0 "}, NumberCase{-0.0f, " 0 "},
                                           NumberCase{-5, "-5 "}, NumberCase{0.6f * 100.0f, " 60 "},
                                           NumberCase{60.5f, " 60.5 "},
                                           NumberCase{12.345678f, " 12.34568 "},
                                           NumberCase{1234567, " 1234567 "},
                                           NumberCase{2.5f, " 2.5 "}));

TEST(SettingsFile, WritesThreeLinesWithCrLf) {
    EXPECT_EQ(settingsFileText(20, 3, 0.6f), " 2 \r\n 3 \r\n 60 \r\n");
    EXPECT_EQ(settingsFileText(30, 101, 0.45f), " 3 \r\n 101 \r\n 45 \r\n");
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    for (std::uint8_t rate = 1; rate <= 3; ++rate) {
        for (std::int16_t music : {0, 1, 7, 101}) {
            for (float percent : {40.0f, 55.0f, 60.0f, 72.5f, 80.0f}) {
                const float scalacarte = percent / 100.0f;
                const Settings read =
                    readSettings(settingsFileText(rate * 10, music, scalacarte), 7);
                EXPECT_EQ(read.playRate, rate);
                EXPECT_EQ(read.canzone, music);
                EXPECT_EQ(read.scalacarte, scalacarte);
            }
        }
    }
}

struct ReadCase {
    const char* name;
    std::optional<std::string_view> file;
    int songs;
    std::uint8_t playRate;
    std::int16_t canzone;
    float cardPercent;
};

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, KeepsWhatIsSoundAndDefaultsTheRest) {
    const ReadCase& c = GetParam();
    const Settings read = readSettings(c.file, c.songs);
    EXPECT_EQ(read.playRate, c.playRate);
    EXPECT_EQ(read.canzone, c.canzone);
    EXPECT_EQ(read.scalacarte, c.cardPercent / 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRead,
    ::testing::Values(ReadCase{"AsWritten", " 3 \r\n 4 \r\n 50 \r\n", 5, 3, 4, 50},
                      ReadCase{"BlanksAndBlankLines", "  1\n\n\n   0   \r\n\r\n 40", 5, 1, 0, 40},
                      ReadCase{"TabsAndPlusSign", "+3\t1\t45", 5, 3, 1, 45},
                      ReadCase{"FractionalCardSize", "1 101 72.5", 5, 1, 101, 72.5f},
                      ReadCase{"MissingFileWithSongs", std::nullopt, 5, 2, 101, 60},
                      ReadCase{"MissingFileWithoutSongs", std::nullopt, 0, 2, 0, 60},
                      ReadCase{"EmptyFile", "", 5, 2, 101, 60},
                      ReadCase{"OnlyBlanks", " \r\n \r\n", 0, 2, 0, 60},
                      ReadCase{"MissingLines", " 3 \r\n", 5, 3, 101, 60},
                      ReadCase{"ExtraLinesIgnored", "1\n2\n50\n7\n8\n9\n", 5, 1, 2, 50},
                      ReadCase{"Garbage", "abc def ghi", 5, 2, 101, 60},
                      ReadCase{"OneBadTokenLeavesTheOthers", "2 x 70", 5, 2, 101, 70},
                      ReadCase{"NumberWithTrailingText", "3abc 2 45", 5, 2, 2, 45},
                      ReadCase{"CommaIsNoSeparator", "3,2 45", 5, 2, 101, 60},
                      ReadCase{"Negative", "-1 -3 -60", 5, 2, 101, 60},
                      ReadCase{"Huge", "1e300 99999999999 1e999", 5, 2, 101, 60},
                      ReadCase{"NonFinite", "nan inf -inf", 5, 2, 101, 60},
                      ReadCase{"FractionalRateAndSong", "2.5 3.5 55", 5, 2, 101, 55},
                      ReadCase{"RateAndSongOutOfRange", "4 6 90", 5, 2, 101, 60},
                      ReadCase{"ZeroRateAndTooSmallCards", "0 0 39.9", 5, 2, 0, 60},
                      ReadCase{"SequenceWithoutSongs", "1 101 60", 0, 1, 0, 60},
                      ReadCase{"SongWithoutSongs", "1 1 60", 0, 1, 0, 60},
                      ReadCase{"LastSong", "1 5 60", 5, 1, 5, 60},
                      ReadCase{"CardSizeLimits", "1 0 80", 5, 1, 0, 80},
                      ReadCase{"BinaryBytes", "\x01\xff\x7f\x00 2 60"sv, 5, 2, 2, 60},
                      ReadCase{"AllBinary", "\x00\x00\x00\xfe\xfe\n\x00"sv, 5, 2, 101, 60}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zerla
