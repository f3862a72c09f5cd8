#pragma once

#include <cstddef>

namespace platform {

// Makes every page of the range present and writable for this process, changing no byte: what a first write to each
// page would do, some three times faster. On some virtual machines a page's first write faults for 10 to 20 µs; the
// kernel makes the whole range present in one call for a tenth of that, and the first write to each page then costs
// what is left, some 5 µs.
void makePagesPresent(void* from, std::size_t bytes);

}  // namespace platform
