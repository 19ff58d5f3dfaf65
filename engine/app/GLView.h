#pragma once

#include <memory>
#include <string>

#include "engine/app/GLContextAttrs.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/director/Director.h"

namespace engine {

class RenderDevice;
class Renderer;

// The platform view: the window (or the offscreen surface when headless) and its renderer.
class GLView : public Ref {
public:
    // Creates the view the application's options ask for; null (with a log line) when no video is possible.
    [[nodiscard]] static GLView* create(const std::string& title);
    bool init(const std::string& title);
    // How views are made from now on: headless or windowed, and the screen size in pixels.
    static void setViewOptions(bool headless, const Size& screenPixels);
    // Asked for before the view is made; applied to the GL context when the renderer is GL.
    static void setGLContextAttrs(const GLContextAttrs& attributes);
    [[nodiscard]] static const GLContextAttrs& getGLContextAttrs();
    ~GLView() override;

    // Forwards the design resolution to the director, which derives the design size from the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getFrameSize() const;
    [[nodiscard]] bool isHeadless() const { return headless_; }
    [[nodiscard]] Renderer& getRenderer() const { return *renderer_; }
    [[nodiscard]] RenderDevice& getDevice() const { return *device_; }
    void present();
    // Fullscreen at the desktop's own resolution, letterboxed like any resize; false when the platform
    // refused (the window stays as it was).
    bool setFullscreen(bool fullscreen);
    [[nodiscard]] bool isFullscreen() const;
    // The picture at `path` as the window's icon (task bar, window list); false (logged) when it cannot.
    bool setIcon(const std::string& path);
    // Draws the current scene and writes the frame as PNG.
    bool saveScreenshot(const std::string& path);

private:
    GLView();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<Renderer> renderer_;
    Size frameSize_;
    bool headless_ = false;
};

}  // namespace engine
