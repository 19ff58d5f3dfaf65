#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to solid (255) over the duration, from whatever opacity it has at the start.
class FadeIn : public FadeTo {
public:
    // A fade in over `seconds`, autoreleased.
    [[nodiscard]] static FadeIn* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 255); }

    [[nodiscard]] FadeIn* clone() const override;
    // A fade out of the same length.
    [[nodiscard]] FadeTo* reverse() const override;
};

}  // namespace engine
