#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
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
    // Shuffles in place with `twister`: position i swaps with i + j, j = below(twister, n - i), so a seed
    // gives the same order on every standard library.
    template <class T>
    static void shuffle(std::vector<T>& items, std::mt19937& twister);
    // Uniform in [0, bound) (0 when bound is 0) from the twister's raw 32-bit words, by Lemire's
    // multiply-and-reject: the high half of word × bound, drawing again while the low half falls below
    // 2^32 mod bound. The standard's own distributions may draw differently on each library.
    [[nodiscard]] static uint32_t below(std::mt19937& twister, uint32_t bound);

private:
    static unsigned newSeed();
};

template <class T>
void ShuffleBag::shuffle(std::vector<T>& items) {
    std::mt19937 twister(newSeed());
    shuffle(items, twister);
}

template <class T>
void ShuffleBag::shuffle(std::vector<T>& items, std::mt19937& twister) {
    const std::size_t count = items.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // Bags hold a few hundred entries at most, far below 2^32.
        const std::size_t j = below(twister, static_cast<uint32_t>(count - i));
        if (j != 0)
            std::swap(items[i], items[i + j]);
    }
}
