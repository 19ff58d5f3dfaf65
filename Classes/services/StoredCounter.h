#pragma once

#include <string>

// Counts kept in the settings store. The store is a file on the device and may hold any int; a count
// that has reached the largest int stays there instead of wrapping round to a negative number.
class StoredCounter {
public:
    // `count` + 1, or `count` itself when it is already the largest int.
    [[nodiscard]] static int next(int count);
    // Adds one to the int stored under `key` (0 when absent), stores it and returns it.
    static int increment(const std::string& key);
};
