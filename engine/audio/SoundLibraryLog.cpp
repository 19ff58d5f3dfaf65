#include "engine/audio/SoundLibraryLog.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// ALSA's handler type (alsa/error.h): the library is loaded at run time by SDL, so we reach it the
// same way rather than link it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);
constexpr const char* kAlsaLibrary = "libasound.so.2";

void alsaError(const char* file, int line, const char* function, int error, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    log("ALSA: %s:%d (%s): %s%s%s", file ? file : "?", line, function ? function : "?", message,
        error ? ": " : "", error ? std::to_string(error).c_str() : "");
}

void sdlLog(void* /*userData*/, int category, SDL_LogPriority priority, const char* message) {
    log("SDL (category %d, priority %d): %s", category, static_cast<int>(priority), message);
}

void routeAlsa() {
    // Kept loaded for good: ALSA calls the handler for as long as the process runs.
    void* alsa = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_GLOBAL);
    if (!alsa)
        return;
    auto setHandler = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(alsaError);
}

}  // namespace

void SoundLibraryLog::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SDL_LogSetOutputFunction(sdlLog, nullptr);
    routeAlsa();
}

}  // namespace engine
