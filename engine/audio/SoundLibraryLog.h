#pragma once

namespace engine {

// Sends what the sound libraries print on their own (SDL's log, ALSA's error handler) into the debug
// log, so a machine without a sound device keeps a quiet terminal.
class SoundLibraryLog {
public:
    // Safe to call again; ALSA is only reached when its library is installed.
    static void install();
};

}  // namespace engine
