#pragma once

#include <ctime>
#include <optional>

// The services' view of the local calendar: the device's local time, or a fixed date a test sets.
class LocalClock {
public:
    // The local date and time now (the fixed one while set).
    [[nodiscard]] static std::tm now();
    // From now on `now()` answers `fixed`; nullopt goes back to the device clock.
    static void setFixed(std::optional<std::tm> fixed);
    // A fixed local date at noon: year (e.g. 2019), month 1 to 12, day 1 to 31.
    [[nodiscard]] static std::tm date(int year, int month, int day);
};
