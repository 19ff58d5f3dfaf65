#pragma once

#include <string>

// The time now as text, for the desktop host's records and file names.
class TimeText {
public:
    // Now in UTC, as "2024-03-17T09:05:00Z".
    [[nodiscard]] static std::string utcNow();
    // Now in local time, as "20240317-100500": sorts by time and is safe in a file name.
    [[nodiscard]] static std::string localStamp();
};
