#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Multiplies the target's x and y scale by factors over the duration.
class ScaleBy : public ActionInterval {
public:
    // A scale by `factor` on both axes over `seconds`, autoreleased.
    [[nodiscard]] static ScaleBy* create(float seconds, float factor);
    // A scale by separate x and y factors, autoreleased.
    [[nodiscard]] static ScaleBy* create(float seconds, float factorX, float factorY);
    bool init(float seconds, float factorX, float factorY);

    [[nodiscard]] ScaleBy* clone() const override;
    // The scale by 1/factor; a factor of 0 cannot be undone and is logged, that axis then stays.
    [[nodiscard]] ScaleBy* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    struct Scale {
        float x = 1.f;
        float y = 1.f;
    };
    // The scale at the end when the action starts from `start`.
    [[nodiscard]] virtual Scale endFrom(const Scale& start) const;

private:
    Scale factor_;
    Scale start_;
    Scale end_;
};

}  // namespace engine
