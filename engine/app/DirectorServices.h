#pragma once

namespace engine {

// Lends the director's scheduler, clock and event dispatcher to the modules that sit below it and must not
// include it (the HTTP client, the silent sound backend, the asset update). Each is looked up at use, so a
// director made afresh is the one they reach. Call once at start-up, before the first frame.
class DirectorServices {
public:
    static void connect();
};

}  // namespace engine
