#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Blinks the target a number of times over the duration: each blink is hidden for its first half and
// shown for its second. At the end (and when stopped) the target's visibility is what it was at the start.
class Blink : public ActionInterval {
public:
    // `blinks` blinks over `seconds`, autoreleased.
    [[nodiscard]] static Blink* create(float seconds, unsigned blinks);
    bool init(float seconds, unsigned blinks);

    [[nodiscard]] Blink* clone() const override;
    // Blinking looks the same backwards: a clone.
    [[nodiscard]] Blink* reverse() const override { return clone(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    unsigned blinks_ = 1;
    bool originallyVisible_ = true;
};

}  // namespace engine
