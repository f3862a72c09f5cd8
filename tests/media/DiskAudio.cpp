/*
 * Reads back what SDL's disk driver recorded to a file in a temporary folder that lasts the whole
 * run. Audio time is turned into bytes of that file using the mixer's rate and channels, assuming
 * 16-bit samples. The waits poll the file's size every millisecond, running events when asked,
 * until enough sound is written, a condition holds or two minutes pass.
 */
#include "DiskAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>

namespace disk_audio {

namespace {

QString recordingPath() {
    // Static, so every call names the same file and the folder lasts until the program ends.
    static const QTemporaryDir folder;
    return folder.filePath("played.raw");
}

struct Format {
    int rate = 0;
    int channels = 0;
};

Format format() {
    Format sound;
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&sound.rate, &sampleFormat, &sound.channels);
    return sound;
}

// A stalled audio thread must fail the test, not hang it.
void waitForSound(double audioSeconds, const std::function<bool()>& done, bool runEvents) {
    const Format sound = format();
    // Two bytes a sample: one second at 44100 Hz stereo is 176400 bytes past the current size.
    const qint64 end = position() + static_cast<qint64>(audioSeconds * sound.rate) * sound.channels * 2;
    QDeadlineTimer stalled(std::chrono::minutes(2));
    while (position() < end && !(done && done())) {
        if (stalled.hasExpired()) {
            ADD_FAILURE() << "the sound device stopped writing";
            return;
        }
        if (runEvents) QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

}  // namespace

void install() {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recordingPath()));
    qputenv("SDL_DISKAUDIODELAY", "2");  // some ten times faster than it would sound
}

qint64 position() { return QFileInfo(recordingPath()).size(); }

std::vector<std::int16_t> samplesSince(qint64 from) {
    QFile file(recordingPath());
    // Empty when the file cannot be opened or seeked.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from)) return {};
    const QByteArray bytes = file.readAll();
    // An odd trailing byte is dropped, and the samples keep the host's byte order.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

double seconds(std::size_t sampleCount) {
    const Format sound = format();
    return static_cast<double>(sampleCount) / sound.channels / sound.rate;
}

void runEvents(double audioSeconds, const std::function<bool()>& done) { waitForSound(audioSeconds, done, true); }

void waitWithoutEvents(double audioSeconds) { waitForSound(audioSeconds, {}, false); }

}  // namespace disk_audio
