#pragma once

#include "host/ProgramOptions.h"

// The `princess` program: sets the engine up from the command line, runs the game, and shuts it down.
class GameProgram {
public:
    // Parses the command line and runs; the process's exit status.
    static int main(int argc, const char* const* argv);
    // Runs with parsed options.
    static int run(const ProgramOptions& options);

private:
    static bool boot(const ProgramOptions& options);
    static void configureFiles(const ProgramOptions& options);
    static void shutdown();
};
