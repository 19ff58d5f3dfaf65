/*
 * Builds fades to solid and pairs them with fades to clear.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float seconds) {
    return createAutoreleased<FadeIn>(seconds);
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

// Heads for 0, not for the earlier opacity: a fade in that began at 100 reverses to 0.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

}  // namespace engine
