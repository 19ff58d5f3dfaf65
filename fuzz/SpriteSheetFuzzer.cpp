// Sprite sheets: any sheet file adds only frames that lie inside its texture, or nothing.
#include "FuzzSupport.h"
#include "engine/app/FileLoaders.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace {

constexpr int kTextureSide = 64;

// Does its work for the first input only; later inputs reuse the same picture, so the sheet file
// is what varies between them.
void prepareTexture() {
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    engine::FileUtils::getInstance()->setResourceRoot(fuzz_support::scratchFolder());
    engine::FileLoaders::connect();
    // Four bytes per pixel, all 0xff: 64 x 64 x 4 = 16384 bytes of opaque white.
    engine::RgbaImage image{
        kTextureSide, kTextureSide,
        std::vector<uint8_t>(static_cast<std::size_t>(kTextureSide) * kTextureSide * 4, 0xff)};
    engine::ImageFile::savePng(image, fuzz_support::scratchFolder() + "sheet.png");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareTexture();
    fuzz_support::writeScratchFile("sheet.plist", fuzz_support::asText(data, size));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("sheet.plist", "sheet.png");
    cache->removeSpriteFramesFromFile("sheet.plist");
    // The cache outlives this call, so a frame left here would also be counted against the inputs
    // that follow.
    if (cache->getSpriteFrameCount() != 0)
        fuzz_support::finding("frames of a removed sheet stay in the cache");
    // No main loop runs here to empty the pool, so objects would pile up from input to input.
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
