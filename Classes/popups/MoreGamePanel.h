#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "engine/ui/PageView.h"
#include "popups/ICON.h"

namespace engine {
class Button;
class RadioButton;
class SkeletonAnimation;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class ZorvikManager;

// The home screen's carousel of the maker's other games: a page per game with its animated character,
// heaviest first, turning by itself every turn interval and by the next and back arrows. Each showing
// and each tap wears the game's stored weight down so that other games come forward. A tap on a
// character leaves the store link with the facade and sends "MoreGameClick" for the home screen to act
// on. The cross folds the panel into a small button that opens it again. The panel's origin is the
// middle of the carousel.
class MoreGamePanel : public engine::Layer {
public:
    static constexpr const char* kListFile = "quendari/moreGame720.plist";
    // A game's character: this folder, its URL, and ".json" (the skeleton) or ".atlas".
    static constexpr const char* kSpineFolder = "quendari/Spine/";
    static constexpr const char* kIdleAnimation = "idle";
    static constexpr const char* kActionAnimation = "action";

    [[nodiscard]] static MoreGamePanel* create();
    bool init() override;

    // Reads the list file into the games, with their stored weights (a worn-out weight is refilled).
    void dowloadIcon();
    // Heavier first.
    [[nodiscard]] static bool acompare(const ICON& a, const ICON& b) { return a.weigh > b.weigh; }
    void createMenu();

    // The turning event of the page view: the page now shown counts as a showing of its game.
    void pageViewEvent(engine::Ref* sender, engine::PageView::EventType type);
    // The character of page `index` plays its action; the others idle once.
    void runAnim(int index);
    void HandleShowGame(const std::string& name);
    void HandleClickGame(const std::string& name);
    // A press on a character's tile.
    void onChangedRadioButtonSelect(engine::RadioButton* tile);

    // The games as read and sorted, and the ones shown, page by page.
    [[nodiscard]] const std::vector<ICON>& getGames() const { return games_; }
    [[nodiscard]] const std::vector<ICON>& getShownGames() const { return shownGames_; }
    [[nodiscard]] int getCurrentPage() const { return currentPage_; }
    [[nodiscard]] int getPageCount() const { return pageCount_; }
    [[nodiscard]] bool isOpen() const { return open_; }

protected:
    MoreGamePanel() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    // Where a list entry may point a skeleton: a plain file name, never a path.
    [[nodiscard]] static bool isPlainName(const std::string& name);
    void readEntry(const engine::Value& entry);
    [[nodiscard]] engine::SkeletonAnimation* makeCharacter(const ICON& game) const;
    void addPage(const ICON& game, engine::SkeletonAnimation* character);
    void addControls();
    void addFoldButton();
    void addControl(const char* picture, const char* name, const engine::Vec2& at);
    void startAutomaticTurn();
    void advancePage();
    void turnTo(int page);
    bool onControlTouchBegan(engine::Touch* touch, engine::Sprite* control);
    void nextPage();
    void previousPage();
    void close();
    void reopen();
    void wearWeight(const std::string& name, int amount);

    const int weightStep_ = 2;
    const int turnInterval_ = 10;
    const int moreGameTag_ = 9999;
    int pageCount_ = 8;
    bool listLoaded_ = false;
    bool open_ = true;
    int currentPage_ = 0;
    std::vector<ICON> games_;
    std::vector<ICON> shownGames_;
    std::vector<engine::RadioButton*> tiles_;
    std::vector<engine::SkeletonAnimation*> animations_;
    engine::Size visibleSize_;
    ZorvikManager* facade_ = nullptr;

    engine::PageView* pageView_ = nullptr;
    std::vector<engine::Sprite*> controls_;
    engine::Button* foldButton_ = nullptr;
};
