#pragma once

#include <vector>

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
};

// The loading screen's ticks in order; the tick after the last group finishes.
struct LoadingGroups {
    [[nodiscard]] static const std::vector<LoadingGroup>& all();
    // Performs one group: the texture key first, then the sheets, then the single textures.
    static void load(const LoadingGroup& group);
    // Every group at once, for screens entered without the loading screen (tests, `--start`).
    static void loadAll();
};
