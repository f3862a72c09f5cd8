#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "SongTable.h"
#include "platform/EventWait.h"
#include "platform/media/AudioSystem.h"
#include "support/SoundFiles.h"

namespace {

// A piano plays three loud notes of half a second each.
std::string tinySong() { return sound_files::song({60, 64, 67}, 0.5).toStdString(); }

// SDL's disk driver writes every sample the mixer plays to a file, here one of this run's own; SDL reads these when
// the sound device first opens.
void recordToDisk(const QTemporaryDir& folder) {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(folder.filePath("songs-played.raw")));
    qputenv("SDL_DISKAUDIODELAY", "0");
}

// What SDL's disk driver has written so far: every sample the mixer played, 16-bit, interleaved.
QByteArray recorded() {
    QFile file(QString::fromLocal8Bit(std::getenv("SDL_DISKAUDIOFILE")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How much the disk driver has written, in bytes.
qsizetype recordedSize() { return recorded().size(); }

// Whether the samples between two places of the recording hold more than a faint noise.
bool sounds(qsizetype from, qsizetype to) {
    const QByteArray bytes = recorded().mid(from, to - from);
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) {
        if (std::abs(samples[i]) > 1000) return true;
    }
    return false;
}

TEST(SongSound, ASongSoundsAndItsEndStartsTheNextInTheSequence) {
    const QTemporaryDir recording;
    recordToDisk(recording);
    SongTable t({"alba.mid", "bolero.mid"}, tinySong());
    ASSERT_TRUE(platform::AudioSystem::ready());
    TableProbe& z = t.table;
    // Where the recording stood at each end notice, before the handler starts the next song.
    std::vector<qsizetype> ends;
    bool onTheInterfaceThread = true;
    z.MMC1.onDone = [&](int16_t code) {
        ends.push_back(recordedSize());
        onTheInterfaceThread &= QThread::currentThread() == qApp->thread();
        z.MMC1_Done(code);
    };
    // A watchdog, so that a song whose end never comes fails the test instead of hanging it.
    bool givenUp = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { givenUp = true; });
    watchdog.start(60000);

    const qsizetype start = recordedSize();
    z.All(0).click();
    platform::EventWait::until([&] { return z.canzone == 2 || givenUp; });
    ASSERT_EQ(z.canzone, 2) << "the first song's end never came";
    platform::EventWait::until([&] { return z.canzone == 1 || givenUp; });
    ASSERT_EQ(z.canzone, 1) << "the second song's end never came";

    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(sounds(start, ends[0])) << "the first song was silent";
    EXPECT_TRUE(sounds(ends[0], ends[1])) << "the second song was silent";
    EXPECT_EQ(t.ticked(), (std::vector<std::string>{"SEQUENTIAL MODE", "alba"}));
    EXPECT_TRUE(onTheInterfaceThread);
    z.nomusic(0).click();
}

}  // namespace
