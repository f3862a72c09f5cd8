#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "platform/Program.h"
#include "support/WriteFile.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `program` with no arguments; what it printed, and whether it exited with 0.
std::pair<std::string, bool> run(const std::string& program) {
    int out[2];
    if (::pipe(out) != 0) return {"", false};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {printed, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// The folder comes from the executable's own path as the file system holds it, whatever the name's bytes are, and
// the program's files are read and written there.
TEST(ProgramFolder, IsTheExecutablesFolderWhateverItsName) {
    const char* names[] = {"plain", "caf\xe9 \xff\xfe", "with blanks and \xc3\xa8 UTF-8"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / name;
        ASSERT_TRUE(fs::create_directory(folder));
        const fs::path probe = folder / "probe";
        fs::copy_file(ZERLA_FOLDER_PROBE, probe);

        const auto [printed, saved] = run(probe.string());

        EXPECT_EQ(printed, folder.string());
        EXPECT_TRUE(saved);
        EXPECT_EQ(bytesOf(folder / "Config.vrl"), "saved");
    }
}

TEST(ProgramFolder, IsUnknownWhereTheExecutableCannotBeFound) {
    QTemporaryDir dir;
    const fs::path here(dir.path().toStdString());
    fs::create_symlink("/games/zerla/zerla", here / "absolute");
    fs::create_symlink("zerla", here / "relative");
    writeFile(dir.filePath("plain"), "not a link");
    struct Case {
        fs::path link;
        std::string folder;
    };
    const Case cases[] = {
        {here / "absolute", "/games/zerla"},
        {here / "relative", ""},
        {here / "plain", ""},
        {here / "missing", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Program::folderOfExecutable(c.link), c.folder) << c.link;
    }
}

// Where the folder is unknown, a file's place is empty, and nothing is read from it or written to it.
TEST(ProgramFolder, AnEmptyPlaceIsNeitherReadNorWritten) {
    std::string content = "untouched";
    EXPECT_FALSE(platform::Program::readTextFile("", content));
    EXPECT_EQ(content, "untouched");
    EXPECT_FALSE(platform::Program::writeTextFile("", "x"));
    EXPECT_TRUE(platform::Program::listFiles("").empty());
}

// Reads Config.vrl at `path` on another thread; none when the read has not returned within a few seconds. A read
// stuck opening a FIFO is then set free by opening its other end, so the test ends either way.
std::optional<std::pair<bool, std::string>> readInTime(const std::string& path) {
    auto reading = std::async(std::launch::async, [path] {
        std::string content;
        const bool read = platform::Program::readTextFile(path, content);
        return std::pair(read, content);
    });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return reading.get();
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    reading.wait();
    return std::nullopt;
}

// Only a regular file, or a link to one, is read; a FIFO, a device or a folder reads as missing, at once.
TEST(ProgramFiles, ReadOnlyRegularFilesAndNeverWait) {
    QTemporaryDir dir;
    const std::string here = dir.path().toStdString();
    writeFile(dir.filePath("file"), " 1 \r\n");
    ASSERT_EQ(::mkfifo((here + "/fifo").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("file", (here + "/link to file").c_str()), 0);
    ASSERT_EQ(::symlink("fifo", (here + "/link to fifo").c_str()), 0);
    struct Case {
        std::string path;
        bool read;
    };
    const Case cases[] = {
        {here + "/file", true},          {here + "/link to file", true}, {here + "/fifo", false},
        {here + "/link to fifo", false}, {"/dev/zero", false},           {here, false},
        {here + "/missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = readInTime(c.path);
        ASSERT_TRUE(result.has_value()) << "the read waited";
        EXPECT_EQ(result->first, c.read);
        if (c.read) {
            EXPECT_EQ(result->second, " 1 \r\n");
        }
    }
}

}  // namespace
