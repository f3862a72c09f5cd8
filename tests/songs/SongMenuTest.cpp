#include <gtest/gtest.h>

#include "SongTable.h"

namespace {

using Texts = std::vector<std::string>;

struct ScanCase {
    const char* name;
    Texts files;  // written into the music folder; listed sorted by name
    Texts songs;  // the song items that follow "None" and "SEQUENTIAL MODE"
    bool withFolder = true;
};

class SongMenuScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SongMenuScan, ListsTheSongsAfterNoneAndSequentialMode) {
    SongTable t(GetParam().files, {}, GetParam().withFolder);
    Texts expected{"None", "SEQUENTIAL MODE"};
    expected.insert(expected.end(), GetParam().songs.begin(), GetParam().songs.end());
    EXPECT_EQ(t.menu(), expected);
    EXPECT_EQ(t.table.numerocanzoni(), static_cast<int16_t>(GetParam().songs.size()));
    for (std::size_t k = 1; k <= GetParam().songs.size(); ++k) {
        const std::string path = t.table.filecanzone(static_cast<int16_t>(k));
        EXPECT_EQ(path, t.folder() + "/music/" + GetParam().songs[k - 1] + ".mid");
    }
}

INSTANTIATE_TEST_SUITE_P(
    MusicFolders, SongMenuScan,
    ::testing::Values(
        ScanCase{"TwoSongs", {"intro.mid", "waltz.mid"}, {"intro", "waltz"}},
        ScanCase{"OtherFileEndsTheList", {"intro.mid", "notes.txt", "waltz.mid"}, {"intro"}},
        ScanCase{"CapitalsAreNoMid", {"intro.mid", "waltz.MID"}, {"intro"}},
        ScanCase{"NameUpToTheFirstMid", {"tango.mid.bak"}, {"tango"}},
        ScanCase{"FirstFileWithoutMid", {"readme.txt", "waltz.mid"}, {}},
        ScanCase{"EmptyFolder", {}, {}}, ScanCase{"MissingFolder", {}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SongMenu, ASongItemPlaysItsOwnSong) {
    SongTable t({"intro.mid", "tango.mid", "waltz.mid"});
    t.table.canzoni(3).click();
    EXPECT_EQ(t.table.canzone, 3);
    EXPECT_EQ(t.ticked(), (Texts{"waltz"}));
    EXPECT_EQ(t.table.CmdSong.caption(), "waltz");
}

}  // namespace
