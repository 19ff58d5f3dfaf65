/*
 * Holds the fixed table of loading groups and carries them into the caches: sheets through the
 * sprite frame cache, single textures and the texture key through the texture cache. Preloading
 * walks the same table as loading, so pictures are queued for decoding first and then picked up
 * group by group. The groups marked dress-up are also gathered into one list of sheets, which can
 * be released and loaded again as a whole later on.
 */
#include "shell/LoadingGroups.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/textures/TexturePreloader.h"

namespace {

constexpr int kTextureKeyParts = 4;

// The key belongs with the pack: it comes from the build settings, never from the code.
std::vector<uint32_t> settingsKeyParts() {
    return engine::BuildSettings::getInstance()->getUnsignedList("textureKey");
}

// Sets all four parts or none: a list of another length leaves the cache's key as it was.
// keyAfterLoading makes the same test, so pictures queued early and those loaded later agree on
// the key.
void loadTextureKey() {
    const std::vector<uint32_t> parts = settingsKeyParts();
    if (parts.size() != kTextureKeyParts) {
        engine::log("LoadScene: the build settings hold %d texture key parts, not %d",
                    static_cast<int>(parts.size()), kTextureKeyParts);
        return;
    }
    for (int index = 0; index < kTextureKeyParts; ++index)
        engine::TextureCache::getInstance()->setTextureKey(index, parts[static_cast<size_t>(index)]);
}

// The key the cache will hold once the first group is in.
engine::TextureKey keyAfterLoading() {
    // Starts from the cache's present key, because that one stays in force when the settings do
    // not hold four parts.
    engine::TextureKey key = engine::TextureCache::getInstance()->getTextureKey();
    const std::vector<uint32_t> parts = settingsKeyParts();
    if (parts.size() == kTextureKeyParts)
        std::copy(parts.begin(), parts.end(), key.parts.begin());
    return key;
}

// Built on the first call from the groups marked dressUp and then kept: seven sheets, four from
// the second group, two from the third and one from the fourth.
const std::vector<LoadingGroup::Sheet>& dressUpSheets() {
    static const std::vector<LoadingGroup::Sheet> sheets = [] {
        std::vector<LoadingGroup::Sheet> dressUp;
        for (const LoadingGroup& group : LoadingGroups::all()) {
            if (group.dressUp)
                dressUp.insert(dressUp.end(), group.sheets.begin(), group.sheets.end());
        }
        return dressUp;
    }();
    return sheets;
}

}  // namespace

void LoadingGroups::loadSheet(const LoadingGroup::Sheet& sheet) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.plist, sheet.texture);
}

void LoadingGroups::releaseSheet(const LoadingGroup::Sheet& sheet) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFileIfUnusedAfterFrame(sheet.plist);
}

bool LoadingGroups::isLoaded(const LoadingGroup::Sheet& sheet) {
    return engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet.plist);
}

// Takes the key straight from the cache, so the first group must have been loaded by then; preload
// runs before that and has to work the key out.
void LoadingGroups::preloadDressUp(engine::TexturePreloader& preloader) {
    for (const LoadingGroup::Sheet& sheet : dressUpSheets())
        preloader.preload(sheet.texture, engine::TextureCache::getInstance()->getTextureKey());
}

void LoadingGroups::loadDressUp() {
    for (const LoadingGroup::Sheet& sheet : dressUpSheets())
        loadSheet(sheet);
}

void LoadingGroups::releaseDressUp() {
    for (const LoadingGroup::Sheet& sheet : dressUpSheets())
        releaseSheet(sheet);
}

bool LoadingGroups::isDressUpLoaded() {
    return std::all_of(dressUpSheets().begin(), dressUpSheets().end(), isLoaded);
}

// The four groups take steps 0 to 3 and LoadScene::kFinishingStep is 4, so a group added or
// removed has to be matched there. The percentages are positions of the indicator, not shares: 0,
// 60, 80, 90.
const std::vector<LoadingGroup>& LoadingGroups::all() {
    static const std::vector<LoadingGroup> groups = {
        {true,
         {{"Home/ballDeal.plist", "Home/ballDeal.png"},
          {"Home/spriteSmall.plist", "Home/spriteSmall.png"},
          {"Home/Home_btn/HomeBtn.plist", "Home/Home_btn/HomeBtn.png"}},
         {"Particle/particle_texture.png", "Particle/starly.png", "Particle/heart.png", "Particle/stars.png",
          "Particle/parEndHard.png", "Particle/parMove.png", "Particle/setting2.png"},
         0.f},
        {false,
         {{"HardUpdate1/Prin8_Indo.plist", "HardUpdate1/Prin8_Indo.pvr.ccz"},
          {"HardUpdate1/Prin9_Japan.plist", "HardUpdate1/Prin9_Japan.pvr.ccz"},
          {"HardUpdate1/Prin12_Portu.plist", "HardUpdate1/Prin12_Portu.pvr.ccz"},
          {"HardUpdate1/Prin15_Spain.plist", "HardUpdate1/Prin15_Spain.pvr.ccz"}},
         {},
         60.f,
         true},
        {false,
         {{"Loading/plistEasy/Doll1.plist", "Loading/plistEasy/Doll1.pvr.ccz"},
          {"Loading/plistEasy/Doll2.plist", "Loading/plistEasy/Doll2.pvr.ccz"}},
         {},
         80.f,
         true},
        {false, {{"Loading/plistEasy/Doll3.plist", "Loading/plistEasy/Doll3.pvr.ccz"}}, {}, 90.f, true},
    };
    return groups;
}

void LoadingGroups::preload(engine::TexturePreloader& preloader) {
    const engine::TextureKey key = keyAfterLoading();
    for (const LoadingGroup& group : all()) {
        for (const LoadingGroup::Sheet& sheet : group.sheets)
            preloader.preload(sheet.texture, key);
        for (const char* texture : group.textures)
            preloader.preload(texture, key);
    }
}

void LoadingGroups::load(const LoadingGroup& group) {
    if (group.texturesKey)
        loadTextureKey();
    for (const LoadingGroup::Sheet& sheet : group.sheets)
        loadSheet(sheet);
    for (const char* texture : group.textures)
        engine::TextureCache::getInstance()->addImage(texture);
}

void LoadingGroups::loadAll() {
    // Nothing runs meanwhile, so the workers only share the decoding out.
    engine::TexturePreloader preloader;
    // The preloader has to stay alive through the loop below, which takes the decoded pictures
    // from it.
    preload(preloader);
    for (const LoadingGroup& group : all())
        load(group);
}
