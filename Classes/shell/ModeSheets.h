#pragma once

namespace engine {
class TexturePreloader;
}

// The sprite sheets a mode needs before its scene is built, added to the frame cache.
class ModeSheets {
public:
    // Queues the easy and normal pieces' pictures on `preloader`.
    static void preloadEasy(engine::TexturePreloader& preloader);
    // The easy and normal pieces ("sheets A").
    static void loadEasy();
    // Lets the pieces' sheets go at the end of the frame where no node shows them.
    static void releaseEasy();
    [[nodiscard]] static bool isEasyLoaded();
};
