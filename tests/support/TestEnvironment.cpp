#include <cstdlib>

namespace {

// What every test process needs from its environment, set before main, so that a case behaves the same whether
// CTest runs it, alone or with the others, or someone runs the executable by hand: Qt's offscreen platform with a
// screen large enough for the game, and SDL's dummy sound driver, which keeps time without a sound card. A value
// already in the environment wins (the X server tests ask for xcb, the disk recordings for SDL's disk driver).
struct TestEnvironment {
    TestEnvironment() {
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZERLA_OFFSCREEN_SCREEN, 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const TestEnvironment environment;

}  // namespace
