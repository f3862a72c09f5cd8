#pragma once

class QWidget;

// Whether every page of a top-level window's picture memory (Qt's backing store) is in memory: written to before,
// or not fresh. False where the memory is not an image of this process.
bool pictureMemoryInMemory(QWidget& window);
