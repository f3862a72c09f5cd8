#pragma once

#include <string>
#include <vector>

namespace zerla {

// The music menu counts its songs in bytes, so it holds at most 254.
inline constexpr int kMaxSongs = 254;

// The song captions of a music folder, given its plain file names in listing order: each name
// holding ".mid" (lower case) gives the part before its first ".mid"; the first name without it
// ends the list, as does the 254th song.
std::vector<std::string> songCaptions(const std::vector<std::string>& fileNames);

}  // namespace zerla
