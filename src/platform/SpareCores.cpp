/*
 * Hardware threads less two, never below 0, also when the count is unknown.
 */
#include "platform/SpareCores.h"

#include <algorithm>
#include <thread>

namespace platform {

int spareCores() { return std::max(static_cast<int>(std::thread::hardware_concurrency()) - 2, 0); }

}  // namespace platform
