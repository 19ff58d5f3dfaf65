#pragma once

namespace engine {

// The game's four hooks into the application's life.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    // Asked before the view exists.
    virtual void initGLContextAttrs() {}
    // Called once when the engine is ready; false aborts the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app left the foreground (window minimised or unfocused).
    virtual void applicationDidEnterBackground() = 0;
    // The app came back.
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
