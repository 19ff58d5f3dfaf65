#pragma once

#include <vector>

namespace engine {
class TexturePreloader;
}

// What one loading tick brings into the caches, and where the indicator stands afterwards.
struct LoadingGroup {
    struct Sheet {
        const char* plist;
        const char* texture;
    };
    bool texturesKey = false;
    std::vector<Sheet> sheets;
    std::vector<const char*> textures;
    float percentAfter = 0.f;
    // Dress-up pictures (princesses, dolls): the picture modes let them go, the dress-up modes load them
    // again.
    bool dressUp = false;
};

// The loading screen's ticks in order; the tick after the last group finishes.
struct LoadingGroups {
    [[nodiscard]] static const std::vector<LoadingGroup>& all();
    // Queues every group's pictures on `preloader`, enciphered ones with the key the first group sets.
    static void preload(engine::TexturePreloader& preloader);
    // Performs one group: the texture key first, then the sheets, then the single textures (from a
    // texture preloader alive that holds them, through the texture cache).
    static void load(const LoadingGroup& group);
    // One sheet's frames and its texture.
    static void loadSheet(const LoadingGroup::Sheet& sheet);
    // Lets one sheet go at the end of the frame if no node shows its pictures then.
    static void releaseSheet(const LoadingGroup::Sheet& sheet);
    // Whether every frame of the sheet is in the frame cache.
    [[nodiscard]] static bool isLoaded(const LoadingGroup::Sheet& sheet);
    // The dress-up groups' sheets: queued on `preloader` (those not cached), loaded again where they were
    // let go, let go, and whether all are in the caches.
    static void preloadDressUp(engine::TexturePreloader& preloader);
    static void loadDressUp();
    static void releaseDressUp();
    [[nodiscard]] static bool isDressUpLoaded();
    // Every group at once, for screens entered without the loading screen (tests, `--start`).
    static void loadAll();
};
