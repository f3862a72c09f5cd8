/*
 * Gives the media device an SDL driver that does not exist. Commands in any order, and a device
 * deleted mid-play, must never call onDone. The missing sound must be warned of only once.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MediaTestApp.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/MediaDevice.h"
#include "support/SoundFiles.h"
#include "support/Warnings.h"
#include "support/WriteFile.h"

namespace {

using platform::MediaDevice;

// A machine without any sound device: SDL is asked for a driver it does not have.
class MutedApp : public MediaTestApp {
    void prepareSound() override { qputenv("SDL_AUDIODRIVER", "no-such-driver"); }
};
// Registered during static initialisation, so gtest sets it up before any test runs.
testing::Environment* const app = testing::AddGlobalTestEnvironment(new MutedApp);

TEST(MutedMediaDevice, AcceptsEveryCommandInSilence) {
    QTemporaryDir folder;
    const QString song = folder.filePath("song.mid");
    const QString card = folder.filePath("card.wav");
    writeFile(song, sound_files::song({60, 64, 67, 72}, 0.25));
    writeFile(card, sound_files::levelWave(0.3, 8000));

    // Collects the logged warnings, whose texts are counted at the end.
    const Warnings warnings("zerla");
    EXPECT_FALSE(platform::AudioSystem::ready());
    // Filled by onDone; it outlives every device, so the captured reference stays valid.
    std::vector<std::int16_t> codes;
    for (const auto& [kind, file] :
         {std::pair{MediaDevice::Kind::Sequencer, song}, std::pair{MediaDevice::Kind::WaveAudio, card}}) {
        auto media = std::make_unique<MediaDevice>(kind);
        media->onDone = [&codes](std::int16_t code) { codes.push_back(code); };
        // Play and Close come before any file is named or opened.
        media->command("Play");
        media->command("Close");
        media->setFileName(file.toStdString());
        // Repeated Open and Play, and a lower-case close, each get a chance to reach the missing
        // device and warn again.
        for (const char* command : {"Open", "Play", "Play", "close", "Open", "Play"}) {
            media->command(command);
        }
        media.reset();  // deleted while it would be playing
        // Delivers any queued notice, so an onDone sent after the deletion would show up in codes.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(codes.empty());
    // Said once, however often a sound is asked for.
    const std::vector<std::string> told = warnings.texts();
    EXPECT_EQ(std::count_if(told.begin(), told.end(),
                            [](const std::string& text) { return text.find("no sound") != std::string::npos; }),
              1)
        << testing::PrintToString(told);
}

}  // namespace
