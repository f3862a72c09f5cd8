#pragma once

#include <string>

struct TableProbe;

// How the table window's two sound devices stand, read from the mixer: whether the song still plays, and whether
// the card sound is still open (one more "Play" sounds it only then). Tests of the exits print it at the end.
std::string deviceState(TableProbe& table);

// The program's end prints the devices' state to the error stream before the process goes.
void reportDevicesAtEnd(TableProbe& table);
