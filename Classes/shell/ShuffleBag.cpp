/*
 * Deals shuffled numbers from a bag and index that the caller keeps between draws.
 */
#include "shell/ShuffleBag.h"

#include <numeric>

#include "engine/base/Random.h"

uint32_t ShuffleBag::below(std::mt19937& twister, uint32_t bound) {
    if (bound == 0)
        return 0;
    const auto scaled = [&] { return uint64_t{static_cast<uint32_t>(twister())} * bound; };
    uint64_t product = scaled();
    // The threshold is a remainder of bound, so a low half of at least bound passes without the
    // slow modulo.
    if (static_cast<uint32_t>(product) < bound) {
        // 2^32 mod bound: the words whose low half falls below it would favour some results.
        const uint32_t threshold = (0u - bound) % bound;
        // For bound 6 the threshold is 4, so low halves 0 to 3 are redrawn.
        while (static_cast<uint32_t>(product) < threshold)
            product = scaled();
    }
    return static_cast<uint32_t>(product >> 32);
}

unsigned ShuffleBag::newSeed() {
    return engine::Random::deviceSeed();
}

int ShuffleBag::drawNext(std::vector<int>& bag, int& index, int count) {
    if (count <= 0) {
        return 0;
    }
    // A changed count also lands here, dropping the unfinished cycle.
    if (static_cast<int>(bag.size()) != count) {
        bag.resize(static_cast<std::size_t>(count));
        std::iota(bag.begin(), bag.end(), 0);
        shuffle(bag);
        index = 0;
    }
    if (index < 0 || index >= count) {
        index = 0;
    }
    const int drawn = bag[static_cast<std::size_t>(index)];
    ++index;
    // The new order may start with the entry just drawn, so repeats can meet across cycles.
    if (index >= count) {
        shuffle(bag);
        index = 0;
    }
    return drawn;
}
