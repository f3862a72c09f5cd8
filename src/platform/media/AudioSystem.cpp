#include "platform/media/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QTimer>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/Log.h"
#include "platform/media/MusicEngine.h"
#include "platform/media/MusicStream.h"

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
// Frames the mixer fills at a time: while something sounds the audio thread wakes some 20 times a second, and a
// card sound starts within a twentieth of a second of its play.
constexpr int kBufferFrames = 2048;
// Silence this long closes the device; a hand's card sounds come closer together.
constexpr int kSilenceMs = 2000;

bool deviceOpen = false;
void (*closeDevice)() = &Mix_CloseAudio;

// Closing the device waits for the audio thread to finish its buffer and end, a freeze of a tenth of a second the
// window's thread must not wait out: it is done on a thread of its own. The program's end waits for it.
struct Closing {
    std::thread thread;
    ~Closing() { finish(); }
    void finish() {
        if (thread.joinable()) thread.join();
    }
} closing;

QTimer& settleTimer() {
    static QTimer* const timer = [] {
        auto* made = new QTimer;  // never deleted, like the device it closes
        made->setSingleShot(true);
        made->setInterval(kSilenceMs);
        QObject::connect(made, &QTimer::timeout, [] { AudioSystem::closeIfSilent(); });
        return made;
    }();
    return *timer;
}

// SDL's disk driver records a timeline to a file and starts the file anew at every opening: it stays open.
bool keepsTimeline() { return std::strcmp(SDL_GetCurrentAudioDriver(), "disk") == 0; }

}  // namespace

bool AudioSystem::ready() {
    static const bool opened = open();
    return opened;
}

bool AudioSystem::start() {
    static const bool started = [] {
        // Left to itself SDL takes over SIGINT and SIGTERM, and the program would not end on them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
        qCWarning(zerlaLog) << "no sound: the audio system could not start:" << SDL_GetError();
        return false;
    }();
    return started;
}

bool AudioSystem::open() {
    if (!start() || !openDevice()) return false;
    MusicStream::attach(kSampleRate);
    settle();
    return true;
}

bool AudioSystem::openDevice() {
    finishClosing();
    // The synthesizer writes 16-bit stereo at the rate it was made for: nothing may differ from what is asked.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        // Said once: the device is asked again at every sound.
        static bool told = false;
        if (!std::exchange(told, true))
            qCWarning(zerlaLog) << "no sound: the sound device could not open:" << Mix_GetError();
        return false;
    }
    Mix_HookMusic(&MusicEngine::mix, nullptr);
    deviceOpen = true;
    return true;
}

bool AudioSystem::wake() {
    if (!ready()) return false;
    if (!deviceOpen) openDevice();
    return deviceOpen;
}

void AudioSystem::settle() {
    if (deviceOpen && !keepsTimeline()) settleTimer().start();
}

void AudioSystem::closeIfSilent() {
    if (!deviceOpen) return;
    if (soundsPlaying() > 0 || !MusicEngine::quiet()) {
        settleTimer().start();
        return;
    }
    deviceOpen = false;
    finishClosing();
    closing.thread = std::thread(closeDevice);
}

void AudioSystem::finishClosing() { closing.finish(); }

void AudioSystem::setDeviceCloser(void (*closer)()) { closeDevice = closer; }

bool AudioSystem::isOpen() { return deviceOpen; }

// The mixer's channels are gone while the device is closed: it must not be asked then.
int AudioSystem::soundsPlaying() { return deviceOpen ? Mix_Playing(-1) : 0; }

}  // namespace platform
