#include "platform/media/MusicStream.h"

#include <QMetaObject>
#include <QObject>
#include <utility>

#include "platform/media/AudioSystem.h"
#include "platform/media/MusicEngine.h"
#include "platform/media/SoundFont.h"

namespace platform {

namespace {

// The user-interface thread's own view: the last number given, the song that holds the stream and who hears its
// end.
std::uint64_t lastSong = 0;
std::uint64_t currentSong = 0;
std::function<void()> endHandler;
int deviceRate = 0;

// Receives the end notices posted from the audio thread. Never deleted: the audio thread may still post to it
// while the program ends.
QObject* endRelay() {
    static QObject* const relay = new QObject;
    return relay;
}

}  // namespace

void MusicStream::attach(int sampleRate) {
    endRelay();  // made here, on the user-interface thread, so that its events run there
    deviceRate = sampleRate;
}

std::uint64_t MusicStream::open(const std::string& path) {
    // The synthesizer and its soundfont come with the first song: a game played without music never reads the font.
    if (!MusicEngine::running()) MusicEngine::start(deviceRate, soundFontPath(), &MusicStream::endedOnAudioThread);
    const std::uint64_t song = ++lastSong;
    MusicEngine::load(song, path);
    return song;
}

void MusicStream::start(std::uint64_t song, std::function<void()> onEnd) {
    AudioSystem::wake();
    currentSong = song;
    endHandler = std::move(onEnd);
    MusicEngine::play(song);
    AudioSystem::settle();
}

void MusicStream::close(std::uint64_t song) {
    if (song == currentSong) {
        currentSong = 0;
        endHandler = nullptr;
    }
    MusicEngine::close(song);
    AudioSystem::settle();
}

bool MusicStream::playing() { return currentSong != 0; }

// Runs on the audio thread with the mixer locked: it touches no game state.
void MusicStream::endedOnAudioThread(std::uint64_t song) {
    QMetaObject::invokeMethod(
        endRelay(), [song] { deliverEnd(song); }, Qt::QueuedConnection);
}

void MusicStream::deliverEnd(std::uint64_t song) {
    AudioSystem::settle();
    if (song != currentSong || !endHandler) return;
    currentSong = 0;
    // Moved out first: the handler commonly starts the next song, which sets a new handler.
    const std::function<void()> handler = std::move(endHandler);
    endHandler = nullptr;
    handler();
}

}  // namespace platform
