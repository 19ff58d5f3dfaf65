#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Shifts the target's colour by signed amounts per channel over the duration (each channel stays
// within 0..255).
class TintBy : public ActionInterval {
public:
    // A tint by (`deltaRed`, `deltaGreen`, `deltaBlue`) over `seconds`, autoreleased.
    [[nodiscard]] static TintBy* create(float seconds, int16_t deltaRed, int16_t deltaGreen,
                                        int16_t deltaBlue);
    bool init(float seconds, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    [[nodiscard]] TintBy* clone() const override;
    // The tint by the negated amounts.
    [[nodiscard]] TintBy* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Channels as floats, so the blend and an overshooting ease need no casts on the way.
    struct Channels {
        float red = 255.f;
        float green = 255.f;
        float blue = 255.f;
    };
    // The colour at the end when the action starts from `start`.
    [[nodiscard]] virtual Channels endFrom(const Channels& start) const;

private:
    int16_t deltaRed_ = 0;
    int16_t deltaGreen_ = 0;
    int16_t deltaBlue_ = 0;
    Channels start_;
    Channels end_;
};

}  // namespace engine
