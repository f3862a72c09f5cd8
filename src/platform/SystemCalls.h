#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// The system calls that replace a file on disk, in one place: tests put in their stead calls that fail as a full
// disk or a broken folder does, which no real folder of a test can be made to do on demand.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    // access(W_OK): 0 when this process may write the file.
    virtual int mayWrite(const std::string& path);
    // mkstemp: `pattern` ends in "XXXXXX", which becomes the name of the new file.
    virtual int makeTemporary(std::string& pattern);
    virtual ssize_t write(int fd, const char* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int unlink(const std::string& path);
    // A folder opened for reading, to be flushed with fsync.
    virtual int openFolder(const std::string& path);

    // The calls the program's file writes go through: the system's, unless a test put others in.
    static SystemCalls& current();
    static void use(SystemCalls* calls);  // nullptr restores the system's
};

}  // namespace platform
