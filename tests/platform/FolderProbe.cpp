// Prints the program's folder as the platform finds it, then saves a settings file there through the same routines
// the game uses. Copied by the tests into folders with awkward names.
#include <cstdio>

#include "platform/Program.h"

int main() {
    const std::string folder = platform::Program::folder();
    std::fwrite(folder.data(), 1, folder.size(), stdout);
    return platform::Program::writeTextFile(platform::Program::file("Config.vrl"), "saved") ? 0 : 1;
}
