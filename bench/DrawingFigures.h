#pragma once

// The drawing figures, each timed to the screen: drawn, painted into the window and flushed to the X server, which
// has answered before the clock stops. Run under a real X server at the size to measure (bench/drawing.sh runs
// them under Xvfb with a window manager at 1920x1080 and 3840x2160).
//   zerla_bench drawing          the wipe and the first paint of 40 cards
//   zerla_bench hands            three whole hands: pixels painted, window-thread renders, peak memory
//   zerla_bench launch NANOS     from NANOS (the launch, CLOCK_REALTIME) to the first window drawn
// Returns the exit status, or -1 when the arguments name none of them.
int drawingFigures(int argc, char* argv[]);
