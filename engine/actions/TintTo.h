#pragma once

#include "engine/actions/TintBy.h"

namespace engine {

// Brings the target's colour to a given colour over the duration.
class TintTo : public TintBy {
public:
    // A tint to `color` over `seconds`, autoreleased.
    [[nodiscard]] static TintTo* create(float seconds, const Color3B& color);
    // The same with the channels given one by one.
    [[nodiscard]] static TintTo* create(float seconds, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float seconds, const Color3B& color);

    [[nodiscard]] TintTo* clone() const override;
    // Has no undo of its own: a clone.
    [[nodiscard]] TintTo* reverse() const override { return clone(); }

protected:
    [[nodiscard]] Channels endFrom(const Channels& start) const override;

private:
    Color3B goal_;
};

}  // namespace engine
