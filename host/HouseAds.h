#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"

#include "host/HouseAdCard.h"

class Host;

// The desktop's ads are house ads for the maker's own games. An ad named in the configuration loads
// after a short delay and says so through the host's received callback; shown, it is a full-screen card
// in the director's notification node promoting the game the build settings name, closable after a
// countdown; closing reports the dismissal, and a
// rewarded ad reports its reward when the countdown ends. Main thread only; destroy before the director.
class HouseAds {
public:
    // Reports go to `host`'s ad callbacks as they are at that moment.
    explicit HouseAds(Host& host);
    ~HouseAds();
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    // Learns the ads the configuration text names (android → AdMob → ads); a broken text is logged and
    // declares nothing.
    void declare(const std::string& configText);
    // Starts loading `name` unless it is unknown, loading or loaded already.
    void load(const std::string& name);
    [[nodiscard]] bool isLoaded(const std::string& name) const { return loaded_.contains(name); }
    // Shows the loaded ad `name` (it is used up); an ad that is not loaded, or a second card, is refused.
    void show(const std::string& name);
    // The card on screen, or null.
    [[nodiscard]] HouseAdCard* getShownCard() const { return card_.get(); }

private:
    void finishLoading(const std::string& name);
    [[nodiscard]] static HouseAdCard::Promotion promotion();
    void onCountdownOver();
    void close();

    Host& host_;
    std::map<std::string, bool> rewardedByName_;
    std::set<std::string> loading_;
    std::set<std::string> loaded_;
    engine::RefPtr<HouseAdCard> card_;
    std::string shownName_;
};
