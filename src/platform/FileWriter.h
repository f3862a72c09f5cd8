#pragma once

#include <string>
#include <string_view>

#include "platform/SystemCalls.h"

namespace platform {

// Replaces a small file whole, so that whoever reads it finds the old bytes or the new ones, never a mix nor an
// empty file: the new bytes go to a temporary file beside the target, are flushed to the disk, and the temporary
// file is renamed over the target; the folder is flushed last, so that a power cut keeps the new name.
class FileWriter {
public:
    explicit FileWriter(SystemCalls& calls = SystemCalls::current()) : calls_(calls) {}

    // Writes `content` as the whole file at `path`. A link to a regular file is written through: the link stays and
    // its target is replaced in the target's own folder. A link to anything else, a dangling link, a folder, a
    // device or a FIFO is left alone. False, with a warning in the log, when the file was not replaced; the old
    // file is then exactly as it was.
    bool replace(const std::string& path, std::string_view content);

    // Removes the temporary files that a write killed before its rename left beside `path`: regular files named
    // as this writer names them, small enough to be one of its writes.
    static void clearLeftovers(const std::string& path);

private:
    bool writeTemporary(int fd, std::string_view content);

    SystemCalls& calls_;
};

}  // namespace platform
