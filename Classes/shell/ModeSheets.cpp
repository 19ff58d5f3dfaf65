/*
 * Queues, loads, checks and releases three fixed sheets as one set, leaving the work on each
 * single sheet to LoadingGroups.
 */
#include "shell/ModeSheets.h"

#include <algorithm>
#include <iterator>

#include "engine/textures/TextureCache.h"
#include "engine/textures/TexturePreloader.h"
#include "shell/LoadingGroups.h"

namespace {

const LoadingGroup::Sheet kEasySheets[] = {
    {"Loading/plistEasy/NoEnDoll0.plist", "Loading/plistEasy/NoEnDoll0.png"},
    {"Loading/plistEasy/NoEnDoll1.plist", "Loading/plistEasy/NoEnDoll1.png"},
    {"Loading/plistEasy/NoEnDoll2.plist", "Loading/plistEasy/NoEnDoll2.png"},
};

}  // namespace

// The pictures are queued with the key the cache holds now, so the first loading group, which sets
// it, must have been loaded before.
void ModeSheets::preloadEasy(engine::TexturePreloader& preloader) {
    for (const LoadingGroup::Sheet& sheet : kEasySheets)
        preloader.preload(sheet.texture, engine::TextureCache::getInstance()->getTextureKey());
}

void ModeSheets::releaseEasy() {
    for (const LoadingGroup::Sheet& sheet : kEasySheets)
        LoadingGroups::releaseSheet(sheet);
}

bool ModeSheets::isEasyLoaded() {
    return std::all_of(std::begin(kEasySheets), std::end(kEasySheets), LoadingGroups::isLoaded);
}

void ModeSheets::loadEasy() {
    for (const LoadingGroup::Sheet& sheet : kEasySheets)
        LoadingGroups::loadSheet(sheet);
}
