// The game as it ships: the program and its sound library beside it, run as a process of its own on Qt's offscreen
// platform, its sound recorded through SDL's disk driver.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "support/SoundFiles.h"
#include "support/WriteFile.h"

namespace {

using namespace std::chrono_literals;

class ShippedGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QFile::copy(ZERLA_PROGRAM, path("zerla")));
        QFile(path("zerla")).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        // Music on, the first song of the folder, which is ours: two seconds of loud piano.
        writeFile(path("Config.vrl"), " 2 \r\n 1 \r\n 60 \r\n");
        ASSERT_TRUE(QDir(folder_.path()).mkdir("music"));
        writeFile(path("music/song.mid"), sound_files::song({60, 64, 67, 72}, 0.5));
    }

    void TearDown() override {
        if (game_ > 0) {
            kill(game_, SIGKILL);
            waitpid(game_, nullptr, 0);
        }
    }

    QString path(const char* name) const { return folder_.filePath(name); }

    void start() {
        game_ = fork();
        if (game_ == 0) {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", path("sound.raw").toLocal8Bit().constData(), 1);
            freopen(path("log.txt").toLocal8Bit().constData(), "w", stderr);
            execl(path("zerla").toLocal8Bit().constData(), "zerla", nullptr);
            _exit(127);
        }
    }

    // Lets the game run for `time`, or until it ends; true when it is still running.
    bool runs(std::chrono::milliseconds time) {
        for (auto waited = 0ms; waited < time; waited += 50ms) {
            if (waitpid(game_, nullptr, WNOHANG) == game_) {
                game_ = 0;
                return false;
            }
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }

    // The loudest sample the game has sent to the sound device.
    int loudest() const {
        QFile sound(path("sound.raw"));
        if (!sound.open(QIODevice::ReadOnly)) return 0;
        const QByteArray bytes = sound.readAll();
        int peak = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                          static_cast<std::uint8_t>(bytes[i + 1]) << 8);
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    QString log() const {
        QFile file(path("log.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    QTemporaryDir folder_;
    pid_t game_ = 0;
};

TEST_F(ShippedGame, PlaysItsSongThroughTheSoundLibraryBesideIt) {
    ASSERT_TRUE(QFile::copy(ZERLA_SOUND_LIBRARY, path("libzerla-sound.so")));
    start();
    bool heard = false;
    for (int tries = 0; tries < 100 && !heard; ++tries) {
        ASSERT_TRUE(runs(100ms)) << log().toStdString();
        heard = loudest() > 1000;
    }
    EXPECT_TRUE(heard) << "the song was not heard within ten seconds";
    EXPECT_FALSE(log().contains("sound library")) << log().toStdString();
}

TEST_F(ShippedGame, PlaysOnMutedWithoutItsSoundLibrary) {
    start();
    EXPECT_TRUE(runs(3s)) << log().toStdString();
    EXPECT_TRUE(log().contains("The sound library cannot be loaded, playing muted")) << log().toStdString();
    EXPECT_EQ(loudest(), 0);
}

}  // namespace
