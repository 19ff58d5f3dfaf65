#pragma once

#include <optional>

#include "engine/render/DirtyRegion.h"

struct SDL_Renderer;

namespace engine {

// Whether the window's back buffer still holds the frame presented last, so that the next frame may be
// drawn on it only where it changed. A GL driver that tells (GLX_EXT_buffer_age) is asked before every
// frame and trusted only at age 1. One that does not tell is probed, as Mesa's software GLX path must be:
// it copies the back buffer out at a present and leaves it as it was, but does not say so. The probe
// runs whenever the drawable's size is new, since a new size means new buffers.
// Main thread, with the renderer's GL context current.
class BackBufferAge {
public:
    // For the window `renderer` draws on; learns which way to ask on the first question.
    explicit BackBufferAge(SDL_Renderer* renderer) : renderer_(renderer) {}

    // True when the back buffer holds exactly the frame presented last. A probe (two near-black clears,
    // each presented, and a read-back) may run first; the back buffer then holds the probe's colour and
    // the answer is false, so the frame drawn next must be drawn whole.
    [[nodiscard]] bool holdsLastFrame();

    // How old the back buffer's contents are, in presents: 1 the frame presented last, 2 the one before,
    // none when unknown (the driver's 0, or a probe that read neither of its colours).
    using Age = std::optional<unsigned>;
    // The age a probe shows: its second colour read back is the last present kept, its first a pair of
    // buffers taking turns, anything else a buffer whose contents are undefined.
    [[nodiscard]] static Age ageFromProbe(bool readsSecond, bool readsFirst);
    // Only a back buffer holding the very last frame may be drawn on in part.
    [[nodiscard]] static bool isLastFrame(const Age& age) { return age == 1u; }

private:
    enum class Way { Unknown, DriverAge, Probe };
    // GLX's own calls, found through SDL (our build links no GL library); an X display is a void* here.
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

    [[nodiscard]] Way findWay();
    [[nodiscard]] bool driverTellsAge();
    [[nodiscard]] Age askDriver() const;
    [[nodiscard]] Age probe(const PixelRect& output);
    [[nodiscard]] PixelRect outputPixels() const;
    // Logs when the answer changes (an answer flipping every frame would flood the log otherwise).
    void logAnswer(const Age& age);

    SDL_Renderer* renderer_ = nullptr;
    Way way_ = Way::Unknown;
    CurrentDisplay currentDisplay_ = nullptr;
    CurrentDrawable currentDrawable_ = nullptr;
    QueryDrawable queryDrawable_ = nullptr;
    // What the last probe found, and at which drawable size.
    PixelRect probedOutput_;
    Age probedAge_;
    std::optional<bool> loggedAnswer_;
};

}  // namespace engine
