#pragma once

// Prints the music's figures beside their goals: whether the audio device opened, the CPU and the audio wake-ups
// of ten seconds of silence and of ten seconds of a song, the window thread's time at a song change, the memory
// with no song and with one, and how often the soundfont was read. Needs the QApplication and the program's
// music folder; opens the audio device, on SDL's dummy driver where there is no sound device.
void musicFigures();
