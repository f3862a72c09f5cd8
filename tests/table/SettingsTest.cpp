#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/Program.h"
#include "platform/SystemCalls.h"
#include "support/GameFolder.h"
#include "support/GameRoom.h"
#include "support/Warnings.h"
#include "table/rules/Settings.h"

namespace {

// The music choice as the settings file keeps it: 101 while the songs play in sequence.
int16_t savedMusic(const TableProbe& t) { return t.All(0).checked() ? zerla::kAllSongs : t.canzone; }

// The play-rate menu ticks the rate of `velocita` alone.
void expectRateTicked(const TableProbe& t) {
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
        {"huge numbers", QByteArray(" 300 \r\n 99999 \r\n 1e30 \r\n"), 1, 20, 101, 1e28f},
        {"fractions", QByteArray(" 2.5 \r\n 1.5 \r\n 55.5 \r\n"), 1, 20, 101, 0.555f},
        {"a card size of 0", QByteArray(" 2 \r\n 0 \r\n 0 \r\n"), 1, 20, 0, 0.6f},
        {"small cards", QByteArray(" 2 \r\n 0 \r\n 30 \r\n"), 1, 20, 0, 0.3f},
        {"large cards", QByteArray(" 2 \r\n 0 \r\n 150 \r\n"), 1, 20, 0, 1.5f},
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
        const TableProbe& t = room.table;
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

// No menu changes the card size: whatever positive size the file gives is used and goes back to the file as it was
// written, through play-rate and music changes alike. What is no size at all gives way to the default.
TEST(CardSizeInTheFile, IsWrittenBackAsItWasRead) {
    struct Case {
        const char* line3;
        float scalacarte;
        const char* written;
    };
    const Case cases[] = {
        {"30", 0.3f, "30"},
        {"150", 1.5f, "150"},
        {"39.9", 0.399f, "39.9"},
        {"60.0", 0.6f, "60.0"},
        {"6e1", 0.6f, "6e1"},
        {"+45", 0.45f, "+45"},
        {"12.3456789012", 0.123456789012f, "12.3456789012"},
        {"1e30", 1e28f, "1e30"},
        {"0", 0.6f, "60"},
        {"-60", 0.6f, "60"},
        {"inf", 0.6f, "60"},
        {"big", 0.6f, "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line3);
        GameRoom room;
        game_folder::addSongs(room, 1);
        game_folder::addSettings(room, QByteArray(" 2 \r\n 1 \r\n ") + c.line3 + " \r\n");
        room.table.load();
        EXPECT_FLOAT_EQ(room.table.scalacarte, c.scalacarte);
        room.table.velocita_gioco(3).click();
        EXPECT_EQ(room.read("Config.vrl"), QByteArray(" 3 \r\n 1 \r\n ") + c.written + " \r\n");
        room.table.nomusic(0).click();
        EXPECT_EQ(room.read("Config.vrl"), QByteArray(" 3 \r\n 0 \r\n ") + c.written + " \r\n");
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

// A settings file that is a FIFO: the start-up reads it as missing instead of waiting for a writer for ever, and a
// save leaves it a FIFO. Should a read wait all the same, a watchman opens the other end after a few seconds, so the
// test fails instead of hanging.
TEST(SettingsFileOutOfReach, AFifoIsNeitherWaitedForNorReplaced) {
    GameRoom room;
    const std::string fifo = room.path("Config.vrl").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::atomic<bool> loaded = false, freed = false;
    std::thread watchman([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!loaded && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (loaded) return;
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        freed = writer >= 0;
        if (writer >= 0) ::close(writer);
    });
    Warnings warnings("zerla");
    room.table.load();
    loaded = true;
    watchman.join();
    EXPECT_FALSE(freed) << "the start-up waited on the FIFO";
    EXPECT_EQ(room.table.velocita, 20);
    EXPECT_FLOAT_EQ(room.table.scalacarte, 0.6f);

    room.table.velocita_gioco(3).click();
    EXPECT_EQ(room.table.velocita, 30);
    struct stat entry {};
    ASSERT_EQ(::lstat(fifo.c_str(), &entry), 0);
    EXPECT_TRUE(S_ISFIFO(entry.st_mode));
    EXPECT_FALSE(warnings.texts().empty());
}

// A disk with no room left: the save fails, the old file stays byte for byte, the log says so, and the game takes
// the new rate all the same.
TEST(SettingsFileOutOfReach, AFullDiskKeepsTheOldFile) {
    struct FullDisk : platform::SystemCalls {
        ssize_t write(int, const char*, size_t) override {
            errno = ENOSPC;
            return -1;
        }
    } fullDisk;
    const QByteArray old = " 2 \r\n 0 \r\n 45 \r\n";
    GameRoom room;
    game_folder::addSettings(room, old);
    room.table.load();
    Warnings warnings("zerla");
    platform::SystemCalls::use(&fullDisk);
    room.table.velocita_gioco(1).click();
    platform::SystemCalls::use(nullptr);
    EXPECT_EQ(room.read("Config.vrl"), old);
    EXPECT_EQ(QDir(room.path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"Config.vrl"});
    EXPECT_EQ(warnings.texts().size(), 1u);
    EXPECT_EQ(room.table.velocita, 10);
}

// The temporary files of saves killed before their rename are cleared when the game starts; the player's own copies
// beside the file, and files that only look a little like temporaries, stay.
TEST(SettingsAtStartUp, ClearsTheLeftoversOfInterruptedSaves) {
    GameRoom room;
    game_folder::addSettings(room, " 2 \r\n 0 \r\n 60 \r\n");
    const QString mark = "Config.vrl.zerla-save-";
    const QStringList leftovers = {mark + "a1B2c3", mark + "ZZ9zz9", mark + "qx0000", mark + "201412"};
    for (const QString& name : leftovers) room.write(name, " 1 \r\n 0 \r\n 60 \r\n");
    const QStringList kept = {
        "Config.vrl.Backup", "Config.vrl.copy01",           "Config.vrl.Orig01", "Config.vrl.a1B2c3",
        "Config.vrl.backup", "Config.vrl.201412",           mark + "a1B2c",      mark + "a1B2c3d",
        mark + "a1-2c3",     "Other.vrl.zerla-save-a1B2c3", mark + "big1X2"};
    for (const QString& name : kept) room.write(name, "a file of the player's");
    room.write(mark + "big1X2", QByteArray(100000, 'x'));
    QDir(room.path("")).mkdir(mark + "d1R2c3");
    QFile::link(room.path(mark + "a1B2c3"), room.path(mark + "L1nk2d"));

    room.table.load();

    QStringList expected = kept + QStringList{"Config.vrl", mark + "d1R2c3", mark + "L1nk2d"};
    expected.sort();
    const QStringList left =
        QDir(room.path("")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left.join(' ').toStdString(), expected.join(' ').toStdString());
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
