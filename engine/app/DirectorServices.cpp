/*
 * Hands three lower modules lookups rather than pointers: the HTTP client and the asset manager
 * share one scheduler lambda, and the audio clock reads the director's total time.
 */
#include "engine/app/DirectorServices.h"

#include "engine/assets/AssetsManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"

namespace engine {

void DirectorServices::connect() {
    auto scheduler = [] { return Director::getInstance()->getScheduler(); };
    HttpClient::setMainThreadScheduler(scheduler);
    AssetsManager::setMainThread(scheduler, [] { return Director::getInstance()->getEventDispatcher(); });
    AudioEngine::setClock([] { return Director::getInstance()->getTotalTime(); });
}

}  // namespace engine
