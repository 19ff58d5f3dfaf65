#include "Timbre.h"

namespace assetgen {

Timbre Timbre::musicBox() {
    // The slightly stretched fourth partial gives the metallic shimmer of a comb tine.
    return {.attackSeconds = 0.004,
            .ringSeconds = 0.9,
            .releaseSeconds = 0.25,
            .partials = {{1.0, 1.0, 1.0}, {2.0, 0.3, 1.8}, {3.0, 0.1, 2.6}, {4.2, 0.05, 4.0}}};
}

Timbre Timbre::harp() {
    return {.attackSeconds = 0.006,
            .ringSeconds = 0.7,
            .releaseSeconds = 0.35,
            .partials = {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.7}, {3.0, 0.12, 2.5}}};
}

Timbre Timbre::ocarina() {
    return {.attackSeconds = 0.07,
            .ringSeconds = 3.0,
            .releaseSeconds = 0.25,
            .partials = {{1.0, 1.0, 1.0}, {2.0, 0.1, 1.2}, {3.0, 0.04, 1.5}}};
}

Timbre Timbre::pad() {
    // A hair off the octave, so the wash slowly breathes.
    return {.attackSeconds = 0.45,
            .ringSeconds = 6.0,
            .releaseSeconds = 0.6,
            .partials = {{1.0, 1.0, 1.0}, {2.003, 0.2, 1.3}, {3.0, 0.05, 1.6}}};
}

Timbre Timbre::softBass() {
    return {.attackSeconds = 0.03,
            .ringSeconds = 1.4,
            .releaseSeconds = 0.2,
            .partials = {{1.0, 1.0, 1.0}, {2.0, 0.18, 1.5}}};
}

Timbre Timbre::bubblePop() {
    return {.attackSeconds = 0.002,
            .ringSeconds = 0.035,
            .releaseSeconds = 0.02,
            .endPitchRatio = 0.45,
            .pitchGlideSeconds = 0.06,
            .partials = {{1.0, 1.0, 1.0}, {2.0, 0.15, 2.0}}};
}

Timbre Timbre::glockenspiel() {
    // A bar's overtones are not whole multiples: 2.76 and 5.40 give it its glassy ring.
    return {.attackSeconds = 0.002,
            .ringSeconds = 0.5,
            .releaseSeconds = 0.3,
            .partials = {{1.0, 1.0, 1.0}, {2.76, 0.35, 2.2}, {5.40, 0.12, 3.5}}};
}

Timbre Timbre::softBoing() {
    return {.attackSeconds = 0.01,
            .ringSeconds = 0.22,
            .releaseSeconds = 0.06,
            .endPitchRatio = 0.78,
            .pitchGlideSeconds = 0.2,
            .partials = {{1.0, 1.0, 1.0}, {2.0, 0.25, 1.6}, {3.0, 0.08, 2.4}}};
}

}  // namespace assetgen
