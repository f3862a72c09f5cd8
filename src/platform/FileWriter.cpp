#include "platform/FileWriter.h"

#include <sys/stat.h>

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/Log.h"

namespace platform {
namespace {

// A temporary is named after its file, then this mark, which no person gives a copy, then mkstemp's six letters and
// digits: "Config.vrl.zerla-save-a1B2c3". Only names of this shape are ever cleared, so a player's own copies beside
// the file ("Config.vrl.Backup") are safe.
constexpr std::string_view kTemporaryMark = ".zerla-save-";
constexpr std::string_view kTemporaryRandom = "XXXXXX";
// Our writes are a few bytes; a larger file with a name like ours is somebody else's.
constexpr std::uintmax_t kLargestLeftover = 4096;

QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

void warnNotSaved(const std::string& path, const char* what, int error) {
    qCWarning(zerlaLog) << "Not saved:" << bytes(path) << what << std::strerror(error) << "- the old file is kept";
}

struct Target {
    std::string path;  // the file that the rename replaces
    mode_t mode;       // the permissions it keeps
    bool exists = true;
};

mode_t newFileMode() {
    // The mode a plain open() would give: 0666 less the umask, which can only be read by setting it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Where the write lands: the file itself, or the regular file a link leads to. None for anything that is not a
// regular file: replacing a device, a FIFO or a folder with a plain file would destroy it.
std::optional<Target> targetOf(const std::string& path) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno == ENOENT) return Target{path, newFileMode(), false};
        warnNotSaved(path, "cannot be looked at:", errno);
        return std::nullopt;
    }
    if (S_ISREG(entry.st_mode)) return Target{path, static_cast<mode_t>(entry.st_mode & 07777)};
    if (!S_ISLNK(entry.st_mode)) {
        qCWarning(zerlaLog) << "Not saved:" << bytes(path) << "is not a regular file and is left alone";
        return std::nullopt;
    }
    struct stat linked {};
    if (::stat(path.c_str(), &linked) != 0 || !S_ISREG(linked.st_mode)) {
        qCWarning(zerlaLog) << "Not saved:" << bytes(path) << "links to no regular file and is left alone";
        return std::nullopt;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        warnNotSaved(path, "link cannot be followed:", errno);
        return std::nullopt;
    }
    Target target{resolved, static_cast<mode_t>(linked.st_mode & 07777)};
    std::free(resolved);
    return target;
}

std::string folderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// As mkstemp draws them, whatever the locale.
bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isOurSuffix(std::string_view suffix) {
    return suffix.size() == kTemporaryRandom.size() && std::all_of(suffix.begin(), suffix.end(), isLetterOrDigit);
}

}  // namespace

bool FileWriter::replace(const std::string& path, std::string_view content) {
    if (path.empty()) return false;
    const std::optional<Target> target = targetOf(path);
    if (!target) return false;
    // The rename needs only the folder's permission: a file the player made read-only would be replaced all the same.
    if (target->exists && calls_.mayWrite(target->path) != 0) {
        warnNotSaved(path, "may not be written:", errno);
        return false;
    }

    std::string temporary = target->path + std::string(kTemporaryMark) + std::string(kTemporaryRandom);
    const int fd = calls_.makeTemporary(temporary);
    if (fd < 0) {
        warnNotSaved(path, "no temporary file beside it:", errno);
        return false;
    }
    ::fchmod(fd, target->mode);
    bool written = writeTemporary(fd, content);
    int error = errno;
    // A close can report what the writes did not (a full disk on some file systems).
    if (calls_.close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        warnNotSaved(path, "writing failed:", error);
        calls_.unlink(temporary);
        return false;
    }
    if (calls_.rename(temporary, target->path) != 0) {
        warnNotSaved(path, "the new file could not take its place:", errno);
        calls_.unlink(temporary);
        return false;
    }
    // The file is in place; only whether its new name survives a power cut is at stake now.
    const int folder = calls_.openFolder(folderOf(target->path));
    if (folder < 0 || calls_.fsync(folder) != 0) {
        qCWarning(zerlaLog) << "Saved" << bytes(path) << "but its folder could not be flushed:" << std::strerror(errno);
    }
    if (folder >= 0) calls_.close(folder);
    return true;
}

bool FileWriter::writeTemporary(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = calls_.write(fd, content.data(), content.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = ENOSPC;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(count));
    }
    return calls_.fsync(fd) == 0;
}

void FileWriter::clearLeftovers(const std::string& path) {
    if (path.empty()) return;
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(path), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || !isOurSuffix(std::string_view(name).substr(prefix.size()))) continue;
        std::error_code status;
        if (!entry->is_regular_file(status) || entry->is_symlink(status)) continue;
        if (entry->file_size(status) > kLargestLeftover || status) continue;
        if (fs::remove(entry->path(), status)) {
            qCInfo(zerlaLog) << "Removed the leftover of an interrupted save:" << bytes(entry->path().string());
        }
    }
}

}  // namespace platform
