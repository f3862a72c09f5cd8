/*
 * Reports the two sound devices as text: the music from the stream's state, and the card sound by
 * issuing one more "Play" and checking whether the mixer then has a sound playing. The end handler
 * keeps a reference to the table, so the table must outlive the program's end.
 */
#include "DeviceProbe.h"

#include <cstdio>

#include "platform/Program.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/MusicStream.h"
#include "support/TableProbe.h"

std::string deviceState(TableProbe& table) {
    const bool music = platform::MusicStream::playing();
    table.MMCw.command("Play");
    const bool card = platform::AudioSystem::soundsPlaying() > 0;
    return std::string("music ") + (music ? "playing" : "closed") + ", card sound " + (card ? "open" : "closed");
}

void reportDevicesAtEnd(TableProbe& table) {
    platform::Program::setEndHandler([&table] { std::fprintf(stderr, "ended with %s\n", deviceState(table).c_str()); });
}
