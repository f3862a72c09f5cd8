#pragma once

namespace platform {

// The program's one connection to the sound device. It is opened at first use; when no device can be opened the
// game plays on muted: every media command is then accepted and silent. Silence costs nothing: once no song and
// no card sound has sounded for a moment the device is closed, and the next sound opens it again. All calls but
// start() come from the user-interface thread.
class AudioSystem {
public:
    // Starts the sound system, once, from any thread: with a desktop's sound server this is its slowest part, so
    // the game does it off the window's thread. True when there is one.
    static bool start();

    // Opens the device on the first call; true when sound can be made.
    static bool ready();

    // Opens the device again if it was closed for silence; true when it is open. Before every sound.
    static bool wake();

    // Closes the device once all has been silent for a moment. After every sound loaded, started or ended.
    static void settle();

    // Closes the device if nothing sounds and nothing is about to, or else looks again in a moment. Settling's
    // own check. The closing itself runs on a thread of its own.
    static void closeIfSilent();

    // Waits for a device being closed to be closed. Before any call into the mixer that may come while it is.
    static void finishClosing();

    // How the device is closed (SDL_mixer's own close); tests replace it to see where it runs.
    static void setDeviceCloser(void (*closer)());

    // Whether the device is open now.
    static bool isOpen();

    // How many sounds (card sounds) are sounding now; none while the device is closed.
    static int soundsPlaying();

private:
    static bool open();
    static bool openDevice();
};

}  // namespace platform
