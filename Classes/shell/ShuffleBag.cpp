#include "shell/ShuffleBag.h"

#include <numeric>

#include "engine/base/Random.h"

unsigned ShuffleBag::newSeed() {
    return engine::Random::deviceSeed();
}

int ShuffleBag::drawNext(std::vector<int>& bag, int& index, int count) {
    if (count <= 0) {
        return 0;
    }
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
    if (index >= count) {
        shuffle(bag);
        index = 0;
    }
    return drawn;
}
