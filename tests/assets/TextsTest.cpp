// The rules and about texts as the panels load them from the resources.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <vector>

namespace {

// The panels are narrow: longer lines would wrap in the middle of the primiera table.
constexpr int kLongestLine = 32;

// Returns the decoded text and reports through *valid whether the file opened and decoded without
// a UTF-8 error; an unopened file gives an empty string and false.
QString readUtf8(const QString& path, bool* valid) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *valid = false;
        return {};
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    *valid = !decoder.hasError();
    return text;
}

// One resource path and the phrases its text must contain.
struct TextCase {
    QString path;
    QStringList mustSay;
};

// Lets gtest name a case by its resource path instead of printing the struct's raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.path.toStdString(); }

class TextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextTest, IsShortLinedUtf8SayingWhatItMust) {
    const TextCase& text = GetParam();
    bool valid = false;
    const QString content = readUtf8(text.path, &valid);
    ASSERT_TRUE(valid) << "missing or not UTF-8";
    // Length is counted in UTF-16 code units, as QString counts; a trailing newline gives an empty
    // last piece, which passes.
    for (const QString& line : content.split('\n')) EXPECT_LE(line.size(), kLongestLine) << line.toStdString();
    // Phrases may run over a line end.
    const QString flowing = content.simplified();
    for (const QString& phrase : text.mustSay) EXPECT_TRUE(flowing.contains(phrase)) << phrase.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Panels, TextTest,
    ::testing::Values(
        TextCase{":/texts/rules-en.txt",
                 {"Game Rules", "Single Game", "11 points Game", "21 points Game", "Music", "Denari", "Coppe", "Spade",
                  "Bastoni", "6 + 1", "5 + 2", "sweep", "8 table cards", "lacks a suit", "drawn match goes on",
                  "never a sweep", "Advice", "no higher than the card played", "never a king"}},
        TextCase{":/texts/rules-it.txt",
                 {"Regole del gioco", "Denari", "6 + 1", "5 + 2", "zerla", "8 carte", "non ha carte di un seme",
                  "parità", "non è mai una zerla", "Settebello", "non superano la carta giocata", "mai un re",
                  "si prende quella", "toglie il segno", "Vince chi ha il totale più alto"}},
        TextCase{":/texts/about.txt",
                 {"Zerla", "1.0", "Carte triestine", "Public domain", "Cottrau", "Denza", "Verdi", "traditional"}}));

// The primiera table of both rules texts: points from the seven down to the figures, as the
// game scores them.
class PrimieraTableTest : public ::testing::TestWithParam<QString> {};

TEST_P(PrimieraTableTest, ListsTheGamesPoints) {
    bool valid = false;
    const QString content = readUtf8(GetParam(), &valid);
    ASSERT_TRUE(valid);
    // A row is a whole line of leading blanks, a number, more blanks and one non-blank word; e.g.
    // "   21   x" captures 21.
    const QRegularExpression row(R"(^[ \t]+(\d+)[ \t]+\S+$)", QRegularExpression::MultilineOption);
    std::vector<int> points;
    for (auto match = row.globalMatch(content); match.hasNext();) points.push_back(match.next().captured(1).toInt());
    // Both order and count are checked: exactly these ten values, top row first.
    EXPECT_EQ(points, (std::vector<int>{21, 18, 16, 15, 14, 13, 12, 10, 10, 10}));
}

INSTANTIATE_TEST_SUITE_P(Rules, PrimieraTableTest, ::testing::Values(":/texts/rules-en.txt", ":/texts/rules-it.txt"));

}  // namespace
