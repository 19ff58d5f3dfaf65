/*
 * Passes the command line to GameProgram and returns its result as the exit code.
 */
#include "host/GameProgram.h"

int main(int argc, char** argv) {
    return GameProgram::main(argc, argv);
}
