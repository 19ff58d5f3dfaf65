#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/Host.h"
#include "support/HostCall.h"

// The host of the tests: records every call with its arguments, answers connectivity, ad availability
// and installed games as the test scripts them, and fires the ad callbacks when the test says so.
class RecordingHost : public Host {
public:
    // --- Script -------------------------------------------------------------------------------------
    // Online unless set otherwise.
    void setConnected(bool connected) { connected_ = connected; }
    // Ads are unavailable unless set otherwise.
    void setAvailable(const std::string& adName, bool available);
    // The loaded ad `adName` answers `queries` more availability queries, then expires (as a real host's
    // ads do after a while). A later setAvailable cancels it.
    void expireAfterQueries(const std::string& adName, int queries) {
        queriesBeforeExpiry_[adName] = queries;
    }
    void setInstalled(const std::string& storeId, bool installed);
    // Makes the host lack `method`, as an older host would.
    void removeMethod(HostMethod method) { missing_.insert(method); }

    // --- What was asked -----------------------------------------------------------------------------
    [[nodiscard]] const std::vector<HostCall>& calls() const { return calls_; }
    // The calls of one method, oldest first.
    [[nodiscard]] std::vector<HostCall> callsTo(HostMethod method) const;
    [[nodiscard]] int countCalls(HostMethod method) const;
    // The calls of one method whose first argument is `firstArg`.
    [[nodiscard]] int countCalls(HostMethod method, const std::string& firstArg) const;
    void clearCalls() { calls_.clear(); }

    // --- Callbacks on demand (no-ops while nothing is attached) -------------------------------------
    void fireReceived(const std::string& adName);
    void fireFullScreenDismissed(const std::string& adName);
    void fireRewardedDismissed(const std::string& adName);
    void fireReward(const std::string& adName, int32_t amount);

    // --- Host ---------------------------------------------------------------------------------------
    [[nodiscard]] bool hasMethod(HostMethod method) const override { return !missing_.contains(method); }
    void initAdInfo(const std::string& configText) override;
    void cacheAdmobAd(const std::string& name) override;
    void showAdmobAd(const std::string& name) override;
    [[nodiscard]] bool isAvailableAdmobAd(const std::string& name) override;
    [[nodiscard]] bool isConnected() override;
    void SendGAEvent(const std::string& category, const std::string& action,
                     const std::string& label) override;
    void saveToAlbum(const std::string& fileName, const std::string& albumName) override;
    void AndroidShareText(const std::string& title, const std::string& text) override;
    void openAppOnStore(const std::string& storeId) override;
    void openFacebookPage(const std::string& pageName, const std::string& pageId) override;
    [[nodiscard]] bool checkAppInstalled(const std::string& storeId) override;

private:
    void record(HostMethod method, std::vector<std::string> args);

    std::vector<HostCall> calls_;
    bool connected_ = true;
    std::map<std::string, bool> available_;
    std::map<std::string, int> queriesBeforeExpiry_;
    std::set<std::string> installed_;
    std::set<HostMethod> missing_;
};
