/*
 * Finds the program's folder and reads and writes its files. The folder comes from a test override
 * when one is set, and otherwise from the executable's /proc link, which is read once and kept;
 * file() builds paths on it. Text files are checked with stat before and after opening, and are
 * written through FileWriter. end() runs the optional handler, flushes stdio and exits without
 * running destructors or atexit handlers.
 */
#include "platform/Program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/FileWriter.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Settings files are a few bytes; anything far larger is not ours and is not read whole.
constexpr size_t kLargestTextFile = 64 * 1024;

std::string& folderOverride() {
    static std::string f;
    return f;
}

std::function<void()>& endHandler() {
    static std::function<void()> h;
    return h;
}

std::string executableFolder() {
    // The static lambda runs only once, so the link is read on the first call and the warning is
    // logged at most once.
    static const std::string folder = [] {
        std::string found = Program::folderOfExecutable("/proc/self/exe");
        if (found.empty()) {
            qCWarning(zerlaLog) << "The program's folder cannot be found: playing on the defaults, saving nothing";
        }
        return found;
    }();
    return folder;
}

bool isRegular(const struct stat& info, const std::string& path) {
    if (S_ISREG(info.st_mode)) return true;
    qCWarning(zerlaLog) << "Not read:" << QByteArray::fromStdString(path) << "is not a regular file";
    return false;
}

}  // namespace

std::string Program::folder() {
    if (!folderOverride().empty()) return folderOverride();
    return executableFolder();
}

void Program::setFolder(const std::string& folder) { folderOverride() = folder; }

std::string Program::file(const std::string& name) {
    const std::string base = folder();
    return base.empty() ? std::string() : base + "/" + name;
}

std::string Program::folderOfExecutable(const std::filesystem::path& link) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink(link, error);
    // An unreadable link or a relative target gives an empty string, which file() turns into an
    // empty path.
    if (error || !executable.is_absolute()) return {};
    return executable.parent_path().string();
}

void Program::end() {
    if (endHandler()) endHandler()();
    // _Exit does no stdio flushing of its own, so without this line any buffered output would be
    // lost.
    std::fflush(nullptr);
    std::_Exit(0);
}

void Program::setEndHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

std::vector<std::string> Program::listFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (folder.empty()) return names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        std::error_code status;
        // is_regular_file follows links; an error on one entry goes to its own code and skips only
        // that entry.
        if (name.starts_with('.') || !entry->is_regular_file(status)) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Program::readTextFile(const std::string& path, std::string& content) {
    struct stat info {};
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device can do anything.
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !isRegular(info, path)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    // Looked at again once open, in case something else took its place in between.
    const bool regular = ::fstat(fd, &info) == 0 && isRegular(info, path);
    // At most 64 KiB is read, so a longer file yields only its first 64 KiB; a target that is not
    // regular allocates nothing.
    std::string read(regular ? kLargestTextFile : 0, '\0');
    size_t size = 0;
    while (size < read.size()) {
        const ssize_t count = ::read(fd, read.data() + size, read.size() - size);
        // An interrupted read is retried; end of file or any other error stops the loop and keeps
        // what was read so far.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        size += static_cast<size_t>(count);
    }
    ::close(fd);
    if (!regular) return false;
    read.resize(size);
    content = std::move(read);
    return true;
}

std::string Program::resourceText(const std::string& name) {
    QFile f(QString::fromStdString(name));
    // A missing resource and an empty one both give an empty string.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

bool Program::writeTextFile(const std::string& path, const std::string& content) {
    return FileWriter().replace(path, content);
}

}  // namespace platform
