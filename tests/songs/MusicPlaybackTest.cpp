/*
 * Checks how the table window plays its songs. Picking "SEQUENTIAL MODE" with All(0) saves choice
 * 101 and moves to the next song at each end notice, wrapping from the last song to the first. A
 * song item plays its song once, and avviamusica starts the choice that was read at start-up.
 * SongTable builds a table over a music folder holding the given files; ticked() lists the ticked
 * menu items, and CmdSong's caption is the name shown on the plate. The tests deliver the device's
 * notices by calling MMC1_Done directly.
 */
#include <gtest/gtest.h>

#include "SongTable.h"

namespace {

using Texts = std::vector<std::string>;

// Only this code moves the sequence on; the other codes are checked to change nothing.
constexpr int16_t kEnded = 1;  // the device's code for a song played to its end

// Songs that cannot be played: the tests themselves stand in for the device's end notices.
const Texts kThreeSongs{"alba.mid", "bolero.mid", "czarda.mid"};

// One music folder and the songs the sequence must play in it, step by step.
struct SequenceCase {
    const char* name;
    Texts files;
    Texts playing;  // the song playing after the pick and after each end, in turn
};

class Sequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequence, EachEndStartsTheNextSongAndTheLastStartsTheFirst) {
    SongTable t(GetParam().files);
    // All(0) is the "SEQUENTIAL MODE" pick; its saved choice is 101, not a song number.
    t.table.All(0).click();
    EXPECT_EQ(t.savedChoice(), 101);
    for (std::size_t i = 0; i < GetParam().playing.size(); ++i) {
        // Step 0 checks the pick itself and each later step follows an end notice; with three
        // songs, czarda's end brings alba back.
        if (i > 0) t.table.MMC1_Done(kEnded);
        const std::string& song = GetParam().playing[i];
        EXPECT_EQ(t.ticked(), (Texts{"SEQUENTIAL MODE", song})) << "step " << i;
        EXPECT_EQ(t.table.CmdSong.caption(), song) << "step " << i;
        // The song item at canzone carries the same name, so canzone counts the song items from 1.
        EXPECT_EQ(t.table.canzoni(t.table.canzone).caption(), song) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MusicFolders, Sequence,
    ::testing::Values(SequenceCase{"ThreeSongs", kThreeSongs, {"alba", "bolero", "czarda", "alba", "bolero"}},
                      SequenceCase{"OneSong", {"alba.mid"}, {"alba", "alba", "alba"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sequence, ANoticeOtherThanAnEndChangesNothing) {
    SongTable t(kThreeSongs);
    t.table.All(0).click();
    // Codes 0, 2 and -1 each leave the sequence on its first song.
    for (int16_t code : {0, 2, -1}) t.table.MMC1_Done(code);
    EXPECT_EQ(t.table.canzone, 1);
    EXPECT_EQ(t.ticked(), (Texts{"SEQUENTIAL MODE", "alba"}));
    EXPECT_EQ(t.table.CmdSong.caption(), "alba");
}

TEST(Sequence, PickedAgainItStartsOverFromTheFirstSong) {
    SongTable t(kThreeSongs);
    t.table.All(0).click();
    t.table.MMC1_Done(kEnded);
    // A second pick restarts at song 1 even though bolero was playing.
    t.table.All(0).click();
    EXPECT_EQ(t.table.canzone, 1);
    EXPECT_EQ(t.ticked(), (Texts{"SEQUENTIAL MODE", "alba"}));
    EXPECT_TRUE(t.table.CmdSong.visible());  // the frame and plate are drawn on the pick
}

TEST(Sequence, ASongPickedDuringItEndsItAndPlaysOnce) {
    SongTable t(kThreeSongs);
    t.table.All(0).click();
    t.table.MMC1_Done(kEnded);
    // A song item picked during the sequence drops the sequence's tick and saves the song's own
    // number, 3.
    t.table.canzoni(3).click();
    EXPECT_EQ(t.ticked(), (Texts{"czarda"}));
    EXPECT_EQ(t.table.canzone, 3);
    EXPECT_EQ(t.savedChoice(), 3);
    EXPECT_EQ(t.table.CmdSong.caption(), "czarda");

    t.table.MMC1_Done(kEnded);  // the song ends: nothing follows it
    EXPECT_EQ(t.ticked(), (Texts{"czarda"}));
    EXPECT_EQ(t.table.canzone, 3);
    EXPECT_EQ(t.table.CmdSong.caption(), "czarda");
}

struct StartCase {
    const char* name;
    Texts files;
    int16_t saved;  // the choice read from the settings file
    Texts ticked;
    int16_t canzone;
    const char* plate;
};

class StartUp : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUp, TheSavedChoiceIsTickedAndStarted) {
    const StartCase& c = GetParam();
    SongTable t(c.files);
    // Setting canzone before avviamusica stands for the choice read from the settings file.
    t.table.canzone = c.saved;
    t.table.avviamusica();
    EXPECT_EQ(t.ticked(), c.ticked);
    EXPECT_EQ(t.table.canzone, c.canzone);
    EXPECT_EQ(t.table.CmdSong.caption(), c.plate);
}

// Choice 4 with three songs, and 101 with no songs, both fall back to "None" with canzone 0 and an
// empty plate; 101 with songs starts at the first song.
INSTANTIATE_TEST_SUITE_P(SavedChoices, StartUp,
                         ::testing::Values(StartCase{"None", kThreeSongs, 0, {"None"}, 0, ""},
                                           StartCase{
                                               "Sequence", kThreeSongs, 101, {"SEQUENTIAL MODE", "alba"}, 1, "alba"},
                                           StartCase{"OneSong", kThreeSongs, 3, {"czarda"}, 3, "czarda"},
                                           StartCase{"SongNoLongerThere", kThreeSongs, 4, {"None"}, 0, ""},
                                           StartCase{"SequenceWithoutSongs", {}, 101, {"None"}, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without songs, neither the sequence pick nor an end notice moves the choice off "None", and the
// plate stays hidden.
TEST(WithoutSongs, NoneStaysTheChoice) {
    SongTable t({});
    t.table.avviamusica();
    t.table.All(0).click();
    t.table.MMC1_Done(kEnded);
    EXPECT_EQ(t.ticked(), (Texts{"None"}));
    EXPECT_EQ(t.table.canzone, 0);
    EXPECT_FALSE(t.table.CmdSong.visible());
    t.table.nomusic(0).click();
    EXPECT_EQ(t.ticked(), (Texts{"None"}));
}

}  // namespace
