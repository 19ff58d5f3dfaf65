#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to clear (0) over the duration, from whatever opacity it has at the start.
class FadeOut : public FadeTo {
public:
    // A fade out over `seconds`, autoreleased.
    [[nodiscard]] static FadeOut* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 0); }

    [[nodiscard]] FadeOut* clone() const override;
    // A fade in of the same length.
    [[nodiscard]] FadeTo* reverse() const override;
};

}  // namespace engine
