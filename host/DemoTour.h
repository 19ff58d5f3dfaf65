#pragma once

#include <string>

// The headless tour of every screen there is, as an automation script that leaves a screenshot of each
// in a folder.
class DemoTour {
public:
    [[nodiscard]] static std::string script(const std::string& folder);
};
