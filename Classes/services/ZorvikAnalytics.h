#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// The analytics forwarder: hands each event to the host as it comes. No state, no online test (the
// facade does that).
class ZorvikAnalytics : public engine::Sprite {
public:
    // The one forwarder, made on first use and kept for the process.
    [[nodiscard]] static ZorvikAnalytics* getInstance();

    // Nothing to set up: the host owns the analytics service.
    void initAnalytics() {}
    // Sends (category, action, label) to the host.
    void setLogEvent(const std::string& category, const std::string& action, const std::string& label);
    // Sends a screen view: the screen name with empty action and label; the class is not sent.
    void setCurrentScreen(const std::string& screenName, const std::string& screenClass);

protected:
    ZorvikAnalytics() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);
};
