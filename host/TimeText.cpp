/*
 * Reads the system clock and formats it through one shared helper, once in UTC and once in the
 * local time zone.
 */
#include "host/TimeText.h"

#include <ctime>

namespace {

std::string formatted(const std::tm& time, const char* format) {
    // The longest format used gives 20 characters plus the terminator. strftime returns 0 for text
    // that does not fit, which would give an empty string.
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, format, &time);
    return std::string(text, length);
}

}  // namespace

std::string TimeText::utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return formatted(utc, "%Y-%m-%dT%H:%M:%SZ");
}

std::string TimeText::localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return formatted(local, "%Y%m%d-%H%M%S");
}
