#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    // Debug log lines on standard error too.
    bool verbose = false;
    // Unset: the build setting decides.
    std::optional<bool> houseAds;
    // Unset: the remembered choice decides.
    std::optional<bool> fullscreen;
    std::string startMode;
    std::string demoDir;
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad flag returns nothing and sets `error`.
class ProgramOptionsParser {
public:
    [[nodiscard]] static std::optional<ProgramOptions> parse(int argc, const char* const* argv,
                                                             std::string* error);
    // The help text: what the program (the game `title`) is, its flags and the start modes `modes`.
    [[nodiscard]] static std::string usage(const std::string& title, const std::vector<std::string>& modes);
};
