#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class TexturePreloader;
}  // namespace engine

// The four games the selection screen leads to.
enum class GameMode { Easy, Normal, Hard, Hardest };

// How a mode is entered, shared by the in-game loading and the direct start modes: the sheets it needs,
// its scene, and its music.
class ModeLauncher {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    [[nodiscard]] static const std::vector<GameMode>& all();
    // "easy", "normal", "hard", "hardest".
    [[nodiscard]] static const char* name(GameMode mode);
    [[nodiscard]] static const std::string& music(GameMode mode);
    // The mode's scene maker.
    [[nodiscard]] static SceneFactory sceneMaker(GameMode mode);
    // Whether loadSheets would add anything for the mode.
    [[nodiscard]] static bool hasSheetsToLoad(GameMode mode);
    // Queues the pictures of the sheets loadSheets adds on `preloader`.
    static void preloadSheets(GameMode mode, engine::TexturePreloader& preloader);
    // Lets the other kind of sheets go at the end of the frame where no node shows them.
    static void releaseOtherSheets(GameMode mode);
    // Adds the sprite sheets the mode needs before its scene is built (the pieces for easy and normal; the
    // princesses and dolls of the loading screen for hard and hardest, where a picture mode let them go),
    // their pictures from a texture preloader alive that holds them; releases the other kind first.
    static void loadSheets(GameMode mode);
    // Replaces the running scene with a new one of the mode through white, then starts the mode's music
    // if music has played before in this run.
    static void enter(GameMode mode);
    // The mode's music looped, with music on; only once music has played in this run (the home screen
    // may have started none).
    static void startModeMusic(GameMode mode);
    // The mode's music looped, with music on, whatever played before (a start straight into a mode).
    static void playModeMusic(GameMode mode);
};
