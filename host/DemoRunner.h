#pragma once

#include "host/ProgramOptions.h"

// Plays the demo tour: each segment in a fresh run of this program (so every screen starts as a player
// would meet it), headless, with a settings store of its own that is thrown away afterwards.
class DemoRunner {
public:
    // The exit status of the first segment that failed, else 0.
    static int run(const ProgramOptions& options);

private:
    static int runSegment(const ProgramOptions& options, const std::string& startMode,
                          const std::string& scriptPath, const std::string& writableDir);
};
