#pragma once

#include <string>
#include <vector>

// What both windows look like from the desktop: the same caption and the same icon.
namespace look {

inline const char* const kCaption = "Ventarol - Zerla";

inline std::vector<std::string> windowIcon() {
    std::vector<std::string> files;
    for (int size : {16, 32, 48, 64, 128, 256}) files.push_back(":/icons/zerla-" + std::to_string(size) + ".png");
    return files;
}

}  // namespace look
