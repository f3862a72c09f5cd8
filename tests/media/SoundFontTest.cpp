#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "platform/media/SoundFont.h"
#include "support/WriteFile.h"

namespace {

struct FontCase {
    const char* name;
    std::vector<std::pair<const char*, int>> files;  // in the fallback folder: name and size
    bool namedFontThere;
    const char* chosen;  // the fallback folder's file, "named" for the named font, "" for none
};

void PrintTo(const FontCase& font, std::ostream* out) { *out << font.name; }

class SoundFontChoice : public testing::TestWithParam<FontCase> {};

TEST_P(SoundFontChoice, TakesTheNamedFontElseTheSmallestOtherFont) {
    const FontCase& font = GetParam();
    const QTemporaryDir root;
    const QDir folder(root.filePath("sf2"));
    ASSERT_TRUE(QDir(root.path()).mkdir("sf2"));
    for (const auto& [name, size] : font.files) writeFile(folder.filePath(name), QByteArray(size, 'x'));
    const QString named = root.filePath("Named.sf2");
    if (font.namedFontThere) writeFile(named, QByteArray(10, 'x'));
    // A folder that is missing is passed over.
    const std::string chosen = platform::chooseSoundFont(
        named.toStdString(), {root.filePath("missing").toStdString(), folder.path().toStdString()});
    const std::string expected = std::string(font.chosen) == "named" ? named.toStdString()
                                 : *font.chosen == '\0'              ? std::string()
                                                                     : folder.filePath(font.chosen).toStdString();
    EXPECT_EQ(chosen, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, SoundFontChoice,
    testing::Values(
        FontCase{"NamedFontFirst", {{"Small.sf2", 5}}, true, "named"},
        FontCase{"SmallestOtherFont", {{"Large.sf2", 300}, {"Small.sf3", 200}, {"Notes.txt", 1}}, false, "Small.sf3"},
        // The system's "default" name stands for whichever font was installed last, often a very large one.
        FontCase{"NeverTheDefaultName", {{"default-GM.sf2", 1}, {"Other.sf2", 100}}, false, "Other.sf2"},
        FontCase{"NoFontAtAll", {{"default-GM.sf3", 1}, {"readme", 1}}, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
