#include "Timbre.h"

namespace assetgen {

Timbre Timbre::musicBox() {
    Timbre timbre;
    timbre.attackSeconds = 0.004;
    timbre.ringSeconds = 0.9;
    timbre.releaseSeconds = 0.25;
    // The slightly stretched fourth partial gives the metallic shimmer of a comb tine.
    timbre.partials = {{1.0, 1.0, 1.0}, {2.0, 0.3, 1.8}, {3.0, 0.1, 2.6}, {4.2, 0.05, 4.0}};
    return timbre;
}

Timbre Timbre::harp() {
    Timbre timbre;
    timbre.attackSeconds = 0.006;
    timbre.ringSeconds = 0.7;
    timbre.releaseSeconds = 0.35;
    timbre.partials = {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.7}, {3.0, 0.12, 2.5}};
    return timbre;
}

Timbre Timbre::ocarina() {
    Timbre timbre;
    timbre.attackSeconds = 0.07;
    timbre.ringSeconds = 3.0;
    timbre.releaseSeconds = 0.25;
    timbre.partials = {{1.0, 1.0, 1.0}, {2.0, 0.1, 1.2}, {3.0, 0.04, 1.5}};
    return timbre;
}

Timbre Timbre::pad() {
    Timbre timbre;
    timbre.attackSeconds = 0.45;
    timbre.ringSeconds = 6.0;
    timbre.releaseSeconds = 0.6;
    // A hair off the octave, so the wash slowly breathes.
    timbre.partials = {{1.0, 1.0, 1.0}, {2.003, 0.2, 1.3}, {3.0, 0.05, 1.6}};
    return timbre;
}

Timbre Timbre::softBass() {
    Timbre timbre;
    timbre.attackSeconds = 0.03;
    timbre.ringSeconds = 1.4;
    timbre.releaseSeconds = 0.2;
    timbre.partials = {{1.0, 1.0, 1.0}, {2.0, 0.18, 1.5}};
    return timbre;
}

Timbre Timbre::bubblePop() {
    Timbre timbre;
    timbre.attackSeconds = 0.002;
    timbre.ringSeconds = 0.035;
    timbre.releaseSeconds = 0.02;
    timbre.endPitchRatio = 0.45;
    timbre.pitchGlideSeconds = 0.06;
    timbre.partials = {{1.0, 1.0, 1.0}, {2.0, 0.15, 2.0}};
    return timbre;
}

Timbre Timbre::glockenspiel() {
    Timbre timbre;
    timbre.attackSeconds = 0.002;
    timbre.ringSeconds = 0.5;
    timbre.releaseSeconds = 0.3;
    // A bar's overtones are not whole multiples: 2.76 and 5.40 give it its glassy ring.
    timbre.partials = {{1.0, 1.0, 1.0}, {2.76, 0.35, 2.2}, {5.40, 0.12, 3.5}};
    return timbre;
}

Timbre Timbre::softBoing() {
    Timbre timbre;
    timbre.attackSeconds = 0.01;
    timbre.ringSeconds = 0.22;
    timbre.releaseSeconds = 0.06;
    timbre.endPitchRatio = 0.78;
    timbre.pitchGlideSeconds = 0.2;
    timbre.partials = {{1.0, 1.0, 1.0}, {2.0, 0.25, 1.6}, {3.0, 0.08, 2.4}};
    return timbre;
}

}  // namespace assetgen
