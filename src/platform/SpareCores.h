#pragma once

namespace platform {

// The processor's cores beyond the window thread's and one left to the system and the display server: how many
// threads of the program's own may work beside the window thread without taking its core. 0 on two cores or fewer.
int spareCores();

}  // namespace platform
