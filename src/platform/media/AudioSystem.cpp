#include "platform/media/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

namespace {

// The songs are General MIDI files; the synthesizer needs a General MIDI sound font to voice them.
std::string generalMidiSoundFont() {
    namespace fs = std::filesystem;
    const fs::path preferred = "/usr/share/sounds/sf3/default-GM.sf3";
    std::error_code error;
    if (fs::exists(preferred, error)) return preferred.string();
    std::vector<std::string> fonts;
    for (const auto& entry : fs::directory_iterator("/usr/share/sounds/sf2", error)) {
        const auto extension = entry.path().extension();
        if (extension == ".sf2" || extension == ".sf3") fonts.push_back(entry.path().string());
    }
    std::sort(fonts.begin(), fonts.end());
    return fonts.empty() ? std::string() : fonts.front();
}

}  // namespace

bool AudioSystem::ready() {
    static const bool opened = open();
    return opened;
}

bool AudioSystem::open() {
    // Left to itself SDL takes over SIGINT and SIGTERM, and the program would not end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
    const std::string soundFont = generalMidiSoundFont();
    if (!soundFont.empty()) Mix_SetSoundFonts(soundFont.c_str());
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace platform
