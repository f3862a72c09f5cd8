/*
 * Turns the settings file's text into Settings and writes Settings back as text. readSettings
 * splits the text into at most three tokens and reads each one on its own, so a bad token costs
 * only its own setting. settingsFileText writes the card size from the kept text rather than from
 * the float. The float is bounded only when the table is drawn, through drawnCardScale.
 */
#include "table/rules/SettingsFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace zerla {
namespace {

// This is the to_chars precision in general format: 0.2f, held as 0.200000003, prints as "0.2".
constexpr int kSignificantDigits = 7;
constexpr std::string_view kSeparators = " \t\r\n";
// Scanning stops after three tokens, so trailing text is never split.
constexpr std::size_t kFieldCount = 3;

// Text with no tokens gives an empty vector. For the last token, end is npos and substr takes the
// rest of the text, so " 2 \r\n 101" gives {"2", "101"}.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = text.find_first_not_of(kSeparators);
    while (start != std::string_view::npos && found.size() < kFieldCount) {
        const std::size_t end = text.find_first_of(kSeparators, start);
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return found;
}

// A finite decimal number filling the whole token, or none.
std::optional<double> parseNumber(std::string_view token) {
    // from_chars takes a minus sign but not a plus, so "+60" reads as 60 only after this.
    if (token.starts_with('+')) token.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    // This rejects "60%" (not fully consumed), out-of-range text, and "inf" or "nan", which
    // from_chars accepts.
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// A missing token and an unreadable one both give nullopt, and so both give the default.
std::optional<double> field(const std::vector<std::string_view>& found, std::size_t index) {
    if (index >= found.size()) return std::nullopt;
    return parseNumber(found[index]);
}

bool isWhole(double number) { return std::trunc(number) == number; }

std::uint8_t playRateFrom(std::optional<double> read) {
    // "2.0" reads as rate 2. "2.5", "0" and "4" fall back to the default.
    if (read && isWhole(*read) && *read >= 1 && *read <= 3) return static_cast<std::uint8_t>(*read);
    return kDefaultPlayRate;
}

// With 5 songs, "7" gives 101 and "0" stays 0. With no songs, "3" and "101" both give 0.
std::int16_t musicFrom(std::optional<double> read, int songCount) {
    if (read && isWhole(*read)) {
        if (*read == kNoMusic) return kNoMusic;
        if (*read == kAllSongs && songCount > 0) return kAllSongs;
        if (*read >= 1 && *read <= songCount) return static_cast<std::int16_t>(*read);
    }
    return songCount > 0 ? kAllSongs : kNoMusic;
}

// Any positive size is the player's: it is used as read, and only the drawing bounds it.
void readCardSize(std::optional<std::string_view> token, Settings& settings) {
    const std::optional<double> percent = token ? parseNumber(*token) : std::nullopt;
    // On an early return, both the default factor and the text "60" are left in place.
    if (!percent || *percent <= 0) return;
    // Single precision holds the factor; a value beyond its range keeps the nearest size above 0 it can hold.
    const float scale = static_cast<float>(*percent / 100);
    // A percent of 1e-50 rounds to 0 in float and is raised to the smallest positive float.
    settings.scalacarte =
        std::clamp(scale, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max());
    // The token is kept as written, so "6e1" is saved as "6e1", not "60".
    settings.cardPercentText = std::string(*token);
}

}  // namespace

std::string formatSettingNumber(float number) {
    // -0.0f compares equal to 0, and assigning 0 drops the sign.
    if (number == 0) number = 0;  // no "-0"
    char digits[32];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, kSignificantDigits);
    const std::string_view text(digits, result.ptr);
    // The minus sign takes the place of the leading blank.
    if (text.starts_with('-')) return std::string(text) + " ";
    return " " + std::string(text) + " ";
}

std::string settingsFileText(std::uint8_t velocita, std::int16_t musicChoice, std::string_view cardPercentText) {
    // velocita 20 gives " 2 ". An unlisted 25 would write " 2.5 ", which the reader, as the whole
    // number check rejects it, turns back into rate 2.
    const float rate = velocita / 10.0f;
    return formatSettingNumber(rate) + "\r\n" + formatSettingNumber(static_cast<float>(musicChoice)) + "\r\n " +
           std::string(cardPercentText) + " \r\n";
}

Settings readSettings(std::optional<std::string_view> fileText, int songCount) {
    // A missing file gives no tokens, so every setting takes its default.
    const std::vector<std::string_view> found = fileText ? tokens(*fileText) : std::vector<std::string_view>{};
    Settings settings;
    settings.playRate = playRateFrom(field(found, 0));
    settings.canzone = musicFrom(field(found, 1), songCount);
    readCardSize(found.size() > 2 ? std::optional(found[2]) : std::nullopt, settings);
    return settings;
}

// The stored factor is left alone: 1.0 is drawn at 0.8, 0.1 at 0.4, and 0.6 as it is.
float drawnCardScale(float scalacarte) {
    return std::clamp(scalacarte, kMinDrawnCardPercent / 100, kMaxDrawnCardPercent / 100);
}

}  // namespace zerla
