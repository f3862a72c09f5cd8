#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The program as a whole: its folder, its files, and ending it at once.
class Program {
public:
    // The folder of the binary, where the game finds what it is given and keeps Config.vrl.
    static std::string folder();
    static void setFolder(const std::string& folder);  // tests run the game from a folder of their own

    // Ends the program at once, also from inside a wait: nothing further runs.
    [[noreturn]] static void end();
    // Tests that cannot afford to die replace the end (the handler must not return).
    static void setEndHandler(std::function<void()> handler);

    // The plain files of a folder (no folders, no hidden files), sorted by name; empty when it cannot be read.
    static std::vector<std::string> listFiles(const std::string& folder);
    // A small text file read whole; nothing when it cannot be read.
    static bool readTextFile(const std::string& path, std::string& content);
    // Written whole through a temporary file, so a failed write never leaves half a file; false on failure.
    static bool writeTextFile(const std::string& path, const std::string& content);
};

}  // namespace platform
