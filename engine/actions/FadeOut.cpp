/*
 * Builds fades to clear and pairs them with fades to solid.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float seconds) {
    return createAutoreleased<FadeOut>(seconds);
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

// Heads for 255 whatever the opacity was before. FadeOut and FadeIn are siblings, so the shared
// base is returned.
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

}  // namespace engine
