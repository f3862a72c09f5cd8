#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileWriter.h"
#include "support/Warnings.h"
#include "support/WriteFile.h"

namespace {

const QByteArray kOld = " 2 \r\n 0 \r\n 45 \r\n";
const std::string kNew = " 3 \r\n 0 \r\n 45 \r\n";

// The system's calls, each of which a test can make fail the way a full or broken disk does; every call is recorded.
class FailingCalls : public platform::SystemCalls {
public:
    std::vector<std::string> log;
    // Called before each call with its name; a result other than nothing is returned in place of the call, with
    // errno set as the function leaves it.
    std::function<std::optional<ssize_t>(const std::string&)> failure = [](const std::string&) {
        return std::optional<ssize_t>();
    };

    int mayWrite(const std::string& path) override {
        return static_cast<int>(run("mayWrite", [&] { return SystemCalls::mayWrite(path); }));
    }
    int makeTemporary(std::string& pattern) override {
        return static_cast<int>(run("makeTemporary", [&] { return SystemCalls::makeTemporary(pattern); }));
    }
    ssize_t write(int fd, const char* data, size_t size) override {
        return run("write", [&] { return SystemCalls::write(fd, data, size); });
    }
    int fsync(int fd) override {
        return static_cast<int>(run(fd == folder_ ? "fsync folder" : "fsync", [&] { return SystemCalls::fsync(fd); }));
    }
    int close(int fd) override {
        const auto result = run(fd == folder_ ? "close folder" : "close", [&] { return SystemCalls::close(fd); });
        if (result != 0 && fd != folder_) SystemCalls::close(fd);  // a failed close still releases the descriptor
        return static_cast<int>(result);
    }
    int rename(const std::string& from, const std::string& to) override {
        return static_cast<int>(run("rename", [&] { return SystemCalls::rename(from, to); }));
    }
    int unlink(const std::string& path) override {
        return static_cast<int>(run("unlink", [&] { return SystemCalls::unlink(path); }));
    }
    int openFolder(const std::string& path) override {
        folder_ = static_cast<int>(run("openFolder", [&] { return SystemCalls::openFolder(path); }));
        return folder_;
    }

private:
    template <typename Call>
    ssize_t run(const std::string& name, Call call) {
        log.push_back(name);
        if (const std::optional<ssize_t> failed = failure(name)) return *failed;
        return call();
    }
    int folder_ = -1;
};

// A failure of the named call, the `nth` time it is made (1 = the first), with this errno and result.
std::function<std::optional<ssize_t>(const std::string&)> failOn(std::string name, int nth, int error,
                                                                 ssize_t result = -1) {
    return [name = std::move(name), nth, error, result, seen = 0](const std::string& call) mutable {
        if (call != name || ++seen != nth) return std::optional<ssize_t>();
        errno = error;
        return std::optional<ssize_t>(result);
    };
}

class FileWriterTest : public ::testing::Test {
protected:
    std::string path(const QString& name) const { return dir.filePath(name).toStdString(); }
    QByteArray read(const QString& name) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir;
    FailingCalls calls;
    Warnings warnings{"zerla"};
};

// Whatever step of a save fails, the old file stays byte for byte, no temporary file is left, and the log says why.
TEST_F(FileWriterTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    struct Case {
        const char* what;
        std::function<std::optional<ssize_t>(const std::string&)> failure;
    };
    const Case cases[] = {
        {"a file the player made read-only", failOn("mayWrite", 1, EACCES)},
        {"no room for the temporary file", failOn("makeTemporary", 1, ENOSPC)},
        {"a full disk at the first write", failOn("write", 1, ENOSPC)},
        {"a short write, then a full disk",
         [writes = 0](const std::string& call) mutable -> std::optional<ssize_t> {
             if (call != "write") return std::nullopt;
             if (++writes == 1) return 4;  // four bytes went; the rest finds no room
             errno = ENOSPC;
             return -1;
         }},
        {"a write that writes nothing", failOn("write", 1, 0, 0)},
        {"a flush that fails", failOn("fsync", 1, EIO)},
        {"a close that reports the quota", failOn("close", 1, EDQUOT)},
        {"a rename that fails", failOn("rename", 1, EIO)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir.filePath("Config.vrl"), kOld);
        calls.failure = c.failure;
        const size_t warned = warnings.texts().size();

        EXPECT_FALSE(platform::FileWriter(calls).replace(path("Config.vrl"), kNew));

        EXPECT_EQ(read("Config.vrl"), kOld);
        EXPECT_EQ(entries(), QStringList{"Config.vrl"});
        EXPECT_EQ(warnings.texts().size(), warned + 1);
    }
}

TEST_F(FileWriterTest, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt) {
    writeFile(dir.filePath("Config.vrl"), kOld);
    ASSERT_TRUE(platform::FileWriter(calls).replace(path("Config.vrl"), kNew));
    EXPECT_EQ(read("Config.vrl"), QByteArray::fromStdString(kNew));
    EXPECT_EQ(calls.log, (std::vector<std::string>{"mayWrite", "makeTemporary", "write", "fsync", "close", "rename",
                                                   "openFolder", "fsync folder", "close folder"}));
    EXPECT_TRUE(warnings.texts().empty());
}

// Once the rename is done the new file is in place: a folder that cannot be flushed is worth a warning only.
TEST_F(FileWriterTest, AFolderThatCannotBeFlushedKeepsTheNewFile) {
    writeFile(dir.filePath("Config.vrl"), kOld);
    calls.failure = failOn("fsync folder", 1, EIO);
    EXPECT_TRUE(platform::FileWriter(calls).replace(path("Config.vrl"), kNew));
    EXPECT_EQ(read("Config.vrl"), QByteArray::fromStdString(kNew));
    EXPECT_EQ(warnings.texts().size(), 1u);
}

TEST_F(FileWriterTest, KeepsThePermissionsOfTheFileItReplaces) {
    writeFile(dir.filePath("Config.vrl"), kOld);
    ASSERT_EQ(::chmod(path("Config.vrl").c_str(), 0640), 0);
    ASSERT_TRUE(platform::FileWriter(calls).replace(path("Config.vrl"), kNew));
    struct stat info {};
    ASSERT_EQ(::stat(path("Config.vrl").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A link to a regular file is written through, the link kept and its target replaced in its own folder.
TEST_F(FileWriterTest, WritesThroughALinkToARegularFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    writeFile(dir.filePath("elsewhere/settings"), kOld);
    ASSERT_EQ(::symlink("elsewhere/settings", path("Config.vrl").c_str()), 0);

    ASSERT_TRUE(platform::FileWriter(calls).replace(path("Config.vrl"), kNew));

    EXPECT_EQ(QFile::symLinkTarget(dir.filePath("Config.vrl")), dir.filePath("elsewhere/settings"));
    EXPECT_EQ(read("elsewhere/settings"), QByteArray::fromStdString(kNew));
    EXPECT_EQ(entries(), (QStringList{"Config.vrl", "elsewhere"}));
    EXPECT_EQ(QDir(dir.filePath("elsewhere")).entryList(QDir::Files | QDir::Hidden), QStringList{"settings"});
    EXPECT_TRUE(warnings.texts().empty());
}

// Anything that is not a regular file, or a link to one, is left as it is: replacing a FIFO or a device (or what a
// link leads to) with a plain file would destroy it. The choice is not saved, and the log says so.
TEST_F(FileWriterTest, LeavesAloneWhatIsNoRegularFile) {
    struct Case {
        const char* what;
        std::function<void(const QTemporaryDir&)> make;
    };
    const auto fifo = [](const QTemporaryDir& d, const char* name) {
        ASSERT_EQ(::mkfifo(d.filePath(name).toStdString().c_str(), 0644), 0);
    };
    const auto link = [](const QTemporaryDir& d, const char* target) {
        ASSERT_EQ(::symlink(target, d.filePath("Config.vrl").toStdString().c_str()), 0);
    };
    const Case cases[] = {
        {"a FIFO", [&](const QTemporaryDir& d) { fifo(d, "Config.vrl"); }},
        {"a folder", [](const QTemporaryDir& d) { ASSERT_TRUE(QDir(d.path()).mkdir("Config.vrl")); }},
        {"a link to a FIFO",
         [&](const QTemporaryDir& d) {
             fifo(d, "pipe");
             link(d, "pipe");
         }},
        {"a link to a folder",
         [&](const QTemporaryDir& d) {
             ASSERT_TRUE(QDir(d.path()).mkdir("sub"));
             link(d, "sub");
         }},
        {"a dangling link", [&](const QTemporaryDir& d) { link(d, "gone"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir d;
        c.make(d);
        const QStringList before = QDir(d.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        struct stat entry {};
        ASSERT_EQ(::lstat(d.filePath("Config.vrl").toStdString().c_str(), &entry), 0);
        const QString target = QFile::symLinkTarget(d.filePath("Config.vrl"));
        const size_t warned = warnings.texts().size();

        EXPECT_FALSE(platform::FileWriter(calls).replace(d.filePath("Config.vrl").toStdString(), kNew));

        struct stat after {};
        ASSERT_EQ(::lstat(d.filePath("Config.vrl").toStdString().c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, entry.st_mode);
        EXPECT_EQ(after.st_ino, entry.st_ino);
        EXPECT_EQ(QFile::symLinkTarget(d.filePath("Config.vrl")), target);
        EXPECT_EQ(QDir(d.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(warnings.texts().size(), warned + 1);
    }
}

}  // namespace
