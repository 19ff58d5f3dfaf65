/*
 * Holds back the opening of a link until a check shown over the game is passed. The constructor
 * hooks hold() into the device services; hold() stores the link's open action and shows the check,
 * whose callbacks lead to pass() or cancel(). The check, the address and the action are filled
 * together and emptied together, so at most one link waits.
 */
#include "host/GrownUpGate.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/DeviceServices.h"
#include "host/NotificationLayer.h"
#include "host/OverlayParts.h"

namespace {

constexpr const char* kHoldSecondsKey = "host.grownUpHoldSeconds";
constexpr float kDefaultHoldSeconds = 2.f;

}  // namespace

GrownUpGate::GrownUpGate() {
    engine::DeviceServices::getInstance()->setOpenGate(
        [this](const std::string& url, std::function<void()> open) { hold(url, std::move(open)); });
}

GrownUpGate::~GrownUpGate() {
    // The hooked function captures this object, so it must be unhooked before the object is gone.
    engine::DeviceServices::getInstance()->setOpenGate(nullptr);
    if (check_)
        check_->removeFromParent();
}

void GrownUpGate::hold(const std::string& url, std::function<void()> open) {
    engine::BuildSettings* settings = engine::BuildSettings::getInstance();
    if (!settings->getBool(kSettingKey, true)) {
        open();
        return;
    }
    // A second link while a check shows is a child tapping on: it is dropped, the first one waits on.
    if (check_) {
        engine::log("grown-up check: already showing; dropped the link to %s", url.c_str());
        return;
    }
    waitingUrl_ = url;
    openWaiting_ = std::move(open);
    const float holdSeconds = settings->getFloat(kHoldSecondsKey, kDefaultHoldSeconds);
    check_ = GrownUpCheck::create(
        holdSeconds, [this] { pass(); }, [this] { cancel(); });
    NotificationLayer::get()->addChild(check_.get(), NotificationLayer::kGrownUpCheckZOrder);
    engine::log("grown-up check: shown before the link to %s", url.c_str());
}

void GrownUpGate::pass() {
    engine::log("grown-up check: passed; opening %s", waitingUrl_.c_str());
    // The action is taken out and the check removed before it runs, so a link requested from
    // within open() finds the gate free and is not dropped as a second one.
    const std::function<void()> open = std::exchange(openWaiting_, nullptr);
    removeCheck();
    open();
}

void GrownUpGate::cancel() {
    engine::log("grown-up check: cancelled; dropped the link to %s", waitingUrl_.c_str());
    openWaiting_ = nullptr;
    removeCheck();
}

void GrownUpGate::removeCheck() {
    OverlayParts::removeWhileRunning(check_.get());
    check_.reset();
    // Cleared last; pass() and cancel() log the address before they call this.
    waitingUrl_.clear();
}
