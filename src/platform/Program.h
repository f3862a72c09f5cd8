#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The program as a whole: its folder, its files, and ending it at once.
class Program {
public:
    // The folder of the binary, where the game finds what it is given and keeps Config.vrl, as the bytes the file
    // system holds (any name, UTF-8 or not). Empty when it cannot be found: the game then runs on its defaults.
    static std::string folder();
    static void setFolder(const std::string& folder);  // tests run the game from a folder of their own
    // `name` in the program's folder; empty when the folder is unknown, and every file routine here refuses an
    // empty path, so nothing is ever read from or written to a folder that is not the program's.
    static std::string file(const std::string& name);
    // The folder of the executable that `link` names (the kernel's /proc/self/exe); empty when it cannot be read.
    static std::string folderOfExecutable(const std::filesystem::path& link);

    // Ends the program at once, also from inside a wait: nothing further runs.
    [[noreturn]] static void end();
    // Tests that cannot afford to die replace the end (the handler must not return).
    static void setEndHandler(std::function<void()> handler);

    // The regular files of a folder, or links to them (no folders, no hidden files), sorted by name; empty when it
    // cannot be read.
    static std::vector<std::string> listFiles(const std::string& folder);
    // A small regular file (or a link to one) read whole. Anything else, a FIFO or a device, reads as missing and
    // is never opened in a way that could wait for a writer.
    static bool readTextFile(const std::string& path, std::string& content);
    // A text built into the program (a ":/" resource).
    static std::string resourceText(const std::string& name);
    // Written whole through a temporary file, so a failed write never leaves half a file (see FileWriter); false,
    // with a warning in the log, when the file was not replaced.
    static bool writeTextFile(const std::string& path, const std::string& content);
};

}  // namespace platform
