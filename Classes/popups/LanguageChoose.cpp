/*
 * Lays out the language popup from the shared popup pieces and turns a tap on a flag into a stored
 * language code. A flag's tag is its index in the code table and in flags_ and its place in the
 * list, so one number links button, picture and code. init() builds the panel, logo and flags
 * before it marks the stored language, because marking changes all of them. A tap runs from
 * onFlagTapped() to onChangedRadioButtonSelect(), which stores the code, reloads the texts and
 * leaves. The cross and a pick both end in backHome(), which sets leaving_ so that later taps are
 * ignored.
 */
#include "popups/LanguageChoose.h"

#include <memory>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "popups/PopupFrame.h"
#include "shell/AudioManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageManager.h"
#include "shell/SettingsKeys.h"

using engine::Vec2;

namespace {

// In list order; the tag of a flag is its place here.
constexpr std::array<const char*, LanguageChoose::kLanguageCount> kFlagCodes = {
    "en", "fr", "de", "it", "pt", "es", "nl", "ru", "tr", "jp", "ko", "cn", "vi", "id", "th",
};
constexpr const char* kFlagFile = "Language/Country/%s.png";
constexpr const char* kPickedFlagFile = "Language/Country/%s_click.png";
constexpr const char* kLogoFile = "Language/LogoCountry/%s.png";
constexpr const char* kDefaultLogo = "Language/LogoCountry/en.png";

constexpr int kCloseZ = 2;
constexpr int kPrincessZ = 10;
constexpr int kListZ = 1;
constexpr float kListInnerHeight = 1500.f;
constexpr float kScrollBarCorner = 7.f;
constexpr float kScrollDelay = 0.15f;
constexpr float kScrollSeconds = 4.f;

}  // namespace

LanguageChoose* LanguageChoose::create() {
    return engine::createAutoreleased<LanguageChoose>();
}

std::string LanguageChoose::codeOfFlag(int tag) {
    return tag >= 0 && tag < kLanguageCount ? kFlagCodes[static_cast<size_t>(tag)] : "";
}

int LanguageChoose::flagOfCode(const std::string& code) {
    // The match is exact: "en" gives 0 and "th" gives 14, while "EN" or "en-US" matches no entry.
    for (int tag = 0; tag < kLanguageCount; ++tag) {
        if (code == kFlagCodes[static_cast<size_t>(tag)])
            return tag;
    }
    return kNoFlag;
}

engine::Button* LanguageChoose::getFlag(int tag) const {
    return tag >= 0 && tag < kLanguageCount ? flags_[static_cast<size_t>(tag)] : nullptr;
}

bool LanguageChoose::init() {
    if (!Layer::init())
        return false;
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    // The listener sits on the popup itself, and nodes drawn above it are asked first, so the
    // cross and the flags still get their touches.
    PopupFrame::claimEveryTouch(this);
    backdrop_ = PopupFrame::addBackdrop(this, visibleSize_);
    popupBackground_ = PopupFrame::addPanel(this, visibleSize_);
    const engine::Size panel = popupBackground_->getContentSize();
    logo_ = engine::Sprite::create(kDefaultLogo);
    logo_->setAnchorPoint(Vec2(0.5f, 0.5f));
    // This is the middle of the panel's top edge, so the upper half of the logo stands out above
    // the panel.
    logo_->setPosition(Vec2(panel.width / 2.f, panel.height));
    popupBackground_->addChild(logo_);
    addCloseButton();
    addPrincesses();
    addFlagList();
    selectStoredLanguage();
    scrollToSelectedFlag();
    parAround();
    return true;
}

void LanguageChoose::addCloseButton() {
    const engine::Size panel = popupBackground_->getContentSize();
    closeImage_ = engine::Sprite::create(PopupFrame::kCloseFile);
    closeImage_->setAnchorPoint(Vec2(0.5f, 0.5f));
    closeImage_->setPosition(Vec2(panel.width * 0.85f, panel.height * 0.89f));
    popupBackground_->addChild(closeImage_, kCloseZ);
    // The handler must name its own listener, which exists only after listenInside() has returned.
    // It therefore captures a shared slot that is still null and is filled by the assignment,
    // before a touch can arrive.
    auto listener = std::make_shared<engine::EventListenerTouchOneByOne*>(nullptr);
    *listener = PopupFrame::listenInside(closeImage_, false, [this, listener] {
        if (leaving_)
            return;
        AudioManager::playEffect(PopupFrame::kClickSound);
        // Taking the listener away makes the cross answer once.
        getEventDispatcher()->removeEventListener(*listener);
        backHome();
    });
}

void LanguageChoose::addPrincesses() {
    const engine::Size panel = popupBackground_->getContentSize();
    princessLeft_ = PopupFrame::addPrincess(popupBackground_, PopupFrame::kPrincessInGown, true,
                                            Vec2(5.f, 7.f), kPrincessZ);
    const engine::Size left = princessLeft_->getContentSize();
    // The place depends on the picture's own size, so it is set after addPrincess() has loaded it:
    // a picture 140 wide and 200 high goes to (10, 180).
    princessLeft_->setPosition(Vec2(left.width / 14.f, left.height * 0.9f));
    princessRight_ = PopupFrame::addPrincess(popupBackground_, PopupFrame::kPrincessInRuffles, false,
                                             Vec2(-7.f, -5.f), kPrincessZ);
    princessRight_->setPosition(Vec2(panel.width * 0.85f, princessRight_->getContentSize().height * 0.25f));
}

void LanguageChoose::addFlagList() {
    const engine::Size panel = popupBackground_->getContentSize();
    list_ = engine::ListView::create();
    list_->setDirection(engine::ListView::Direction::Vertical);
    // With a visible size of 960 by 640 the window is 480 by 340, while the inner container is
    // given a height of 1500, so there is more to scroll than is seen.
    list_->setContentSize(engine::Size(visibleSize_.width * 0.5f, visibleSize_.height * 0.5f + 20.f));
    list_->setTouchEnabled(true);
    list_->setBounceEnabled(true);
    list_->setScrollBarOpacity(0);
    list_->setScrollBarPositionFromCorner(Vec2(kScrollBarCorner, kScrollBarCorner));
    list_->setInnerContainerSize(engine::Size(list_->getContentSize().width, kListInnerHeight));
    list_->setAnchorPoint(Vec2(0.5f, 0.5f));
    list_->setPosition(Vec2(panel.width / 1.8f, panel.height / 2.f));
    popupBackground_->addChild(list_, kListZ);
    for (int tag = 0; tag < kLanguageCount; ++tag) {
        engine::Button* flag = engine::Button::create(GameUtils::filled(kFlagFile, codeOfFlag(tag)));
        flag->setTag(tag);
        flag->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The listener is added to flag buttons alone, so the sender can be cast down to Button.
        flag->addClickEventListener(
            [this](engine::Widget* sender) { onFlagTapped(static_cast<engine::Button*>(sender)); });
        // flags_ keeps plain pointers next to the list that holds the buttons; a flag taken out of
        // the list would leave its pointer here dangling.
        flags_[static_cast<size_t>(tag)] = flag;
        list_->pushBackCustomItem(flag);
    }
}

// With nothing stored, the device's language code is used but not written to the settings. A code
// outside the table, such as "sv", leaves no flag picked and the default logo in place, so a tap
// on whichever flag then counts as a change.
void LanguageChoose::selectStoredLanguage() {
    const std::string code = engine::UserDefault::getInstance()->getStringForKey(
        SettingsKeys::kLanguage, engine::DeviceServices::getInstance()->getCurrentLanguageCode());
    selectedFlag_ = flagOfCode(code);
    if (selectedFlag_ == kNoFlag)
        return;
    showFlagPicked(selectedFlag_, true);
    logo_->setTexture(GameUtils::filled(kLogoFile, code));
}

// The wait runs on a child node, so it ends with the popup and the captured this stays valid. The
// selected flag is read when the wait of 0.15 s is over, not when it starts.
void LanguageChoose::scrollToSelectedFlag() {
    engine::Node* runner = engine::Node::create();
    addChild(runner);
    runner->runAction(engine::Sequence::create(
        engine::DelayTime::create(kScrollDelay), engine::CallFunc::create([this] {
            engine::log("_______________RUN_ACTION");
            if (selectedFlag_ != kNoFlag)
                list_->scrollToItem(selectedFlag_, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), kScrollSeconds);
        })));
}

void LanguageChoose::parAround() {
    PopupFrame::parAround(this, popupBackground_);
}

// The group's rule: tapping the flag already picked sends nothing; another one becomes the picked one.
void LanguageChoose::onFlagTapped(engine::Button* flag) {
    const int tag = flag->getTag();
    // Once leaving_ is set, no further pick can store a code or ask for a second scene change.
    if (tag == selectedFlag_ || leaving_)
        return;
    if (selectedFlag_ != kNoFlag)
        showFlagPicked(selectedFlag_, false);
    // With "fr" (1) picked, a tap on "de" (2) gives flag 1 its plain picture back, moves the
    // selection to 2 and shows flag 2 as picked before "de" is stored.
    selectedFlag_ = tag;
    showFlagPicked(tag, true);
    onChangedRadioButtonSelect(flag, FlagEventType::Selected);
}

// The tag is used as an index without a check: it must lie in the list, and addFlagList() must
// have run.
void LanguageChoose::showFlagPicked(int tag, bool picked) {
    const std::string code = codeOfFlag(tag);
    flags_[static_cast<size_t>(tag)]->loadTextureNormal(
        GameUtils::filled(picked ? kPickedFlagFile : kFlagFile, code));
}

void LanguageChoose::onChangedRadioButtonSelect(engine::Button* button, FlagEventType type) {
    if (type != FlagEventType::Selected || !button)
        return;
    AudioManager::playEffect(PopupFrame::kClickSound);
    const std::string code = codeOfFlag(button->getTag());
    // A button whose tag is outside the list has no code, and nothing is stored for it.
    if (code.empty())
        return;
    engine::UserDefault::getInstance()->setStringForKey(SettingsKeys::kLanguage, code);
    // Kept on disk at once: the pick must survive the app being closed from the new home screen.
    engine::UserDefault::getInstance()->flush();
    // The code is stored before the texts are read again, and both come before the home screen is
    // created, so that screen is built with the reloaded texts.
    LanguageManager::getInstance()->readFile();
    backHome();
}

void LanguageChoose::backHome() {
    // One way out: the scene is already on its way to the new home screen.
    leaving_ = true;
    // This takes the popup off its parent, which may destroy it, so no member may be used
    // afterwards, here or in the callers.
    PopupFrame::backHome(this);
}
