#pragma once

#include <functional>

class frmzerla;

namespace zerla {

// The program from its start to its end: what comes before the application, the application, then the two windows,
// the table first. `beforeShowing` is given the table just before it shows (the launch benchmark watches its first
// paint). Returns the program's exit code.
int run(int argc, char* argv[], const std::function<void(frmzerla&)>& beforeShowing = {});

}  // namespace zerla
