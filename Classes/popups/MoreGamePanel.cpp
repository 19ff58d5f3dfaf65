/*
 * Reads a list of games, gives up to eight of them a page with an animated character, and turns
 * the pages by a timer and two arrows. The settings store keeps a weight under each game's name;
 * it sets the page order, and showings and taps lower it. init() reads the list, sorts it and
 * builds the pages; from then on the page view's turning event drives the show log, the wear and
 * the animations. addPage() fills shownGames_, tiles_ and animations_ together, so an index means
 * the same page in all three. While the panel is folded, open_ blocks taps on tiles and controls.
 */
#include "popups/MoreGamePanel.h"

#include <algorithm>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RadioButton.h"
#include "services/ZorvikManager.h"
#include "shell/GameEvents.h"
#include "shell/GameUtils.h"
#include "shell/SettingsKeys.h"

namespace {

const engine::Size kPageSize(600.f, 300.f);
// Half of kPageSize on both axes; the two must change together, or tile and character leave the
// middle of the page.
const engine::Vec2 kPageMiddle(300.f, 150.f);
constexpr float kPageViewScale = 0.68f;
constexpr int kMaxPages = 8;
constexpr float kTileScale = 1.2f;
constexpr int kControlZ = 100;
constexpr int kFoldButtonZ = 20;
constexpr float kFoldButtonScale = 1.3f;
// Ten steps off a game tapped, three off the whole-list tile.
constexpr int kGameTapSteps = 10;
constexpr int kMoreGameTapSteps = 3;
constexpr float kPopSeconds = 0.2f;
constexpr float kFoldSeconds = 0.2f;
constexpr float kFoldedScale = 0.5f;

constexpr const char* kTilePicture = "quendari/ourgame.png";
constexpr const char* kNextPicture = "quendari/ourgame_next.png";
constexpr const char* kBackPicture = "quendari/ourgame_back.png";
constexpr const char* kClosePicture = "quendari/moregamex.png";
constexpr const char* kFoldPicture = "quendari/moregameIcon.png";
constexpr const char* kNextName = "spNext";
constexpr const char* kBackName = "spBack";
constexpr const char* kCloseName = "spClose";

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// A missing key reads as an empty string, so a list entry may leave out a field without stopping
// the reading.
std::string stringField(const engine::ValueMap& entry, const char* key) {
    const auto found = entry.find(key);
    return found == entry.end() ? std::string() : found->second.asString();
}

// A missing key reads as 0, which for a weight is the same as a worn-out one.
int integerField(const engine::ValueMap& entry, const char* key) {
    const auto found = entry.find(key);
    return found == entry.end() ? 0 : found->second.asInt();
}

}  // namespace

MoreGamePanel* MoreGamePanel::create() {
    return engine::createAutoreleased<MoreGamePanel>();
}

bool MoreGamePanel::init() {
    if (!Layer::init())
        return false;
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    facade_ = ZorvikManager::getInstance();
    dowloadIcon();
    // Pages are made in the order of games_, so the sort has to come before createMenu(). Games of
    // equal weight may land in either order, since std::sort does not keep their places.
    std::sort(games_.begin(), games_.end(), acompare);
    createMenu();
    return true;
}

// --- The list -----------------------------------------------------------------------------------------

void MoreGamePanel::dowloadIcon() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const engine::ValueMap list = files->getValueMapFromFile(files->fullPathForFilename(kListFile));
    listLoaded_ = true;
    games_.clear();
    if (list.empty())
        engine::log("more games: no games in %s", kListFile);
    // The map is not in numeric order, so entries are looked up by number to keep the list's
    // order. The keys should run from "0" without a gap: a map of three entries is searched for
    // "0", "1" and "2", and a number that is missing is passed over.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto entry = list.find(std::to_string(i));
        if (entry != list.end())
            readEntry(entry->second);
    }
}

void MoreGamePanel::readEntry(const engine::Value& entry) {
    const engine::ValueMap& fields = entry.asValueMap();
    ICON game;
    game.name = stringField(fields, "NAME");
    if (game.name.empty()) {
        engine::log("more games: an entry without a name is left out");
        return;
    }
    // The name is the key of the game's weight in the settings store: it must not be one of the game's own.
    if (SettingsKeys::isGameKey(game.name)) {
        engine::log("more games: the entry named %s would overwrite a setting of the game; it is left out",
                    game.name.c_str());
        return;
    }
    // The stored weight wins over the one in the list. A 0 means either never stored or worn out,
    // and both take WEIGH and write it back: with WEIGH 50, a stored 12 stays 12 and a stored 0
    // becomes 50.
    game.weigh = store()->getIntegerForKey(game.name, 0);
    if (game.weigh == 0) {
        game.weigh = integerField(fields, "WEIGH");
        store()->setIntegerForKey(game.name, game.weigh);
    }
    engine::log("load icon: %s with weigh:%d", game.name.c_str(), game.weigh);
    // Missing links do not drop the game here; an empty URL does so later, in makeCharacter().
    game.URL = stringField(fields, "URL");
    game.linkAndroid = stringField(fields, "LINK_ANDROID");
    game.linkIos = stringField(fields, "LINK_IOS");
    games_.push_back(game);
}

// --- Building -----------------------------------------------------------------------------------------

void MoreGamePanel::createMenu() {
    pageView_ = engine::PageView::create();
    pageView_->setContentSize(kPageSize);
    // With touch off the page view cannot be swiped, so pages change through turnTo() alone once
    // the panel is built.
    pageView_->setTouchEnabled(false);
    pageView_->setPosition(0.f, 0.f);
    pageView_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pageView_->setCascadeOpacityEnabled(true);
    pageView_->setName("pageView");
    addChild(pageView_, 1);
    pageView_->addEventListener(
        [this](engine::Ref* sender, engine::PageView::EventType type) { pageViewEvent(sender, type); });
    pageView_->setIndicatorEnabled(false);
    pageView_->setScale(kPageViewScale);

    // A game whose character cannot be shown gives its page to the next heaviest.
    for (const ICON& game : games_) {
        // The limit counts pages made, not games tried. If ten games are read and the second has
        // no character, the pages hold games 1 and 3 to 9.
        if (static_cast<int>(shownGames_.size()) == kMaxPages)
            break;
        if (engine::SkeletonAnimation* character = makeCharacter(game))
            addPage(game, character);
    }
    // Replaces the starting value of 8 by the real number of pages. The timer, the arrows and the
    // range checks rely on it, so it is set before any of them can run.
    pageCount_ = static_cast<int>(shownGames_.size());

    pageView_->scrollToPage(currentPage_);
    startAutomaticTurn();
    addControls();
    addFoldButton();
}

// The name is appended to kSpineFolder, and refusing separators and dot names keeps the result
// inside that folder: "cat" passes, "../cat" does not.
bool MoreGamePanel::isPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

engine::SkeletonAnimation* MoreGamePanel::makeCharacter(const ICON& game) const {
    if (!isPlainName(game.URL)) {
        engine::log("more games: %s has no usable character name '%s', left out", game.name.c_str(),
                    game.URL.c_str());
        return nullptr;
    }
    const std::string base = std::string(kSpineFolder) + game.URL;
    engine::SkeletonAnimation* character =
        engine::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 1.f);
    // Without a character no page is made, so animations_ never holds a null and runAnim() needs
    // no check.
    if (!character) {
        engine::log("more games: no character for %s, left out", game.name.c_str());
        return nullptr;
    }
    return character;
}

void MoreGamePanel::addPage(const ICON& game, engine::SkeletonAnimation* character) {
    // Read before anything is pushed, so it is the index this page is about to get, starting at 0.
    const int index = static_cast<int>(shownGames_.size());
    engine::Layout* page = engine::Layout::create();
    page->setContentSize(kPageSize);

    engine::RadioButton* tile = engine::RadioButton::create();
    // The tile is see-through and lies above the character; it is there to catch the press, not to
    // be seen.
    tile->setOpacity(0);
    tile->setPosition(kPageMiddle);
    // A page index stays below 8 and so can never meet the 9999 that marks the whole-list tile.
    // onChangedRadioButtonSelect() tells the two kinds apart by this tag.
    tile->setTag(game.isMoreGame ? moreGameTag_ : index);
    tile->setName(game.name);
    tile->setColor(engine::Color3B::GREEN);
    tile->setScale(kTileScale);
    tile->loadTextureBackGround(kTilePicture);
    tile->addTouchEventListener([this](engine::Widget* sender, engine::Widget::TouchEventType type) {
        // The press itself counts, without waiting for the finger to lift.
        if (type == engine::Widget::TouchEventType::Began)
            onChangedRadioButtonSelect(static_cast<engine::RadioButton*>(sender));
    });
    page->addChild(tile, 1);

    character->setScale(1.f);
    character->setPosition(kPageMiddle);
    character->setAnimation(0, kIdleAnimation, true);
    character->setName("saGame");
    page->addChild(character, 0);

    pageView_->addPage(page);
    shownGames_.push_back(game);
    tiles_.push_back(tile);
    animations_.push_back(character);
}

void MoreGamePanel::addControl(const char* picture, const char* name, const engine::Vec2& at) {
    engine::Sprite* control = engine::Sprite::create(picture);
    // onControlTouchBegan() tells the controls apart by this name.
    control->setName(name);
    control->setPosition(at);
    addChild(control, kControlZ);
    controls_.push_back(control);
}

void MoreGamePanel::addControls() {
    // The scaled page view reaches 600 * 0.68 / 2 = 204 to each side of the origin and 102 up and
    // down. The arrows at 220 are thus centred just past its sides, and the cross lies near its
    // upper right corner.
    addControl(kNextPicture, kNextName, engine::Vec2(220.f, 0.f));
    addControl(kBackPicture, kBackName, engine::Vec2(-220.f, 0.f));
    addControl(kClosePicture, kCloseName, engine::Vec2(200.f, 90.f));
    // A listener can be registered for one node only, so this one serves as a pattern and each
    // control gets a clone. The handler finds out which control was meant from the event's current
    // target.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onControlTouchBegan(touch, static_cast<engine::Sprite*>(event->getCurrentTarget()));
    };
    for (engine::Sprite* control : controls_)
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), control);
}

void MoreGamePanel::addFoldButton() {
    foldButton_ = engine::Button::create(kFoldPicture);
    foldButton_->setName("btnMoreGame");
    // The panel starts open, so its fold button starts both unseen and disabled; close() turns
    // both round.
    foldButton_->setOpacity(0);
    foldButton_->setScale(kFoldButtonScale);
    foldButton_->setEnabled(false);
    foldButton_->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended)
            reopen();
    });
    addChild(foldButton_, kFoldButtonZ);
}

// --- Turning ------------------------------------------------------------------------------------------

void MoreGamePanel::startAutomaticTurn() {
    // The timer is an action of the page view, which lets onControlTouchBegan() stop it there and
    // start it anew. The delay comes first in the sequence, so the first turn happens after 10
    // seconds.
    pageView_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(static_cast<float>(turnInterval_)),
                                 engine::CallFunc::create([this] { advancePage(); }))));
}

void MoreGamePanel::advancePage() {
    // The count itself is no page: the last page stays a second interval before the first returns.
    if (currentPage_ < pageCount_)
        turnTo(currentPage_ + 1);
    else
        turnTo(0);
}

// The page is noted at once, and pageViewEvent() sets it again from what the page view reports.
// Log, wear and animation hang on that event, not on this call.
void MoreGamePanel::turnTo(int page) {
    currentPage_ = page;
    pageView_->scrollToPage(currentPage_);
}

void MoreGamePanel::nextPage() {
    engine::log("NEXT");
    // With three pages, page 2 is followed by 0. The value 3, which advancePage() can leave
    // behind, also leads to 0.
    turnTo(currentPage_ < pageCount_ - 1 ? currentPage_ + 1 : 0);
}

void MoreGamePanel::previousPage() {
    engine::log("BACK");
    // From page 0 this wraps to the last page, and from the value 3 with three pages it steps back
    // to 2.
    turnTo(currentPage_ > 0 ? currentPage_ - 1 : pageCount_ - 1);
}

void MoreGamePanel::pageViewEvent(engine::Ref* /*sender*/, engine::PageView::EventType type) {
    if (type != engine::PageView::EventType::TURNING)
        return;
    const int shown = pageView_->getCurrentPageIndex();
    engine::log("page = %ld", static_cast<long>(shown));
    currentPage_ = shown;
    // The index must be checked before shownGames_ is read with it; outside the pages nothing is
    // logged or worn.
    if (shown < 0 || shown >= pageCount_)
        return;
    const std::string& name = shownGames_[static_cast<std::size_t>(shown)].name;
    // One showing costs 2. The new weight goes to the store and leaves the order of this panel as
    // it is; the next reading of the list uses it.
    wearWeight(name, weightStep_);
    runAnim(currentPage_);
    HandleShowGame(name);
}

// Both animations go to track 0, where a new one replaces the one playing, so the looping action
// of the former page stops here. An index outside the list would set all characters to idle.
void MoreGamePanel::runAnim(int index) {
    for (int i = 0; i < static_cast<int>(animations_.size()); ++i) {
        if (i == index)
            animations_[static_cast<std::size_t>(i)]->setAnimation(0, kActionAnimation, true);
        else
            animations_[static_cast<std::size_t>(i)]->setAnimation(0, kIdleAnimation, false);
    }
}

// --- Logs and taps ------------------------------------------------------------------------------------

void MoreGamePanel::HandleShowGame(const std::string& name) {
    // The one text fills all three arguments: a game named "cat" is logged as "MGShow_cat", and
    // its click as "MGClick_cat".
    const std::string text = "MGShow_" + name;
    engine::log("HandleClickGame CALLED - GAME IS SHOWING : %s", text.c_str());
    facade_->setLogEvent(text, text, text);
}

void MoreGamePanel::HandleClickGame(const std::string& name) {
    const std::string text = "MGClick_" + name;
    engine::log("HandleClickGame CALLED - CLICKED GAME : %s", text.c_str());
    facade_->setLogEvent(text, text, text);
}

// The weight never goes below 0: a weight of 5 worn by 20 is stored as 0, and the next reading of
// the list then refills it from WEIGH.
void MoreGamePanel::wearWeight(const std::string& name, int amount) {
    store()->setIntegerForKey(name, std::max(0, store()->getIntegerForKey(name, 0) - amount));
}

void MoreGamePanel::onChangedRadioButtonSelect(engine::RadioButton* tile) {
    if (!open_)
        return;
    // A copy: the tile need not outlive the facade calls below.
    const std::string name = tile->getName();  // NOLINT(performance-unnecessary-copy-initialization)
    // The click is logged before the tag is looked at, so it counts for games and for the
    // whole-list tile alike.
    HandleClickGame(name);
    const int tag = tile->getTag();
    if (tag < moreGameTag_) {
        if (tag < 0 || tag >= pageCount_)
            return;
        const ICON& game = shownGames_[static_cast<std::size_t>(tag)];
        facade_->setActionAfterParentGate(OPEN_APP_ON_STORE, game.linkAndroid, game.linkIos);
        // A tap costs 10 * 2 = 20, as much as ten showings; the whole-list tile below loses 3 * 2
        // = 6.
        wearWeight(name, kGameTapSteps * weightStep_);
    } else {
        wearWeight(name, kMoreGameTapSteps * weightStep_);
        facade_->setActionAfterParentGate(OPEN_MORE_GAME, "", "");
    }
    // Sent last, so that whoever handles the event finds the action already handed to the facade.
    getEventDispatcher()->dispatchCustomEvent(GameEvents::kMoreGameClick, nullptr);
}

// --- Arrows, cross and fold ---------------------------------------------------------------------------

bool MoreGamePanel::onControlTouchBegan(engine::Touch* touch, engine::Sprite* control) {
    // Returning false leaves the touch unclaimed, so it goes on to the nodes below; a claimed one
    // is swallowed.
    if (!open_)
        return false;
    // The test is made in the control's own coordinates, so it stays right while the control is
    // scaled.
    const engine::Size size = control->getContentSize();
    if (!engine::Rect(0.f, 0.f, size.width, size.height)
             .containsPoint(control->convertToNodeSpace(touch->getLocation())))
        return false;
    // An earlier pop or fold still running would pull at the scale together with the new one.
    control->stopAllActions();
    control->runAction(GameUtils::scaleSteps(0.9f, 1.1f, 1.f, kPopSeconds));
    const std::string name = control->getName();
    if (name == kCloseName) {
        close();
        return true;
    }
    // The cross has been dealt with above, so a control that is not the next arrow is the back
    // arrow.
    if (name == kNextName)
        nextPage();
    else
        previousPage();
    // Starts a full interval of 10 seconds afresh, so a page chosen by hand is not turned away by
    // a timer that was nearly due.
    pageView_->stopAllActions();
    startAutomaticTurn();
    return true;
}

void MoreGamePanel::close() {
    engine::log("CLOSE");
    foldButton_->setEnabled(true);
    // Blocks the tiles and the three controls, which stay in the tree while folded: the controls
    // are merely faded out.
    open_ = false;
    for (engine::Sprite* control : controls_) {
        control->runAction(engine::ScaleTo::create(kFoldSeconds, kFoldedScale));
        control->runAction(engine::FadeOut::create(kFoldSeconds));
    }
    pageView_->setVisible(false);
    foldButton_->runAction(engine::FadeIn::create(kFoldSeconds));
    // The first pop waits for the fade-in of 0.2 s to end, and the second comes one second after
    // the first. Both are given kFoldButtonScale, the scale set in addFoldButton().
    foldButton_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFoldSeconds), GameUtils::scaleSteps(1.4f, 1.2f, kFoldButtonScale, 0.1f),
        engine::DelayTime::create(1.f), GameUtils::scaleSteps(1.4f, 1.2f, kFoldButtonScale, 0.1f)));
}

void MoreGamePanel::reopen() {
    open_ = true;
    // An enabled see-through button over the characters would take their taps.
    foldButton_->setEnabled(false);
    for (engine::Sprite* control : controls_) {
        // Undoes the fold to 0.5 by going back to 1, the scale the controls were created with.
        control->runAction(engine::ScaleTo::create(kFoldSeconds, 1.f));
        control->runAction(engine::FadeIn::create(kFoldSeconds));
    }
    pageView_->setVisible(true);
    foldButton_->runAction(engine::FadeOut::create(kFoldSeconds));
}
