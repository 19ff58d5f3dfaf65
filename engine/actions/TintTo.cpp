/*
 * Tints to a fixed colour by overriding endFrom, so the base's blend runs from the target's
 * current colour to the stored goal.
 */
#include "engine/actions/TintTo.h"

namespace engine {

TintTo* TintTo::create(float seconds, const Color3B& color) {
    return createAutoreleased<TintTo>(seconds, color);
}

TintTo* TintTo::create(float seconds, uint8_t red, uint8_t green, uint8_t blue) {
    return create(seconds, Color3B{red, green, blue});
}

bool TintTo::init(float seconds, const Color3B& color) {
    goal_ = color;
    // Zero deltas do no harm, as the endFrom override never reads them.
    return TintBy::init(seconds, 0, 0, 0);
}

TintTo* TintTo::clone() const {
    return create(getDuration(), goal_);
}

TintBy::Channels TintTo::endFrom(const Channels& /*start*/) const {
    return {static_cast<float>(goal_.r), static_cast<float>(goal_.g), static_cast<float>(goal_.b)};
}

}  // namespace engine
