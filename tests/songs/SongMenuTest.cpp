#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "SongTable.h"

namespace {

using Texts = std::vector<std::string>;

// Songs named so that the listing gives them in the order of their numbers.
Texts numberedSongs(int n, const char* extension) {
    Texts names;
    for (int k = 1; k <= n; ++k) {
        names.push_back("song" + std::string(k < 10 ? "0" : "") + std::to_string(k) + extension);
    }
    return names;
}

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
    ::testing::Values(ScanCase{"OneSong", {"intro.mid"}, {"intro"}},
                      ScanCase{"TwoSongs", {"intro.mid", "waltz.mid"}, {"intro", "waltz"}},
                      ScanCase{"ThreeSongs", {"intro.mid", "tango.mid", "waltz.mid"}, {"intro", "tango", "waltz"}},
                      ScanCase{"TwelveSongs", numberedSongs(12, ".mid"), numberedSongs(12, "")},
                      ScanCase{"OtherFileEndsTheList", {"intro.mid", "notes.txt", "waltz.mid"}, {"intro"}},
                      ScanCase{"CapitalsAreNoMid", {"intro.mid", "waltz.MID"}, {"intro"}},
                      ScanCase{"NameUpToTheFirstMid", {"tango.mid.bak"}, {"tango"}},
                      ScanCase{"FirstFileWithoutMid", {"readme.txt", "waltz.mid"}, {}}, ScanCase{"EmptyFolder", {}, {}},
                      ScanCase{"MissingFolder", {}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The player picks songs by where they stand in the menu: the k-th song item must be song k, and the
// ticks must stay on the items they belong to.
TEST(SongMenu, EachItemOfTheMenuChoosesTheSongItShows) {
    for (int n : {1, 3, 12}) {
        SCOPED_TRACE(n);
        SongTable t(numberedSongs(n, ".mid"));
        for (int k = 1; k <= n; ++k) {
            t.pick(1 + k);
            EXPECT_EQ(t.table.canzone, k);
            EXPECT_EQ(t.savedChoice(), k);
            EXPECT_EQ(t.ticked(), (Texts{numberedSongs(n, "")[k - 1]}));
        }
        // The sequence: "SEQUENTIAL MODE" keeps its tick and place while the song ticks move down the menu.
        t.pick(1);
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(t.tickedPlaces(), (std::vector<int>{1, 1 + k}));
            t.table.MMC1_Done(1);
        }
        EXPECT_EQ(t.menu()[1], "SEQUENTIAL MODE");
    }
}

TEST(SongMenu, ASongItemPlaysItsOwnSong) {
    SongTable t({"intro.mid", "tango.mid", "waltz.mid"});
    t.table.canzoni(3).click();
    EXPECT_EQ(t.table.canzone, 3);
    EXPECT_EQ(t.ticked(), (Texts{"waltz"}));
    EXPECT_EQ(t.table.CmdSong.caption(), "waltz");
}

// A check box shows only where the game sets a tick: the play rates, "None", "SEQUENTIAL MODE" and the songs.
TEST(TableMenus, OnlyTheItemsTheGameTicksAreCheckable) {
    SongTable t({"intro.mid", "waltz.mid"});
    Texts checkable;
    for (QAction* top : t.table.menuBar()->actions()) {
        if (top->isCheckable()) checkable.push_back(top->text().toStdString());
        if (!top->menu()) continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->isCheckable()) checkable.push_back(item->text().toStdString());
        }
    }
    EXPECT_EQ(checkable, (Texts{"Low", "Middle", "High", "None", "SEQUENTIAL MODE", "intro", "waltz"}));
}

}  // namespace
