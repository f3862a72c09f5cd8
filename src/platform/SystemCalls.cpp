/*
 * Each call passes straight to the POSIX function of its kind; current() hands out these system
 * calls unless use() has set others in their place.
 */
#include "platform/SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

// A function-local static pointer starts as nullptr before any use, whatever order the program's
// globals are set up in.
SystemCalls*& chosen() {
    static SystemCalls* calls = nullptr;
    return calls;
}

}  // namespace

int SystemCalls::mayWrite(const std::string& path) { return ::access(path.c_str(), W_OK); }

// O_CLOEXEC keeps the temporary file's descriptor out of programs this process starts.
int SystemCalls::makeTemporary(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

ssize_t SystemCalls::write(int fd, const char* data, size_t size) { return ::write(fd, data, size); }

int SystemCalls::fsync(int fd) { return ::fsync(fd); }

int SystemCalls::close(int fd) { return ::close(fd); }

int SystemCalls::rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }

int SystemCalls::unlink(const std::string& path) { return ::unlink(path.c_str()); }

int SystemCalls::openFolder(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

SystemCalls& SystemCalls::current() {
    static SystemCalls system;
    return chosen() ? *chosen() : system;
}

void SystemCalls::use(SystemCalls* calls) { chosen() = calls; }

}  // namespace platform
