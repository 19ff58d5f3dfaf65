#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/Host.h"
#include "services/HostAdCallbacks.h"

// Wraps any host and writes every call the game makes on it, and every ad callback it sends back, as one
// JSON line to a file (`--host-log`). The wrapped host answers; this only watches.
class LoggingHost : public Host, private HostAdCallbacks {
public:
    // Writes to `path` (replacing it); when the file cannot be opened it logs once and only forwards.
    LoggingHost(std::unique_ptr<Host> inner, const std::string& path);
    ~LoggingHost() override;
    LoggingHost(const LoggingHost&) = delete;
    LoggingHost& operator=(const LoggingHost&) = delete;

    // The wrapped host (still owned here).
    [[nodiscard]] Host* getInner() const { return inner_.get(); }

    [[nodiscard]] bool hasMethod(HostMethod method) const override { return inner_->hasMethod(method); }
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
    void admobDidReceiveAdEvent(const std::string& name) override;
    void admobDidDismissFullScreenEvent(const std::string& name) override;
    void admobDidDismissRewardedEvent(const std::string& name) override;
    void admobRewardEvent(const std::string& name, int32_t amount) override;

    // One line: {"time": game seconds, kind: name, "args": [...], "result": bool when there is one}.
    void writeLine(const char* kind, const std::string& name, const std::vector<std::string>& args,
                   std::optional<bool> result);
    void writeCall(HostMethod method, const std::vector<std::string>& args,
                   std::optional<bool> result = std::nullopt);
    void writeCallback(const char* name, const std::vector<std::string>& args);

    std::unique_ptr<Host> inner_;
    std::FILE* file_ = nullptr;
};
