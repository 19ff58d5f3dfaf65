/*
 * Passes events straight to the host's analytics sender. A screen view takes the same path, as an
 * event whose category is the screen name, so a change to setLogEvent affects both kinds.
 */
#include "services/ZorvikAnalytics.h"

#include "services/HostBridge.h"

ZorvikAnalytics* ZorvikAnalytics::getInstance() {
    static ZorvikAnalytics* instance = [] {
        ZorvikAnalytics* made = engine::createAutoreleased<ZorvikAnalytics>();
        made->retain();  // never placed in a scene; the process keeps it
        return made;
    }();
    return instance;
}

void ZorvikAnalytics::setLogEvent(const std::string& category, const std::string& action,
                                  const std::string& label) {
    HostBridge::GoogleAnalytics::sendEvent(category, action, label);
}

void ZorvikAnalytics::setCurrentScreen(const std::string& screenName, const std::string& /*screenClass*/) {
    setLogEvent(screenName, "", "");
}
