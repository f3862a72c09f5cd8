// The sound device closes while nothing sounds, so that silence wakes no thread, and opens again for the next
// sound. SDL's dummy driver stands in for a sound card: it keeps time as one would.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <thread>

#include "MediaTestApp.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/MusicEngine.h"
#include "support/Settle.h"
#include "support/SoundFiles.h"
#include "support/WriteFile.h"

namespace {

using platform::AudioSystem;
using platform::MediaDevice;

class DummyDeviceApp : public MediaTestApp {
    void prepareSound() override { qputenv("SDL_AUDIODRIVER", "dummy"); }
};
testing::Environment* const app = testing::AddGlobalTestEnvironment(new DummyDeviceApp);

// Whether SDL's audio thread is running in this process.
bool audioThreadRuns() {
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name("/proc/self/task/" + task + "/comm");
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudio")) return true;
    }
    return false;
}

TEST(SilentDevice, ClosesWhenNothingSoundsAndOpensForTheNextSound) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("card.wav"), sound_files::levelWave(0.2, 8000));
    writeFile(folder.filePath("song.mid"), sound_files::song({60, 64, 67, 72}, 0.25));
    ASSERT_TRUE(AudioSystem::ready());
    MediaDevice card(MediaDevice::Kind::WaveAudio);
    card.setFileName(folder.filePath("card.wav").toStdString());
    card.command("Open");
    MediaDevice music(MediaDevice::Kind::Sequencer);
    int ends = 0;
    music.onDone = [&](std::int16_t) { ++ends; };

    card.command("Play");
    EXPECT_TRUE(AudioSystem::isOpen());
    // A game played without songs never reads the soundfont.
    EXPECT_FALSE(platform::MusicEngine::running());
    ASSERT_TRUE(settleUntil([] { return !AudioSystem::isOpen(); }, 10000)) << "the device stayed open in silence";
    EXPECT_TRUE(settleUntil([] { return !audioThreadRuns(); }, 5000));

    card.command("Play");
    EXPECT_TRUE(AudioSystem::isOpen());
    EXPECT_EQ(AudioSystem::soundsPlaying(), 1);
    EXPECT_TRUE(settleUntil(audioThreadRuns, 5000));  // the thread names itself once it runs
    ASSERT_TRUE(settleUntil([] { return !AudioSystem::isOpen(); }, 10000));

    // A sound opened while the device is closed is loaded all the same.
    MediaDevice later(MediaDevice::Kind::WaveAudio);
    later.setFileName(folder.filePath("card.wav").toStdString());
    later.command("Open");
    later.command("Play");
    EXPECT_EQ(AudioSystem::soundsPlaying(), 1);
    ASSERT_TRUE(settleUntil([] { return !AudioSystem::isOpen(); }, 10000));

    // A song keeps it open to its end, longer than the silence that closes it.
    music.setFileName(folder.filePath("song.mid").toStdString());
    music.command("Open");
    music.command("Play");
    EXPECT_TRUE(AudioSystem::isOpen());
    ASSERT_TRUE(settleUntil([&] { return ends == 1; }, 20000)) << "the song's end never came";
    EXPECT_TRUE(settleUntil([] { return !AudioSystem::isOpen(); }, 10000));
    EXPECT_EQ(ends, 1);
}

std::atomic<std::thread::id> closedOn;

void recordingClose() {
    closedOn = std::this_thread::get_id();
    Mix_CloseAudio();
}

// Closing waits for the audio thread's last buffer, a freeze the window's thread must not wait out; a sound asked
// for meanwhile waits for the close instead, then plays.
TEST(SilentDevice, ClosesOffTheWindowsThreadAndASoundMeanwhileStillPlays) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("card.wav"), sound_files::levelWave(0.2, 8000));
    ASSERT_TRUE(AudioSystem::ready());
    AudioSystem::setDeviceCloser(&recordingClose);
    MediaDevice card(MediaDevice::Kind::WaveAudio);
    card.setFileName(folder.filePath("card.wav").toStdString());
    card.command("Open");

    card.command("Play");
    ASSERT_TRUE(settleUntil([] { return !AudioSystem::isOpen(); }, 10000)) << "the device stayed open in silence";
    card.command("Play");
    EXPECT_TRUE(AudioSystem::isOpen());
    EXPECT_EQ(AudioSystem::soundsPlaying(), 1);
    EXPECT_NE(closedOn.load(), std::this_thread::get_id());
    ASSERT_TRUE(settleUntil([] { return !AudioSystem::isOpen(); }, 10000));
    AudioSystem::finishClosing();
    AudioSystem::setDeviceCloser(&Mix_CloseAudio);
}

}  // namespace
