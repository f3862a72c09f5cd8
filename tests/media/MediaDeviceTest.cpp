#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DiskAudio.h"
#include "MediaTestApp.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/MusicEngine.h"
#include "support/SoundFiles.h"
#include "support/Warnings.h"
#include "support/WriteFile.h"

namespace {

using platform::MediaDevice;
using Kind = MediaDevice::Kind;

class DiskAudioApp : public MediaTestApp {
    void prepareSound() override {
        disk_audio::install();
        // As the game starts; a shell may have left a background job ignoring interrupts.
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    }
};
testing::Environment* const app = testing::AddGlobalTestEnvironment(new DiskAudioApp);

// The test song's notes last a second; the synthesizer lets them ring for some seconds more.
constexpr double kPastSongEnd = 8.0;
constexpr double kSongLimit = 20.0;
// The synthesizer's last decaying samples round to a unit or two.
constexpr int kHush = 16;
constexpr std::int16_t kCardLevel = 8000;
constexpr double kCardSeconds = 1.0;

int peak(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    for (const std::int16_t sample : samples) loudest = std::max(loudest, std::abs(int{sample}));
    return loudest;
}

// From the first sample that is not silence to the last.
double soundingSeconds(const std::vector<std::int16_t>& samples) {
    const auto first = std::find_if(samples.begin(), samples.end(), [](auto s) { return s != 0; });
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](auto s) { return s != 0; });
    if (first == samples.end()) return 0;
    return disk_audio::seconds(std::distance(first, last.base()));
}

class MediaDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::AudioSystem::ready());
        // Four loud notes of a quarter of a second each.
        const QByteArray song = sound_files::song({60, 64, 67, 72}, 0.25);
        writeFile(path("song.mid"), song);
        writeFile(path("other.mid"), song);
        writeFile(path("card.wav"), sound_files::levelWave(kCardSeconds, kCardLevel));
        // The songs play once the soundfont, asked for by the first song, has been read in the background. On a
        // busy machine the read outlasts many seconds of the recorded sound, which runs ten times faster than it
        // would: the wait is by the clock.
        MediaDevice first(Kind::Sequencer);
        first.setFileName(path("song.mid").toStdString());
        first.command("Open");
        QDeadlineTimer reading(std::chrono::minutes(1));
        while (platform::MusicEngine::soundFontLoads() == 0 && !reading.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        ASSERT_EQ(platform::MusicEngine::soundFontLoads(), 1) << "the soundfont was not read within a minute";
    }

    QString path(const char* name) const { return folder_.filePath(name); }

    std::unique_ptr<MediaDevice> device(Kind kind, const char* fileName) {
        auto made = std::make_unique<MediaDevice>(kind);
        if (fileName != nullptr) made->setFileName(path(fileName).toStdString());
        made->onDone = [this](std::int16_t code) {
            codes_.push_back(code);
            offThread_ |= QThread::currentThread() != QCoreApplication::instance()->thread();
        };
        return made;
    }

    bool notified() const { return !codes_.empty(); }

    // Lets the music engine carry out what it was asked, on its own thread, before the recording is read.
    static void settleEngine() {
        disk_audio::runEvents(kSongLimit, [] { return platform::MusicEngine::quiet(); });
    }

    // Plays the opened song to its end notice and returns the seconds from its first sound to its last. (The song
    // starts on the music engine's thread, some audio time after "Play" in this fast recording.)
    // `midway` runs while the song still plays.
    double playToItsEnd(MediaDevice& music, const std::function<void()>& midway = {}) {
        settleEngine();
        const std::size_t notices = codes_.size();
        const qint64 start = disk_audio::position();
        music.command("Play");
        if (midway) {
            disk_audio::runEvents(0.8);
            midway();
        }
        disk_audio::runEvents(kSongLimit, [&] { return codes_.size() > notices; });
        const auto played = disk_audio::samplesSince(start);
        const auto loud = [](auto s) { return std::abs(s) > kHush; };
        const auto first = std::find_if(played.begin(), played.end(), loud);
        const auto last = std::find_if(played.rbegin(), played.rend(), loud);
        return first == played.end() ? 0.0 : disk_audio::seconds(std::distance(first, last.base()));
    }

    QTemporaryDir folder_;
    std::vector<std::int16_t> codes_;
    bool offThread_ = false;
};

TEST(AudioSystem, LeavesInterruptAndTerminateToTheProgram) {
    ASSERT_TRUE(platform::AudioSystem::ready());
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST_F(MediaDeviceTest, CardSoundStartsOverAtEveryPlay) {
    const auto card = device(Kind::WaveAudio, "card.wav");
    // The start-up's calls, as the game makes them.
    card->setWait(true);
    card->setTimeFormat(0);
    card->command("Close");
    card->command("Open");
    const qint64 start = disk_audio::position();
    card->command("Play");
    card->setFrom(0);
    disk_audio::runEvents(kCardSeconds, [&] { return peak(disk_audio::samplesSince(start)) > 0; });
    card->command("Play");
    card->setFrom(0);
    disk_audio::runEvents(2 * kCardSeconds);

    const auto played = disk_audio::samplesSince(start);
    // Two plays sounding together would add up to twice the level.
    EXPECT_EQ(peak(played), kCardLevel);
    // The second play sounds the whole sound again, after part of the first.
    EXPECT_GT(soundingSeconds(played), kCardSeconds + 0.01);
    EXPECT_FALSE(notified());
}

TEST_F(MediaDeviceTest, SongEndIsReportedOnceOnTheUserInterfaceThread) {
    const auto music = device(Kind::Sequencer, "song.mid");
    music->command("Open");
    const qint64 start = disk_audio::position();
    music->command("Play");
    disk_audio::runEvents(kSongLimit, [&] { return notified(); });
    EXPECT_GT(peak(disk_audio::samplesSince(start)), 1000);

    // An ended song stays at its end: "Play" neither sounds it again nor reports anything.
    const qint64 ended = disk_audio::position();
    music->command("Play");
    disk_audio::runEvents(kPastSongEnd);
    EXPECT_EQ(codes_, std::vector<std::int16_t>{1});
    EXPECT_FALSE(offThread_);
    EXPECT_LE(peak(disk_audio::samplesSince(ended)), kHush);
}

TEST_F(MediaDeviceTest, PlayWhileTheSongPlaysLeavesItPlaying) {
    const auto music = device(Kind::Sequencer, "song.mid");
    music->command("Open");
    const double alone = playToItsEnd(*music);
    music->command("close");
    music->command("Open");
    const double playedAgain = playToItsEnd(*music, [&] { music->command("Play"); });
    EXPECT_NEAR(playedAgain, alone, 0.4);
    EXPECT_EQ(codes_, (std::vector<std::int16_t>{1, 1}));
}

// As when the player picks a song while another plays: the halted song's end is not the new one's.
TEST_F(MediaDeviceTest, SongPickedWhileAnotherPlaysReportsOnlyItsOwnEnd) {
    const auto music = device(Kind::Sequencer, "song.mid");
    music->command("Open");
    const double alone = playToItsEnd(*music);
    music->command("Close");
    music->command("Open");
    music->command("Play");
    disk_audio::runEvents(0.5);
    music->command("Close");
    music->setFileName(path("other.mid").toStdString());
    music->command("Open");
    EXPECT_NEAR(playToItsEnd(*music), alone, 0.4);
    EXPECT_EQ(codes_, (std::vector<std::int16_t>{1, 1}));
}

TEST_F(MediaDeviceTest, TheSoundFontIsReadOnceAcrossSongChanges) {
    const auto music = device(Kind::Sequencer, nullptr);
    const qint64 start = disk_audio::position();
    for (const char* song : {"song.mid", "other.mid", "song.mid", "other.mid"}) {
        music->command("Close");
        music->setFileName(path(song).toStdString());
        music->command("Open");
        music->command("Play");
        disk_audio::runEvents(0.3);
    }
    EXPECT_GT(peak(disk_audio::samplesSince(start)), 1000);
    EXPECT_EQ(platform::MusicEngine::soundFontLoads(), 1);
}

// What the program writes to its standard error while one lives: the synthesizer's messages and the game's log.
class ErrorOutput {
public:
    ErrorOutput() : saved_(dup(STDERR_FILENO)) {
        file_.open();
        std::fflush(stderr);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~ErrorOutput() { restore(); }
    int lines() {
        restore();
        file_.seek(0);
        return static_cast<int>(file_.readAll().count('\n'));
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_;
};

// Tens of thousands of notes struck at once: the song may sound as little of it as it likes, but the window
// goes on answering, the log stays readable, and the song still ends.
TEST_F(MediaDeviceTest, ACraftedFloodOfNotesNeitherStallsTheWindowNorFloodsTheLog) {
    writeFile(path("flood.mid"), sound_files::noteFlood(60000));
    ErrorOutput errors;
    const auto card = device(Kind::WaveAudio, "card.wav");
    card->command("Open");
    const auto music = device(Kind::Sequencer, "flood.mid");
    music->command("Open");
    music->command("Play");
    // A hang detector, not a speed goal: the unbounded synthesizer held the mixer for seconds.
    qint64 longestPlay = 0;
    for (int play = 0; play < 20; ++play) {
        QElapsedTimer took;
        took.start();
        card->command("Play");
        longestPlay = std::max(longestPlay, took.elapsed());
        disk_audio::runEvents(0.1);
    }
    disk_audio::runEvents(kSongLimit, [&] { return notified(); });
    EXPECT_LT(longestPlay, 1000);
    EXPECT_TRUE(notified());
    EXPECT_LE(errors.lines(), 20);
}

struct Interruption {
    const char* name;
    std::function<void(std::unique_ptr<MediaDevice>& music, const std::string& otherSong)> act;
};

void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }

class SongInterruptionTest : public MediaDeviceTest, public testing::WithParamInterface<Interruption> {};

TEST_P(SongInterruptionTest, SilencesTheSongWithoutReportingAnEnd) {
    auto music = device(Kind::Sequencer, "song.mid");
    music->command("Open");
    music->command("Play");
    disk_audio::runEvents(0.5);
    GetParam().act(music, path("other.mid").toStdString());
    settleEngine();
    const qint64 halted = disk_audio::position();
    disk_audio::runEvents(kPastSongEnd);
    EXPECT_FALSE(notified());
    EXPECT_LE(peak(disk_audio::samplesSince(halted)), kHush);
}

INSTANTIATE_TEST_SUITE_P(
    Halts, SongInterruptionTest,
    testing::Values(Interruption{"Close", [](auto& music, auto&) { music->command("Close"); }},
                    Interruption{"LowerCaseClose", [](auto& music, auto&) { music->command("close"); }},
                    Interruption{"OpenAnotherSong",
                                 [](auto& music, const std::string& other) {
                                     music->setFileName(other);
                                     music->command("Open");
                                 }},
                    Interruption{"DeleteTheDevice", [](auto& music, auto&) { music.reset(); }},
                    // The audio thread has posted the end, but the close comes before the notice runs.
                    Interruption{"CloseAfterTheEndBeforeItsNotice",
                                 [](auto& music, auto&) {
                                     disk_audio::waitWithoutEvents(kPastSongEnd);
                                     music->command("Close");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnplayableCase {
    const char* name;
    Kind kind;
    std::vector<std::string> commands;
    const char* fileName = nullptr;                    // none set when null
    std::optional<QByteArray> content = std::nullopt;  // written to the file when given
    bool told = true;  // whether the log names the file that stays silent, where one is named
};

void PrintTo(const UnplayableCase& unplayable, std::ostream* out) { *out << unplayable.name; }

class UnplayableTest : public MediaDeviceTest, public testing::WithParamInterface<UnplayableCase> {};

// Silent, no end reported to the game, and a file that can't be played named once in the log.
TEST_P(UnplayableTest, StaysSilentAndReportsNothingToTheGame) {
    const UnplayableCase& unplayable = GetParam();
    if (unplayable.content) writeFile(path(unplayable.fileName), *unplayable.content);
    const Warnings warnings("zerla");
    const auto media = device(unplayable.kind, unplayable.fileName);
    const qint64 start = disk_audio::position();
    for (const std::string& command : unplayable.commands) media->command(command);
    disk_audio::runEvents(5.0);
    EXPECT_FALSE(notified());
    EXPECT_LE(peak(disk_audio::samplesSince(start)), kHush);
    const std::vector<std::string> told = warnings.texts();
    const std::string file = unplayable.fileName ? unplayable.fileName : "";
    const auto naming = std::count_if(told.begin(), told.end(), [&](const std::string& text) {
        return !file.empty() && text.find(file) != std::string::npos;
    });
    EXPECT_EQ(naming, unplayable.told && !file.empty() ? 1 : 0) << testing::PrintToString(told);
}

const QByteArray kGarbage = QByteArray("\x13\x37\xC0\xDE\xFF\x00\x7F\x80", 8).repeated(512);
const std::vector<std::string> kOpenAndPlay = {"Open", "Play"};

INSTANTIATE_TEST_SUITE_P(
    Commands, UnplayableTest,
    testing::Values(
        UnplayableCase{"SongWithoutFileName", Kind::Sequencer, {"Play", "Close", "Play"}},
        UnplayableCase{"CardWithoutFileName", Kind::WaveAudio, {"Play", "close", "Play"}},
        UnplayableCase{"MissingSong", Kind::Sequencer, kOpenAndPlay, "missing.mid"},
        UnplayableCase{"MissingCard", Kind::WaveAudio, kOpenAndPlay, "missing.wav"},
        UnplayableCase{"EmptySong", Kind::Sequencer, kOpenAndPlay, "empty.mid", QByteArray()},
        UnplayableCase{"EmptyCard", Kind::WaveAudio, kOpenAndPlay, "empty.wav", QByteArray()},
        UnplayableCase{"GarbageSong", Kind::Sequencer, kOpenAndPlay, "garbage.mid", kGarbage},
        UnplayableCase{"GarbageCard", Kind::WaveAudio, kOpenAndPlay, "garbage.wav", kGarbage},
        UnplayableCase{"SongHeaderThenGarbage", Kind::Sequencer, kOpenAndPlay, "broken.mid",
                       QByteArray("MThd") + kGarbage},
        UnplayableCase{"CardHeaderThenGarbage", Kind::WaveAudio, kOpenAndPlay, "broken.wav",
                       QByteArray("RIFF\0\0\0\0WAVE", 12) + kGarbage},
        UnplayableCase{"CardSoundAsSong", Kind::Sequencer, kOpenAndPlay, "card.wav"},
        UnplayableCase{"SongAsCardSound", Kind::WaveAudio, kOpenAndPlay, "song.mid"},
        UnplayableCase{
            "SongClosedBeforePlay", Kind::Sequencer, {"Open", "Close", "Play"}, "song.mid", std::nullopt, false},
        UnplayableCase{
            "CardClosedBeforePlay", Kind::WaveAudio, {"Open", "close", "Play"}, "card.wav", std::nullopt, false},
        // Decoded, either would take hundreds of megabytes and seconds of the window's time.
        // A song of a megabyte is no song of the game's: refused unread.
        UnplayableCase{"SongOfAMegabyte", Kind::Sequencer, kOpenAndPlay, "flood.mid", sound_files::noteFlood(250000)},
        UnplayableCase{"CardClaimingOneFrameASecond", Kind::WaveAudio, kOpenAndPlay, "slow.wav",
                       sound_files::levelWave(0.75, kCardLevel, 1)},
        UnplayableCase{"CardOfTenSeconds", Kind::WaveAudio, kOpenAndPlay, "long.wav",
                       sound_files::levelWave(10.0, kCardLevel)},
        UnplayableCase{"SongGivenOtherCommands",
                       Kind::Sequencer,
                       {"Open", "Stop", "Seek", "Prev"},
                       "song.mid",
                       std::nullopt,
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
