#pragma once

#include <vector>

// The shuffled cycle the modes draw pictures and dolls from: every entry comes once before any repeats.
class ShuffleBag {
public:
    // Draws the next of `count` entries from `bag` at `index`: fills and shuffles an empty bag, takes the
    // entry at the index, and reshuffles and restarts once the index reaches `count`.
    static int drawNext(std::vector<int>& bag, int& index, int count);
    // Shuffles in place with a Mersenne twister seeded from the random device.
    template <class T>
    static void shuffle(std::vector<T>& items);

private:
    static unsigned newSeed();
};

#include <algorithm>
#include <random>

template <class T>
void ShuffleBag::shuffle(std::vector<T>& items) {
    std::mt19937 twister(newSeed());
    std::shuffle(items.begin(), items.end(), twister);
}
