#pragma once

#include <cstdint>
#include <functional>

#include "platform/media/MediaPlayer.h"

namespace platform {

// A MIDI song on the program's music stream. It plays once; "Play" while it plays, or after its end, changes
// nothing.
class MusicTrack final : public MediaPlayer {
public:
    // `onEnd` runs on the user-interface thread when the song ends by itself.
    explicit MusicTrack(std::function<void()> onEnd);
    ~MusicTrack() override;

    void open(const std::string& path) override;
    void play() override;
    void close() override;

private:
    std::function<void()> onEnd_;
    std::uint64_t song_ = 0;  // the stream's number for the opened song
    bool started_ = false;    // once started, it plays to its end
};

}  // namespace platform
