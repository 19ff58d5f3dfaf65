#pragma once

#include <string>
#include <vector>

// The headless tour of every screen there is: runs of the program, each entering a screen (a start mode,
// empty for the normal start) and playing an automation script that leaves screenshots in a folder.
class DemoTour {
public:
    struct Segment {
        std::string startMode;
        std::string script;
    };

    [[nodiscard]] static std::vector<Segment> segments(const std::string& folder);
    // Every run starts from this seed unless the command line gives one, so the tour's taps land.
    static constexpr unsigned kSeed = 2024;
};
