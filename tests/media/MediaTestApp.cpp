/*
 * Applies the subclass's sound settings, then keeps one QCoreApplication for the run.
 */
#include "MediaTestApp.h"

void MediaTestApp::SetUp() {
    prepareSound();
    // Static: QCoreApplication keeps argc and argv.
    static int argc = 1;
    static char name[] = "media_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QCoreApplication>(argc, argv);
}

void MediaTestApp::TearDown() { app_.reset(); }
