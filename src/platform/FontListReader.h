#pragma once

#include <thread>

namespace platform {

// The system's font configuration and list are read the first time a window lays out text: a good part of the
// start. Made before the application, this reads them on a thread of its own while the application connects to
// the display; the toolkit then finds them read.
class FontListReader {
public:
    FontListReader();
    ~FontListReader();
    FontListReader(const FontListReader&) = delete;
    FontListReader& operator=(const FontListReader&) = delete;

    // Waits for the reading: called before the first window lays out text, so that it is not read twice.
    void finish();

private:
    std::thread reader_;
};

}  // namespace platform
