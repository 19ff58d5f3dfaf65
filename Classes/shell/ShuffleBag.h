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

#include <cstddef>
#include <random>
#include <utility>

// Written out rather than std::shuffle, whose order of draws the standard leaves open: position i swaps
// with i + j, j uniform in [0, n - 1 - i], so a seed gives the same order everywhere.
template <class T>
void ShuffleBag::shuffle(std::vector<T>& items) {
    std::mt19937 twister(newSeed());
    const std::size_t count = items.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::uniform_int_distribution<std::size_t> offset(0, count - 1 - i);
        const std::size_t j = offset(twister);
        if (j != 0)
            std::swap(items[i], items[i + j]);
    }
}
