/*
 * Installs one name-to-path lookup in the texture cache, the audio engine and the asset manager,
 * plus a hook that puts the asset manager's storage folder on the search paths.
 */
#include "engine/app/FileLoaders.h"

#include "engine/assets/AssetsManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/TextureCache.h"

namespace engine {

void FileLoaders::connect() {
    auto resolve = [](const std::string& name) {
        return FileUtils::getInstance()->fullPathForFilename(name);
    };
    TextureCache::getInstance()->setPathResolver(resolve);
    AudioEngine::setPathResolver(resolve);
    AssetsManager::setResourceResolver(resolve);
    AssetsManager::setSearchPathHook(
        [](const std::string& storagePath) { FileUtils::getInstance()->addSearchPath(storagePath, true); });
    // Layouts name particle files; the particle engine reads them for the layout reader.
    ParticleSystemQuad::registerLayoutMaker();
}

// Clears the four function hooks only; the layout maker stays registered. Without its hooks
// AssetsManager uses manifest names unchanged and adds no search path.
void FileLoaders::disconnect() {
    TextureCache::getInstance()->setPathResolver(nullptr);
    AudioEngine::setPathResolver(nullptr);
    AssetsManager::setResourceResolver(nullptr);
    AssetsManager::setSearchPathHook(nullptr);
}

}  // namespace engine
