#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

#include "host/GrownUpCheck.h"

// Children's games send nobody out of the game unasked: while this gate lives, every link the game opens
// (store pages, the publisher's list, the social page, the maker's site) waits behind a grown-up check
// drawn over the game, and opens only once the check is passed; a cancelled check drops the link. The
// build setting "host.grownUpCheck" false lets links open at once. Main thread only; destroy it before
// the director.
class GrownUpGate {
public:
    static constexpr const char* kSettingKey = "host.grownUpCheck";

    // Puts the gate in front of the device's open-URL.
    GrownUpGate();
    // Takes it away again, with any check still showing (its link is dropped).
    ~GrownUpGate();
    GrownUpGate(const GrownUpGate&) = delete;
    GrownUpGate& operator=(const GrownUpGate&) = delete;

    // The check on screen, or null.
    [[nodiscard]] GrownUpCheck* getShownCheck() const { return check_.get(); }

private:
    void hold(const std::string& url, std::function<void()> open);
    void pass();
    void cancel();
    void removeCheck();

    engine::RefPtr<GrownUpCheck> check_;
    std::string waitingUrl_;
    std::function<void()> openWaiting_;
};
