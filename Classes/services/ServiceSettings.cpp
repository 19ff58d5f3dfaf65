/*
 * Each getter looks up one fixed key in the engine's build settings through a shared helper, which
 * does the lookup, the log line and the fallback. Nothing is cached here, so a missing key is
 * logged again on each call. Callers have to deal with an empty answer themselves, as
 * ZorvikManager does before it sends a request.
 */
#include "services/ServiceSettings.h"

#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"

namespace {

std::string setting(const char* key) {
    engine::BuildSettings* settings = engine::BuildSettings::getInstance();
    // Tested separately because the fallback text alone could not tell a missing setting from one
    // that is present but empty.
    if (!settings->has(key))
        engine::log("build settings: no %s", key);
    return settings->getString(key, "");
}

}  // namespace

std::string ServiceSettings::gameInfoUrl() {
    return setting("remote.gameInfoUrl");
}

std::string ServiceSettings::publisherInfoUrl() {
    return setting("remote.publisherInfoUrl");
}

std::string ServiceSettings::playPublisherName() {
    return setting("publisher.storeName");
}

std::string ServiceSettings::appStorePublisherId() {
    return setting("publisher.otherStoreId");
}

std::string ServiceSettings::fanpageName() {
    return setting("publisher.socialPageName");
}

std::string ServiceSettings::fanpageId() {
    return setting("publisher.socialPageId");
}

std::string ServiceSettings::appStoreLinkBase() {
    return setting("store.otherStoreAppLinkBase");
}

std::string ServiceSettings::websiteUrl() {
    return setting("links.makerWebsite");
}

std::string ServiceSettings::shareLink() {
    return setting("links.shareLink");
}

std::string ServiceSettings::downloadLink() {
    return setting("links.downloadLink");
}

std::string ServiceSettings::displayName() {
    return setting("app.displayName");
}

std::string ServiceSettings::gameStoreId() {
    return setting("store.gameStoreId");
}

std::string ServiceSettings::gameOtherStoreId() {
    return setting("store.gameOtherStoreId");
}
