#pragma once

namespace platform {

// The toolkit's accessibility bridge connects to the desktop's message bus while the first window is built. Where
// the environment names no bus and none can be found or started, the bus library still forks a process to try to
// start one, and the window thread waits for it: some 8 ms of the start. Called before the application is made,
// this names the bus as none in just that case, which spares the try and changes nothing else: there was no bus to
// reach. Where a bus is named, found (the session's socket) or can be started (dbus-launch), nothing changes.
void nameUnreachableMessageBus();

}  // namespace platform
