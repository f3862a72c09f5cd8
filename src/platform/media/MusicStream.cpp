#include "platform/media/MusicStream.h"

#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <utility>

namespace platform {

namespace {

// The ticket of the song last handed to the mixer, for the audio thread to name in its notice.
std::atomic<std::uint64_t> playingTicket{0};

// The user-interface thread's own view: the song that holds the stream and who hears its end.
std::uint64_t lastTicket = 0;
std::uint64_t currentTicket = 0;
std::function<void()> endHandler;

// Receives the end notices posted from the audio thread. Never deleted: the audio thread may
// still post to it while the program ends.
QObject* endRelay() {
    static QObject* const relay = new QObject;
    return relay;
}

}  // namespace

std::uint64_t MusicStream::start(Mix_Music* music, std::function<void()> onEnd) {
    if (music == nullptr) return 0;
    endRelay();  // made here, on the user-interface thread, so that its events run there
    halt();
    Mix_HookMusicFinished(&MusicStream::endedOnAudioThread);
    const std::uint64_t ticket = ++lastTicket;
    playingTicket.store(ticket);
    // Played once: a song that loops inside the mixer never reports its end.
    if (Mix_PlayMusic(music, 1) != 0) return 0;
    currentTicket = ticket;
    endHandler = std::move(onEnd);
    return ticket;
}

void MusicStream::stop(std::uint64_t ticket) {
    if (ticket != 0 && ticket == currentTicket) halt();
}

void MusicStream::halt() {
    if (currentTicket != 0) Mix_HaltMusic();
    currentTicket = 0;
    endHandler = nullptr;
}

// Runs on SDL's audio thread with the mixer locked: it touches no game state and calls no Mix_*.
// The mixer calls it on a halt too; that notice finds its song no longer holding the stream.
void MusicStream::endedOnAudioThread() {
    const std::uint64_t ticket = playingTicket.load();
    QMetaObject::invokeMethod(
        endRelay(), [ticket] { deliverEnd(ticket); }, Qt::QueuedConnection);
}

void MusicStream::deliverEnd(std::uint64_t ticket) {
    if (ticket != currentTicket || !endHandler) return;
    currentTicket = 0;
    // Moved out first: the handler commonly starts the next song, which sets a new handler.
    const std::function<void()> handler = std::move(endHandler);
    endHandler = nullptr;
    handler();
}

}  // namespace platform
