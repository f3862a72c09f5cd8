#pragma once

#include <QByteArray>

// Sound files the tests write into the game's folder.
namespace sound_files {

// A one-note General MIDI song that plays for a minute: it is still playing whenever a test looks.
QByteArray minuteLongSong();

// Half a second of a steady tone, as the card sound.
QByteArray cardSound();

}  // namespace sound_files
