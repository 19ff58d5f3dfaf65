#include "shell/ModeSheets.h"

#include "engine/textures/SpriteFrameCache.h"

void ModeSheets::loadEasy() {
    static const char* const kSheets[][2] = {
        {"Loading/plistEasy/NoEnDoll0.plist", "Loading/plistEasy/NoEnDoll0.png"},
        {"Loading/plistEasy/NoEnDoll1.plist", "Loading/plistEasy/NoEnDoll1.png"},
        {"Loading/plistEasy/NoEnDoll2.plist", "Loading/plistEasy/NoEnDoll2.png"},
    };
    for (const auto& sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet[0], sheet[1]);
}
