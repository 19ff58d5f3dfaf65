#include "services/LocalClock.h"

namespace {

std::optional<std::tm>& fixedTime() {
    static std::optional<std::tm> fixed;
    return fixed;
}

}  // namespace

std::tm LocalClock::now() {
    if (fixedTime())
        return *fixedTime();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void LocalClock::setFixed(std::optional<std::tm> fixed) {
    fixedTime() = fixed;
}

std::tm LocalClock::date(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    // Normalising fills in the weekday and day of the year like a real clock reading would.
    std::mktime(&local);
    return local;
}
