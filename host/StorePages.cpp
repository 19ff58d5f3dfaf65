/*
 * Builds a link from a base in the build settings plus an id or page name, then asks the device
 * services to open it. Both public calls turn away an empty value before they reach the shared
 * helper, which in turn stops when the base is missing.
 */
#include "host/StorePages.h"

#include "engine/base/Log.h"
#include "engine/network/UrlEncoding.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/DeviceServices.h"

namespace {

constexpr const char* kStoreLinkBaseKey = "store.storeAppLinkBase";
constexpr const char* kSocialLinkBaseKey = "publisher.socialPageBase";

bool openWithBase(const char* baseKey, const std::string& value) {
    // A missing key reads as "", so a missing and an empty base end the same way.
    const std::string base = engine::BuildSettings::getInstance()->getString(baseKey, "");
    if (base.empty()) {
        engine::log("store pages: no %s in the build settings", baseKey);
        return false;
    }
    // Only the value is encoded. The base goes in as it stands, so it must already end with
    // whatever joins the two.
    return engine::DeviceServices::getInstance()->openURL(base + engine::UrlEncoding::percentEncoded(value));
}

}  // namespace

bool StorePages::openAppPage(const std::string& storeId) {
    if (storeId.empty()) {
        engine::log("store pages: no store id to open");
        return false;
    }
    return openWithBase(kStoreLinkBaseKey, storeId);
}

bool StorePages::openSocialPage(const std::string& pageName, const std::string& pageId) {
    const std::string page = pageId.empty() ? pageName : pageId;
    if (page.empty()) {
        engine::log("store pages: no social page to open");
        return false;
    }
    return openWithBase(kSocialLinkBaseKey, page);
}
