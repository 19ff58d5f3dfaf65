/*
 * Raises stored counts by reading, adding and writing back; the limit is tested before the
 * addition because signed overflow is undefined in C++.
 */
#include "services/StoredCounter.h"

#include <limits>

#include "engine/platform/UserDefault.h"

int StoredCounter::next(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

int StoredCounter::increment(const std::string& key) {
    auto* store = engine::UserDefault::getInstance();
    const int count = next(store->getIntegerForKey(key, 0));
    store->setIntegerForKey(key, count);
    return count;
}
