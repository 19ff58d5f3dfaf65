#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {

// What an automation script can do to the running program. The application implements it.
class AutomationTarget {
public:
    // The longest span one `wait` or `drag` may ask for: a day of game time. Headless that is already
    // millions of steps; more is a typing slip, not a test.
    static constexpr float kLongestSpanSeconds = 24.f * 60.f * 60.f;

    virtual ~AutomationTarget() = default;

    // Lets `seconds` of game time pass (headless: fixed steps; in a window: real time), at most
    // kLongestSpanSeconds. `eachFrame` gets the fraction of the span done after every frame, from just
    // above 0 to 1.
    virtual void advance(float seconds, const std::function<void(float fraction)>& eachFrame) = 0;
    virtual void touchBegan(const Vec2& designPoint) = 0;
    virtual void touchMoved(const Vec2& designPoint) = 0;
    virtual void touchEnded(const Vec2& designPoint) = 0;
    virtual void keyBack() = 0;
    // Draws the current frame and writes it as PNG; false when it could not.
    virtual bool screenshot(const std::string& path) = 0;
    // Stops the program after the script.
    virtual void quit() = 0;
    // True when the program is ending by itself (the game closed).
    [[nodiscard]] virtual bool isEnding() const = 0;
};

}  // namespace engine
