#include "engine/render/BackBufferAge.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GlFunction.h"

namespace engine {
namespace {

// From the GLX headers, which this build does not include.
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxBackBufferAge = 0x20F4;
constexpr std::string_view kBufferAgeExtension = "GLX_EXT_buffer_age";

// Near black, so the probe's two presents show nothing at the start or on a resized window; exact in a
// 16-bit window too, so a probe never fails on rounding.
constexpr SDL_Color kFirstProbeColor{8, 4, 0, SDL_ALPHA_OPAQUE};
constexpr SDL_Color kSecondProbeColor{0, 4, 8, SDL_ALPHA_OPAQUE};
constexpr Uint32 kRgbBits = 0x00FFFFFF;

Uint32 rgbOf(const SDL_Color& color) {
    return static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 | color.b;
}

// A whole name in GLX's space-separated list, not a prefix of a longer one.
bool listsExtension(const char* list, std::string_view name) {
    std::string_view rest = list ? list : "";
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

void clearAndPresent(SDL_Renderer* renderer, const SDL_Color& color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

}  // namespace

bool BackBufferAge::holdsLastFrame() {
    if (way_ == Way::Unknown)
        way_ = findWay();
    if (way_ == Way::DriverAge) {
        const Age age = askDriver();
        logAnswer(age);
        return isLastFrame(age);
    }
    const PixelRect output = outputPixels();
    if (output == probedOutput_)
        return isLastFrame(probedAge_);
    probedAge_ = probe(output);
    probedOutput_ = output;
    logAnswer(probedAge_);
    // The back buffer holds the probe's colour now, not the last frame.
    return false;
}

BackBufferAge::Age BackBufferAge::ageFromProbe(bool readsSecond, bool readsFirst) {
    if (readsSecond)
        return 1u;
    if (readsFirst)
        return 2u;
    return std::nullopt;
}

BackBufferAge::Way BackBufferAge::findWay() {
    // Asking GLX about a drawable it did not make, or for an age it does not know, is an X error that
    // ends the program: the query is made only where GLX itself lists it for the current context.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && std::strcmp(video, "x11") == 0 && driverTellsAge()) {
        log("render: the GL driver tells the back buffer's age");
        return Way::DriverAge;
    }
    return Way::Probe;
}

bool BackBufferAge::driverTellsAge() {
    using CurrentContext = void* (*)();
    using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
    using QueryExtensions = const char* (*)(void* display, int screen);
    currentDisplay_ = glFunction<CurrentDisplay>("glXGetCurrentDisplay");
    currentDrawable_ = glFunction<CurrentDrawable>("glXGetCurrentDrawable");
    queryDrawable_ = glFunction<QueryDrawable>("glXQueryDrawable");
    const auto currentContext = glFunction<CurrentContext>("glXGetCurrentContext");
    const auto queryContext = glFunction<QueryContext>("glXQueryContext");
    const auto queryExtensions = glFunction<QueryExtensions>("glXQueryExtensionsString");
    if (!currentDisplay_ || !currentDrawable_ || !queryDrawable_ || !currentContext || !queryContext ||
        !queryExtensions) {
        return false;
    }
    void* display = currentDisplay_();
    void* context = currentContext();
    int screen = 0;
    return display && context && currentDrawable_() != 0 &&
           queryContext(display, context, kGlxScreen, &screen) == 0 &&
           listsExtension(queryExtensions(display, screen), kBufferAgeExtension);
}

BackBufferAge::Age BackBufferAge::askDriver() const {
    void* display = currentDisplay_();
    const unsigned long drawable = currentDrawable_();
    if (!display || drawable == 0)
        return std::nullopt;
    unsigned age = 0;
    queryDrawable_(display, drawable, kGlxBackBufferAge, &age);
    return age == 0 ? Age() : Age(age);
}

BackBufferAge::Age BackBufferAge::probe(const PixelRect& output) {
    if (output.isEmpty())
        return std::nullopt;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_SetRenderTarget(renderer_, nullptr);
    clearAndPresent(renderer_, kFirstProbeColor);
    clearAndPresent(renderer_, kSecondProbeColor);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    std::vector<Uint32> pixels(static_cast<std::size_t>(output.area()));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_XRGB8888, pixels.data(),
                             output.w * static_cast<int>(sizeof(Uint32))) != 0) {
        log("render: the back buffer cannot be read back (%s)", SDL_GetError());
        return std::nullopt;
    }
    const auto everywhere = [&pixels](const SDL_Color& color) {
        return std::all_of(pixels.begin(), pixels.end(),
                           [rgb = rgbOf(color)](Uint32 pixel) { return (pixel & kRgbBits) == rgb; });
    };
    return ageFromProbe(everywhere(kSecondProbeColor), everywhere(kFirstProbeColor));
}

PixelRect BackBufferAge::outputPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return PixelRect{0, 0, width, height};
}

void BackBufferAge::logAnswer(const Age& age) {
    const bool holds = isLastFrame(age);
    if (loggedAnswer_ == holds)
        return;
    loggedAnswer_ = holds;
    if (holds) {
        log("render: the back buffer keeps the last frame: changed frames are drawn on it in part");
    } else {
        log("render: the back buffer's contents are %s: changed frames are drawn in part into a kept frame",
            age ? "older than the last frame" : "unknown");
    }
}

}  // namespace engine
