#include "DeviceProbe.h"

#include <SDL_mixer.h>

#include <cstdio>

#include "platform/Program.h"
#include "table/frmzerla.h"

std::string deviceState(frmzerla& table) {
    const bool music = Mix_PlayingMusic() != 0;
    table.MMCw.command("Play");
    const bool card = Mix_Playing(-1) > 0;
    return std::string("music ") + (music ? "playing" : "closed") + ", card sound " + (card ? "open" : "closed");
}

void reportDevicesAtEnd(frmzerla& table) {
    platform::Program::setEndHandler([&table] { std::fprintf(stderr, "ended with %s\n", deviceState(table).c_str()); });
}
