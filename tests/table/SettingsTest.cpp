#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "platform/Program.h"
#include "support/GameFolder.h"
#include "support/GameRoom.h"
#include "table/rules/Settings.h"

namespace {

// The music choice as the settings file keeps it: 101 while the songs play in sequence.
int16_t savedMusic(const frmzerla& t) { return t.All(0).checked() ? zerla::kAllSongs : t.canzone; }

// The play-rate menu ticks the rate of `velocita` alone.
void expectRateTicked(const frmzerla& t) {
    for (int16_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(t.velocita_gioco(i).checked(), i * 10 == t.velocita) << "item " << i;
    }
}

struct ReadCase {
    const char* what;
    std::optional<QByteArray> file;
    int songs;
    uint8_t velocita;
    int16_t music;
    float scalacarte;
};

// The start-up reads the file; whatever it holds, the game starts from a rate of 1 to 3, a music choice that names
// an item of the menu, and a card size that fits the table.
TEST(SettingsAtStartUp, EveryFileLeavesSoundSettings) {
    const ReadCase cases[] = {
        {"the file as the game writes it", QByteArray(" 2 \r\n 0 \r\n 60 \r\n"), 1, 20, 0, 0.6f},
        {"numbers apart by blanks and blank lines", QByteArray("\r\n\r\n   3  \r\n\r\n\t 0 \r\n\r\n  70"), 1, 30, 0,
         0.7f},
        {"line ends without CR", QByteArray("1\n2\n45\n"), 2, 10, 2, 0.45f},
        {"no file", std::nullopt, 1, 20, 101, 0.6f},
        {"no file and no songs", std::nullopt, 0, 20, 0, 0.6f},
        {"an empty file", QByteArray(""), 1, 20, 101, 0.6f},
        {"garbage", QByteArray("abc\r\nxyz\r\n!!\r\n"), 1, 20, 101, 0.6f},
        {"negative numbers", QByteArray(" -2 \r\n -1 \r\n -60 \r\n"), 1, 20, 101, 0.6f},
        {"huge numbers", QByteArray(" 300 \r\n 99999 \r\n 1e30 \r\n"), 1, 20, 101, 0.6f},
        {"fractions", QByteArray(" 2.5 \r\n 1.5 \r\n 55.5 \r\n"), 1, 20, 101, 0.555f},
        {"a card size of 0", QByteArray(" 2 \r\n 0 \r\n 0 \r\n"), 1, 20, 0, 0.6f},
        {"the first line only", QByteArray(" 3 \r\n"), 1, 30, 101, 0.6f},
        {"extra lines", QByteArray(" 1 \r\n 0 \r\n 45 \r\n 7 \r\n junk\r\n"), 1, 10, 0, 0.45f},
        {"binary bytes", QByteArray("\x00\x01\xff\xfe\x02\r\n\x00", 7), 1, 20, 101, 0.6f},
        {"a song no longer in the folder", QByteArray(" 2 \r\n 5 \r\n 60 \r\n"), 1, 20, 101, 0.6f},
        {"songs in sequence without songs", QByteArray(" 2 \r\n 101 \r\n 60 \r\n"), 0, 20, 0, 0.6f},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameRoom room;
        game_folder::addSongs(room, c.songs);
        if (c.file) game_folder::addSettings(room, *c.file);
        room.table.load();
        const frmzerla& t = room.table;
        EXPECT_EQ(t.velocita, c.velocita);
        expectRateTicked(t);
        EXPECT_EQ(savedMusic(t), c.music);
        EXPECT_EQ(t.nomusic(0).checked(), c.music == 0);
        EXPECT_FLOAT_EQ(t.scalacarte, c.scalacarte);
        // Reading never writes: a missing file stays missing.
        EXPECT_EQ(QFileInfo::exists(room.path("Config.vrl")), c.file.has_value());
    }
}

struct WriteCase {
    const char* what;
    QByteArray before;
    int songs;
    int16_t item;
    QByteArray after;
    int32_t unitMs;
};

TEST(PlayRateMenu, TicksTheRateAloneSetsThePaceAndRewritesTheWholeFile) {
    const WriteCase cases[] = {
        {"High", " 2 \r\n 0 \r\n 60 \r\n", 0, 3, " 3 \r\n 0 \r\n 60 \r\n", 216},
        {"the item already ticked", " 2 \r\n 0 \r\n 60 \r\n", 0, 2, " 2 \r\n 0 \r\n 60 \r\n", 325},
        {"Low while the songs play in sequence", " 2 \r\n 101 \r\n 60 \r\n", 2, 1, " 1 \r\n 101 \r\n 60 \r\n", 650},
        {"one song and a card size as read", " 3 \r\n 2 \r\n 45 \r\n", 2, 2, " 2 \r\n 2 \r\n 45 \r\n", 325},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameRoom room;
        game_folder::addSongs(room, c.songs);
        game_folder::addSettings(room, c.before);
        room.table.load();
        QFile::remove(room.path("Config.vrl"));
        room.table.velocita_gioco(c.item).click();
        EXPECT_EQ(room.read("Config.vrl"), c.after);
        EXPECT_EQ(room.table.velocita, c.item * 10);
        expectRateTicked(room.table);
        room.pauses.clear();
        room.table.ritardo(1);
        EXPECT_EQ(room.pauses, std::vector<int32_t>{c.unitMs});
    }
}

// A settings file that cannot be read or written costs the saved choice only: the game starts from the defaults,
// takes the new rate and plays on.
TEST(SettingsFileOutOfReach, TheGameStartsFromTheDefaultsAndPlaysOn) {
    struct Case {
        const char* what;
        std::function<void(GameRoom&)> prepare;
    };
    const Case cases[] = {
        {"a folder in the file's place", [](GameRoom& r) { QDir().mkpath(r.path("Config.vrl")); }},
        // Permission bits do not stop root, so the folder is one that refuses new files to everyone.
        {"a folder nobody may write in", [](GameRoom&) { platform::Program::setFolder("/proc"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRoom room;
        c.prepare(room);
        room.table.load();
        EXPECT_EQ(room.table.velocita, 20);
        EXPECT_FLOAT_EQ(room.table.scalacarte, 0.6f);
        room.table.velocita_gioco(1).click();
        EXPECT_EQ(room.table.velocita, 10);
        expectRateTicked(room.table);
    }
}

TEST(DefaultSettings, TheShippedFileIsWhatTheGameWritesForItsDefaults) {
    QFile shipped(ZERLA_DEFAULT_SETTINGS);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    GameRoom room;
    game_folder::addSongs(room, 2);
    game_folder::addSettings(room, bytes);
    room.table.load();
    EXPECT_EQ(room.table.velocita, 20);
    EXPECT_EQ(savedMusic(room.table), zerla::kAllSongs);
    EXPECT_FLOAT_EQ(room.table.scalacarte, 0.6f);
    // Rewriting it changes no byte.
    room.table.velocita_gioco(2).click();
    EXPECT_EQ(room.read("Config.vrl"), bytes);
}

}  // namespace
