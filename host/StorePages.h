#pragma once

#include <string>

// The desktop's store and social pages: https links built from the build settings, opened with the
// engine's open-URL. Every id and name is percent-encoded on its way into a link.
class StorePages {
public:
    // Opens the store page of `storeId` ("store.storeAppLinkBase" followed by the id). False (logged)
    // for an empty id or a missing link base.
    static bool openAppPage(const std::string& storeId);
    // Opens the social page ("publisher.socialPageBase" followed by the page id, or the name when the id
    // is empty). False (logged) when both are empty or the base is missing.
    static bool openSocialPage(const std::string& pageName, const std::string& pageId);
};
