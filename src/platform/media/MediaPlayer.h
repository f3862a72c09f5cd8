#pragma once

#include <string>

namespace platform {

// What one kind of media device does with its file. None of these report a failure: a command
// that cannot be carried out leaves the device silent.
class MediaPlayer {
public:
    MediaPlayer() = default;
    MediaPlayer(const MediaPlayer&) = delete;  // each owns its loaded sound
    MediaPlayer& operator=(const MediaPlayer&) = delete;
    virtual ~MediaPlayer() = default;
    virtual void open(const std::string& path) = 0;
    virtual void play() = 0;
    virtual void close() = 0;
};

}  // namespace platform
