#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle in degrees (clockwise positive) over the duration.
class RotateBy : public ActionInterval {
public:
    // A turn by `degrees` over `seconds`, autoreleased.
    [[nodiscard]] static RotateBy* create(float seconds, float degrees);
    bool init(float seconds, float degrees);

    [[nodiscard]] RotateBy* clone() const override;
    // The turn by −degrees.
    [[nodiscard]] RotateBy* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    struct Range {
        float start = 0.f;
        float end = 0.f;
    };
    // The angles to turn between when the node's rotation is `current` at the start.
    [[nodiscard]] virtual Range rangeFrom(float current) const { return {current, current + degrees_}; }

private:
    float degrees_ = 0.f;
    Range range_;
};

}  // namespace engine
