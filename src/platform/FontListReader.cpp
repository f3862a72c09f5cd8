/*
 * Starts a thread at construction that runs FcInit; finish joins it.
 */
#include "platform/FontListReader.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontListReader::FontListReader() : reader_([] { FcInit(); }) {}

void FontListReader::finish() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace platform
