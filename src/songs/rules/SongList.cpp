/*
 * Reads song captions off file names and stops early.
 */
#include "songs/rules/SongList.h"

namespace zerla {

std::vector<std::string> songCaptions(const std::vector<std::string>& fileNames) {
    std::vector<std::string> captions;
    for (const std::string& name : fileNames) {
        const std::size_t mid = name.find(".mid");
        // A name without ".mid" drops every later name, later songs included.
        if (mid == std::string::npos || captions.size() == kMaxSongs) break;
        captions.push_back(name.substr(0, mid));
    }
    return captions;
}

}  // namespace zerla
