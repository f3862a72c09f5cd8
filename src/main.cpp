/*
 * Passes the command line to zerla::run, whose result is the exit code.
 */
#include "table/ProgramRun.h"

int main(int argc, char* argv[]) { return zerla::run(argc, argv); }
