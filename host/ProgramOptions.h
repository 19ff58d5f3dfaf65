#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/app/AppOptions.h"

// Everything the command line of `princess` can say.
struct ProgramOptions {
    engine::AppOptions app;
    std::string writableDir;
    std::string resourcesDir;
    std::string settingsFile;
    std::optional<uint32_t> seed;
    std::string logFile;
    std::string hostLogFile;
    bool offline = false;
    std::string startMode;
    std::string demoDir;
    bool help = false;
};

// Parses argv; on a bad flag returns nothing and sets `error`.
class ProgramOptionsParser {
public:
    [[nodiscard]] static std::optional<ProgramOptions> parse(int argc, const char* const* argv,
                                                             std::string* error);
    [[nodiscard]] static std::string usage();
};
