#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/DelayTime.h"

namespace engine {

// The non-null entries of `actions`, in order; each null one is logged under `owner`.
[[nodiscard]] std::vector<FiniteTimeAction*> nonNullActions(const std::vector<FiniteTimeAction*>& actions,
                                                            const char* owner);
// The log line for a Pair built from nothing.
void logNoActions(const char* owner);

// The action for actions[begin, end): the action itself for one entry, else a balanced tree of Pairs.
// A balanced tree keeps time mappings shallow, so rounding stays small even for long chains.
template <class Pair>
[[nodiscard]] FiniteTimeAction* pairSubtree(const std::vector<FiniteTimeAction*>& actions, std::size_t begin,
                                            std::size_t end) {
    if (end - begin == 1)
        return actions[begin];
    const std::size_t middle = begin + (end - begin) / 2;
    return Pair::createWithTwoActions(pairSubtree<Pair>(actions, begin, middle),
                                      pairSubtree<Pair>(actions, middle, end));
}

// A Pair (Sequence, Spawn) over the non-null `actions`, autoreleased; a lone action is paired with a
// zero wait; no action at all is logged and gives null.
template <class Pair>
[[nodiscard]] Pair* createPairTree(const std::vector<FiniteTimeAction*>& actions, const char* owner) {
    const std::vector<FiniteTimeAction*> kept = nonNullActions(actions, owner);
    if (kept.empty()) {
        logNoActions(owner);
        return nullptr;
    }
    if (kept.size() == 1)
        return Pair::createWithTwoActions(kept[0], DelayTime::create(0.f));
    const std::size_t middle = kept.size() / 2;
    return Pair::createWithTwoActions(pairSubtree<Pair>(kept, 0, middle),
                                      pairSubtree<Pair>(kept, middle, kept.size()));
}

}  // namespace engine
