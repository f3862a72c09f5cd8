#pragma once

#include <cstddef>

class QWidget;

// Whether every page of the range is in memory: written to before, or not fresh, so that a first write costs no fault.
bool pagesInMemory(const void* from, std::size_t bytes);

// Whether every page of a top-level window's picture memory (Qt's backing store) is in memory: written to before,
// or not fresh. False where the memory is not an image of this process.
bool pictureMemoryInMemory(QWidget& window);

// Whether the X server has every page of a top-level window's picture memory mapped, once it has handled all the
// program asked of it before: the memory it shares with the program (MIT-SHM). False where it shares none.
bool pictureMemoryMappedByTheServer(QWidget& window);
