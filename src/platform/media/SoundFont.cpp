/*
 * Picks the soundfont that voices the songs: the named file if it is a regular file, otherwise the
 * smallest regular .sf2 or .sf3 file found directly in the given folders, skipping names that
 * begin with "default-GM". The result is empty when nothing qualifies. Filesystem errors go to an
 * error_code, so a folder that is missing or unreadable gives no entries.
 */
#include "platform/media/SoundFont.h"

#include <cstdint>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

std::string soundFontPath() {
    return chooseSoundFont("/usr/share/sounds/sf2/TimGM6mb.sf2",
                           {"/usr/share/sounds/sf2", "/usr/share/sounds/sf3", "/usr/share/soundfonts"});
}

std::string chooseSoundFont(const std::string& named, const std::vector<std::string>& folders) {
    std::error_code error;
    if (fs::is_regular_file(named, error)) return named;
    std::string smallest;
    // Starts at the largest value so that the first qualifying file always wins.
    std::uintmax_t smallestSize = UINTMAX_MAX;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const fs::path& path = entry.path();
            const std::string extension = path.extension().string();
            if (extension != ".sf2" && extension != ".sf3") continue;
            if (path.filename().string().starts_with("default-GM")) continue;
            if (!entry.is_regular_file(error)) continue;
            const std::uintmax_t size = entry.file_size(error);
            // A tie keeps the earlier file: two 6 MB fonts in the sf2 and soundfonts folders leave
            // the one in sf2.
            if (error || size >= smallestSize) continue;
            smallest = path.string();
            smallestSize = size;
        }
    }
    return smallest;
}

}  // namespace platform
