#pragma once

#include <string>
#include <vector>

namespace platform {

// The General MIDI soundfont that voices the songs: the small one the setup installs, by its path. Where it is
// missing, the smallest other font of the system's soundfont folders; never the system-wide "default-GM" choice,
// which names whatever large font was installed last. Empty when there is none.
std::string soundFontPath();

// The choice itself, for any named font and folders.
std::string chooseSoundFont(const std::string& named, const std::vector<std::string>& folders);

}  // namespace platform
