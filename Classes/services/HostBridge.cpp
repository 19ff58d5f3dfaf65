#include "services/HostBridge.h"

#include <functional>
#include <thread>
#include <utility>

#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "services/AdMobSonarListener.h"

namespace {

std::unique_ptr<Host>& installedHost() {
    static std::unique_ptr<Host> host;
    return host;
}

// The thread that installed the host: the engine's main thread.
std::thread::id& mainThread() {
    static std::thread::id id;
    return id;
}

// A report made on the main thread reaches the listener at once. A host that reports from one of its own
// threads is not trusted with the game: its report waits for the start of the next frame.
void onMainThread(std::function<void()> function) {
    if (std::this_thread::get_id() == mainThread()) {
        function();
        return;
    }
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(function));
}

// Where the installed host's ad callbacks land.
class CallbackRelay : public HostAdCallbacks {
public:
    void admobDidReceiveAdEvent(const std::string& name) override {
        onMainThread([name] { AdMobSonarListener::admobDidReceiveAdEvent(name); });
    }
    void admobDidDismissFullScreenEvent(const std::string& name) override {
        onMainThread([name] { AdMobSonarListener::admobDidDismissFullScreenEvent(name); });
    }
    // Both dismissals end in the same listener operation; the ad's type tells them apart there.
    void admobDidDismissRewardedEvent(const std::string& name) override {
        onMainThread([name] { AdMobSonarListener::admobDidDismissFullScreenEvent(name); });
    }
    void admobRewardEvent(const std::string& name, int32_t amount) override {
        onMainThread([name, amount] { AdMobSonarListener::admobRewardEvent(name, amount); });
    }
};

CallbackRelay& callbackRelay() {
    static CallbackRelay relay;
    return relay;
}

// The installed host when it has `method`, else null.
Host* hostWith(HostMethod method) {
    Host* host = installedHost().get();
    return host && host->hasMethod(method) ? host : nullptr;
}

}  // namespace

void HostBridge::setHost(std::unique_ptr<Host> host) {
    mainThread() = std::this_thread::get_id();
    if (installedHost())
        installedHost()->setAdCallbacks(nullptr);
    installedHost() = std::move(host);
    if (installedHost())
        installedHost()->setAdCallbacks(&callbackRelay());
}

Host* HostBridge::getHost() {
    return installedHost().get();
}

void HostBridge::AdMob::initAdInfo(const std::string& configText) {
    if (Host* host = hostWith(HostMethod::initAdInfo))
        host->initAdInfo(configText);
}

void HostBridge::AdMob::cache(const std::string& name) {
    if (Host* host = hostWith(HostMethod::cacheAdmobAd))
        host->cacheAdmobAd(name);
}

void HostBridge::AdMob::show(const std::string& name) {
    if (Host* host = hostWith(HostMethod::showAdmobAd))
        host->showAdmobAd(name);
}

bool HostBridge::AdMob::isAvailable(const std::string& name) {
    Host* host = hostWith(HostMethod::isAvailableAdmobAd);
    return host && host->isAvailableAdmobAd(name);
}

bool HostBridge::Internet::checkInternet() {
    Host* host = hostWith(HostMethod::isConnected);
    return host && host->isConnected();
}

void HostBridge::GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                            const std::string& label) {
    if (Host* host = hostWith(HostMethod::SendGAEvent))
        host->SendGAEvent(category, action, label);
}

void HostBridge::Gallery::saveToAlbum(const std::string& fileName, const std::string& albumName) {
    if (Host* host = hostWith(HostMethod::saveToAlbum))
        host->saveToAlbum(fileName, albumName);
}

void HostBridge::AndroidShare::AndroidShareText(const std::string& title, const std::string& text,
                                                const std::string& /*picturePath*/) {
    if (Host* host = hostWith(HostMethod::AndroidShareText))
        host->AndroidShareText(title, text);
}

void HostBridge::Utils::openAppOnStore(const std::string& storeId) {
    if (Host* host = hostWith(HostMethod::openAppOnStore))
        host->openAppOnStore(storeId);
}

bool HostBridge::Utils::CheckAppIstalled(const std::string& storeId) {
    Host* host = hostWith(HostMethod::checkAppInstalled);
    return host && host->checkAppInstalled(storeId);
}

void HostBridge::Facebook::openFacebookPage(const std::string& pageName, const std::string& pageId) {
    if (Host* host = hostWith(HostMethod::openFacebookPage))
        host->openFacebookPage(pageName, pageId);
}
