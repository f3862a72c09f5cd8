#pragma once

#include <SDL_mixer.h>

#include "platform/media/MediaPlayer.h"

namespace platform {

// A short WAV sound held in memory. Every "Play" sounds it from its start, cutting off the
// previous play if it still sounds.
class WaveClip final : public MediaPlayer {
public:
    ~WaveClip() override;

    void open(const std::string& path) override;
    void play() override;
    void close() override;

private:
    void haltOwnChannel();

    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
};

}  // namespace platform
