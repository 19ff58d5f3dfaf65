#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Types.h"

namespace engine {

// Puts the target at a position (parent space).
class Place : public ActionInstant {
public:
    // Places at `position`, autoreleased.
    [[nodiscard]] static Place* create(const Vec2& position);
    bool init(const Vec2& position);

    [[nodiscard]] Place* clone() const override;
    void update(float t) override;

private:
    Vec2 position_;
};

}  // namespace engine
