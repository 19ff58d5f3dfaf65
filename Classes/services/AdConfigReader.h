#pragma once

#include <map>
#include <string>

#include "services/AdEntry.h"

// Reads the declared ads out of the ad configuration text ("sdkbox_config.json": android → AdMob → ads).
class AdConfigReader {
public:
    // The ads by name. Every fault is one debug-log line; a fault in the structure ends the reading and
    // keeps what was read before it, a faulty ad is skipped. A name given twice keeps its later entry.
    [[nodiscard]] static std::map<std::string, AdEntry> read(const std::string& configText);
};
