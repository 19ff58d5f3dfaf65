#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Adds to the target's x and y skew angles (degrees) over the duration.
class SkewBy : public ActionInterval {
public:
    // A skew by (`degreesX`, `degreesY`) over `seconds`, autoreleased.
    [[nodiscard]] static SkewBy* create(float seconds, float degreesX, float degreesY);
    bool init(float seconds, float degreesX, float degreesY);

    [[nodiscard]] SkewBy* clone() const override;
    // The skew by the negated angles.
    [[nodiscard]] SkewBy* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    struct Skew {
        float x = 0.f;
        float y = 0.f;
    };
    // The skew at the end when the action starts from `start`.
    [[nodiscard]] virtual Skew endFrom(const Skew& start) const;

private:
    Skew delta_;
    Skew start_;
    Skew end_;
};

}  // namespace engine
