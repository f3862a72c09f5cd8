#pragma once

namespace platform {

// The program's one connection to the sound device. It is opened at first use and kept until the
// program ends. When no device can be opened the game plays on muted: every media command is
// then accepted and silent.
class AudioSystem {
public:
    // Opens the device on the first call; true when sound can be made.
    static bool ready();

private:
    static bool open();
};

}  // namespace platform
