#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/MediaPlayer.h"

namespace platform {

struct SoundEntry;

// A media device as the table window drives it: a file name, three options and text commands.
// It lives on the user-interface thread. No setting and no command ever fails, throws or blocks
// the caller; what cannot be carried out stays silent and reports nothing. Commands given while
// the sound library is still loading are carried out in their order once it is there.
class MediaDevice : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        Sequencer,  // MIDI songs on the program's one music stream
        WaveAudio,  // a WAV sound, played from its start at every "Play"
    };

    explicit MediaDevice(Kind kind, QObject* parent = nullptr);
    ~MediaDevice() override;  // closes the device

    void setFileName(const std::string& fileName);

    // Asks that a command finish before it returns. Ours never block: "Open" loads at once and
    // "Play" sounds in the background, so the option changes nothing.
    void setWait(bool wait);

    // The position the next "Play" starts from. The card sound always starts at its beginning and
    // a song is never stopped halfway, so the only position given, 0, is what the device does.
    void setFrom(std::int32_t from);

    // The unit of positions. Nothing reads a position back, so the unit does not matter.
    void setTimeFormat(std::int32_t timeFormat);

    // "Open", "Play", and "Close" or "close", in any letter case; other commands are ignored.
    void command(const std::string& cmd);

    // Called with 1 when a song ends by itself, as a queued event on the user-interface thread;
    // it also reaches a wait that lets pending events run. Nothing else is reported.
    std::function<void(std::int16_t notifyCode)> onDone;

    // Raised by a device's own stop button when its stop has finished. Ours has no such button,
    // so it never comes; the game's handler may still be set.
    std::function<void()> onStopCompleted;

private:
    void carryOut(std::function<void(MediaPlayer&)> action);
    void start(const SoundEntry* sound);

    Kind kind_;
    std::string fileName_;
    // Made once the sound library is there; none while it loads, or for good when it cannot be loaded.
    std::unique_ptr<MediaPlayer> player_;
    enum class Library { NotAsked, Asked, Missing } library_ = Library::NotAsked;
    std::vector<std::function<void(MediaPlayer&)>> pending_;
};

}  // namespace platform
