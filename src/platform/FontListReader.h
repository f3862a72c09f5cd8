#pragma once

#include <thread>

namespace platform {

// The system's font configuration and list are read the first time a window lays out text: a good part of the
// start. Made before the application, this reads them on a thread of its own while the application connects to
// the display; the toolkit then finds them read.
class FontListReader {
public:
    FontListReader();

    // Waits for the reading: called before the first window lays out text, so that it is not read twice.
    void finish();

private:
    std::jthread reader_;  // joined at the latest when the reader goes
};

}  // namespace platform
