/*
 * Checks songCaptions, which turns a folder's file names into song captions. Names are taken in
 * the given order while each contains a lower-case .mid, and each caption is the name cut at its
 * first .mid. The first name without one ends the list, and at most 254 captions are kept.
 */
#include <gtest/gtest.h>

#include "songs/rules/SongList.h"

namespace zerla {
namespace {

using Names = std::vector<std::string>;

struct ScanCase {
    const char* name;
    Names files;
    Names songs;
};

class SongScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SongScan, CaptionsUpToTheFirstNameWithoutMid) { EXPECT_EQ(songCaptions(GetParam().files), GetParam().songs); }

INSTANTIATE_TEST_SUITE_P(
    Folders, SongScan,
    ::testing::Values(ScanCase{"TwoSongs", {"intro.mid", "waltz.mid"}, {"intro", "waltz"}},
                      ScanCase{"OtherFileEndsTheList", {"intro.mid", "notes.txt", "waltz.mid"}, {"intro"}},
                      ScanCase{"CapitalsAreNoMid", {"intro.mid", "WALTZ.MID"}, {"intro"}},
                      ScanCase{"UpToTheFirstMid", {"tango.mid.bak", "a.mid.mid"}, {"tango", "a"}},
                      ScanCase{"FirstFileWithoutMid", {"readme", "intro.mid"}, {}}, ScanCase{"EmptyFolder", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Of 300 matching names, only song1 to song254 come back, in order.
TEST(SongScan, KeepsTheFirst254Songs) {
    Names files;
    for (int i = 1; i <= 300; ++i) files.push_back("song" + std::to_string(i) + ".mid");
    const Names songs = songCaptions(files);
    ASSERT_EQ(songs.size(), 254U);
    EXPECT_EQ(songs.front(), "song1");
    EXPECT_EQ(songs.back(), "song254");
}

}  // namespace
}  // namespace zerla
