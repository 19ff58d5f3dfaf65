/*
 * Builds a pull-down picture strip, opens and closes it, and turns a finger lifted on an entry
 * into a request for the next level. Both modes run through build(), open(), close() and pick(); a
 * Form supplies the differences, and hardest_ tells whether the parts hang under the host layer or
 * under this node. Opening and closing find the parts by child name, so parent and names must
 * match those used in building. The strip and frame get their place from open() or close(), so one
 * of these has to follow the building.
 */
#include "dressup/HardListPrincess.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "shell/AudioManager.h"
#include "shell/GameUtils.h"

using engine::Vec2;

namespace {

constexpr const char* kShadowPicture = "Home/NormalWhite.png";
constexpr const char* kListButtonPicture = "res/btnList.png";
constexpr const char* kEntryButtonPicture = "res/NormalWhite.png";
constexpr const char* kFramePicture = "res/khung1.png";
constexpr const char* kClickSound = "Music/click.mp3";

constexpr uint8_t kShadowOpacity = 100;
constexpr float kEntryPictureScale = 0.4f;
constexpr int kEntryPictureZ = 1;
// The list button sits 0.6 of its size in from the top-left corner while the strip is closed.
constexpr float kListButtonInset = 0.6f;
// Open, the strip hangs this far below the top edge and the list button drops under it.
constexpr float kOpenStripDrop = 170.f;
// On a 640-high screen the strip's centre is at 640 - 170 = 470 and its 265 units reach down to
// 337.5, so the button's centre at 640 - 350 = 290 falls below that edge.
constexpr float kOpenListButtonDrop = 350.f;
// Closed, the strip waits this far above the top edge.
constexpr float kClosedStripRise = 200.f;
constexpr float kStripSideRoom = 100.f;
// Half of this, 132.5, has to stay below kClosedStripRise: with its centre 200 above the top edge,
// the closed strip ends 67.5 above the screen.
constexpr float kStripHeight = 265.f;
constexpr float kEntrySpacing = 100.f;
constexpr float kEntryBottomRoom = 40.f;
constexpr float kFrameWidthStretch = 1.1f;
constexpr float kFrameHeightStretch = 1.05f;

// Hard mode raises its open picker above the doll, whose layout sits at 168.
constexpr int kRaisedShadowZ = 1000;
constexpr int kRaisedListButtonZ = 1001;
constexpr int kRaisedFrameZ = 1002;
constexpr int kRaisedStripZ = 1003;

// Scaled to cover `size` exactly; a missing picture (no size) stays as it is.
void cover(engine::Node* node, const engine::Size& size) {
    // Width and height are scaled apart: a 500 x 400 picture brought to 1000 x 600 gets 2 and 1.5,
    // so its proportions change.
    const engine::Size own = node->getContentSize();
    if (own.width > 0.f && own.height > 0.f)
        node->setScale(size.width / own.width, size.height / own.height);
}

}  // namespace

// In Form's order: shadow and list button at 100, strip 167, frame 166, so the frame lies just
// behind the strip. These stay under the doll's 168 until clickOnList() raises them.
const HardListPrincess::Form HardListPrincess::kHardForm{
    100, 100, 167, 166, "HardMode/Res/Doll_hard_body/%s.png", &HardListPrincess::btnTouchEvent, false};
// Here the list button, at 105, already stands above strip and frame, and clickOnListHardest()
// opens the strip without changing these orders.
const HardListPrincess::Form HardListPrincess::kHardestForm{
    100, 105, 102, 101, "HardUpdate1/%s/body.png", &HardListPrincess::btnTouchEventHardest, true};

HardListPrincess* HardListPrincess::create() {
    return engine::createAutoreleased<HardListPrincess>();
}

bool HardListPrincess::init() {
    if (!Node::init())
        return false;
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    return true;
}

// The position in this list is the doll's number. pick() stores it, and HardMode uses it to index
// this list and its own list of layouts, so a name inserted in the middle shifts the pairing of
// those after it.
const std::vector<std::string>& HardListPrincess::dollNames() {
    static const std::vector<std::string> names{
        "BG1_doll",   "BG11_doll",  "BG10_doll",  "BG5_doll",  "BG6_doll",   "BG7_doll",
        "BG8_doll",   "BG9_doll",   "BG12_doll",  "BG13_doll", "BG15_doll1", "BG15_doll2",
        "BG16_doll1", "BG16_doll2", "BG16_doll3", "BG2_doll1", "BG3_doll",   "BG4_doll",
        "BG9_new1",   "BG4_new2",   "BG5_new3",   "BG10_new4", "BG12_new5",  "BG6_new6"};
    return names;
}

// --- Building -----------------------------------------------------------------------------------------

void HardListPrincess::createContent(engine::Node* layer) {
    // The parts go to the layer while their callbacks call this object, so the picker has to live
    // as long as they do. HardMode sees to that by adding it to the same layer.
    hostLayer_ = layer;
    hardest_ = false;
    itemNames_ = dollNames();
    build(layer, kHardForm);
}

void HardListPrincess::createContentHardest(engine::Node* layer) {
    hostLayer_ = layer;
    hardest_ = true;
    // The names are copied now, so a later change to the shared list does not reach a strip
    // already built.
    itemNames_ = AudioManager::_listPrincessHardest;
    build(this, kHardestForm);
}

// Expects itemNames_ to be filled. itemButtons_ is refilled in the same order, so button i belongs
// to name i. A null parent leaves everything unbuilt.
void HardListPrincess::build(engine::Node* parent, const Form& form) {
    if (!parent)
        return;
    addShadowButton(parent, form.shadowZ);
    addListButton(parent, form.listButtonZ);
    engine::ListView* strip = addStrip(parent, form);
    itemButtons_.clear();
    for (int i = 0; i < static_cast<int>(itemNames_.size()); ++i)
        addEntry(strip, i, form);
    strip->setClippingEnabled(true);
    strip->setItemsMargin(kEntrySpacing);
    strip->setBottomPadding(kEntryBottomRoom);
    // On a 1000-wide screen the strip shows 900 units, while the inner container is set to 500 -
    // 100 = 400.
    strip->setContentSize(engine::Size(visibleSize_.width - kStripSideRoom, kStripHeight));
    strip->setInnerContainerSize(engine::Size(visibleSize_.width * 0.5f - kStripSideRoom, kStripHeight));
    addFrame(parent, form);
}

// Built in its open state, dark and enabled; close() has to run before touches can reach what lies
// under it.
void HardListPrincess::addShadowButton(engine::Node* parent, int z) {
    shadowButton_ = engine::Button::create(kShadowPicture);
    shadowButton_->setPosition(engine::Director::getInstance()->getVisibleOrigin() +
                               Vec2(visibleSize_.width / 2, visibleSize_.height / 2));
    cover(shadowButton_, visibleSize_);
    shadowButton_->setPressedActionEnabled(true);
    parent->addChild(shadowButton_, z, kShadowName);
    shadowButton_->setColor(engine::Color3B::BLACK);
    shadowButton_->setOpacity(kShadowOpacity);
    // While enabled it only takes the touches that miss the open strip.
    shadowButton_->addClickEventListener([](engine::Widget*) { engine::log("btnSD"); });
}

void HardListPrincess::addListButton(engine::Node* parent, int z) {
    engine::Button* button = engine::Button::create(kListButtonPicture);
    const engine::Size size = button->getContentSize();
    // A 100 x 80 button on a 640-high screen is centred at x 60 and y 640 - 48 = 592.
    button->setPosition(kListButtonInset * size.width, visibleSize_.height - kListButtonInset * size.height);
    button->setPressedActionEnabled(true);
    parent->addChild(button, z, kListButtonName);
    button->addClickEventListener([this](engine::Widget*) { toggle(); });
}

engine::ListView* HardListPrincess::addStrip(engine::Node* parent, const Form& form) {
    engine::ListView* strip = engine::ListView::create();
    strip->setDirection(engine::ListView::Direction::Horizontal);
    strip->setTouchEnabled(true);
    strip->setBounceEnabled(true);
    strip->setScrollBarOpacity(0);
    strip->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->addChild(strip, form.stripZ, kStripName);
    return strip;
}

// The button takes the touches and its tag carries the index that pick() reads back; the picture
// is there to be seen. index must be below itemNames_.size(), since it is used unchecked.
void HardListPrincess::addEntry(engine::ListView* strip, int index, const Form& form) {
    engine::Button* entry = engine::Button::create(kEntryButtonPicture);
    entry->addTouchEventListener(
        [this, handler = form.touchHandler](engine::Widget* sender, engine::Widget::TouchEventType type) {
            (this->*handler)(sender, type);
        });
    // The button itself is invisible; the body picture on it shows.
    entry->setCascadeOpacityEnabled(false);
    // With cascading off, this zero stays with the button and does not hide the picture that is
    // its child.
    entry->setOpacity(0);
    entry->setTag(index);
    entry->setAnchorPoint(Vec2(0.5f, 0.5f));
    itemButtons_.push_back(entry);
    strip->pushBackCustomItem(entry);

    engine::Sprite* body = engine::Sprite::create(
        GameUtils::filled(form.entryPicture, itemNames_[static_cast<std::size_t>(index)]));
    body->setScale(kEntryPictureScale);
    const engine::Size size = entry->getContentSize();
    body->setPosition(size.width / 2, size.height / 2);
    entry->addChild(body, kEntryPictureZ);
}

void HardListPrincess::addFrame(engine::Node* parent, const Form& form) {
    engine::Sprite* frame = engine::Sprite::create(kFramePicture);
    const float width = frame->getContentSize().width;
    // A 500-wide picture on a 1000-wide screen gets 1000 / 500 * 1.1 = 2.2 and spans 1100, so it
    // reaches past both sides. The width check guards the division.
    if (form.stretchFrame && width > 0.f)
        frame->setScale(visibleSize_.width / width * kFrameWidthStretch, kFrameHeightStretch);
    parent->addChild(frame, form.frameZ, kFrameName);
}

// --- Opening and closing ------------------------------------------------------------------------------

void HardListPrincess::toggle() {
    // toggleCount_ is a two-state switch, 0 for closed and 1 for open. close() resets it too, so
    // the press after a pick opens the strip again.
    AudioManager::playEffect(kClickSound);
    if (toggleCount_ == 0) {
        toggleCount_ = 1;
        hardest_ ? clickOnListHardest() : clickOnList(hostLayer_);
    } else {
        toggleCount_ = 0;
        hardest_ ? clickOFFListHardest() : clickOFFList(hostLayer_);
    }
}

void HardListPrincess::clickOnList(engine::Node* layer) {
    open(layer);
    if (!layer)
        return;
    const std::pair<const char*, int> raised[] = {{kShadowName, kRaisedShadowZ},
                                                  {kListButtonName, kRaisedListButtonZ},
                                                  {kFrameName, kRaisedFrameZ},
                                                  {kStripName, kRaisedStripZ}};
    // The raised orders remain after closing. They keep shadow, list button, frame and strip in
    // this order from back to front.
    for (const auto& [name, z] : raised) {
        if (engine::Node* part = layer->getChildByName(name))
            part->setLocalZOrder(z);
    }
}

void HardListPrincess::clickOFFList(engine::Node* layer) {
    close(layer);
}

void HardListPrincess::clickOnListHardest() {
    open(this);
}

void HardListPrincess::clickOFFListHardest() {
    close(this);
}

// Undoes close() point by point, so the two must be changed together: the place of strip and
// frame, the flip and height of the list button, and the shadow's colour, opacity and touch.
// Missing parts are skipped.
void HardListPrincess::open(engine::Node* parent) {
    if (!parent)
        return;
    engine::Node* listButton = parent->getChildByName(kListButtonName);
    const Vec2 stripAt(visibleSize_.width * 0.5f, visibleSize_.height - kOpenStripDrop);
    for (const char* name : {kStripName, kFrameName}) {
        if (engine::Node* part = parent->getChildByName(name))
            part->setPosition(stripAt);
    }
    if (listButton) {
        listButton->setScaleY(1.f);
        listButton->setPositionY(visibleSize_.height - kOpenListButtonDrop);
    }
    if (auto* shadow = parent->getChildByName<engine::Button>(kShadowName)) {
        shadow->setColor(engine::Color3B::BLACK);
        shadow->setEnabled(true);
        shadow->setOpacity(kShadowOpacity);
    }
}

void HardListPrincess::close(engine::Node* parent) {
    // Reset before the null check, so the switch reads closed even without a parent to work on.
    toggleCount_ = 0;
    if (!parent)
        return;
    engine::Node* listButton = parent->getChildByName(kListButtonName);
    if (listButton)
        listButton->setScaleY(-1.f);  // its arrow points down: the strip comes down from the top
    const Vec2 stripAt(visibleSize_.width * 0.5f, visibleSize_.height + kClosedStripRise);
    for (const char* name : {kStripName, kFrameName}) {
        if (engine::Node* part = parent->getChildByName(name))
            part->setPosition(stripAt);
    }
    if (listButton)
        listButton->setPositionY(visibleSize_.height -
                                 kListButtonInset * listButton->getContentSize().height);
    if (auto* shadow = parent->getChildByName<engine::Button>(kShadowName)) {
        shadow->setColor(engine::Color3B::WHITE);
        shadow->setOpacity(0);
        shadow->setEnabled(false);  // touches pass through to the board
    }
}

// --- Picking ------------------------------------------------------------------------------------------

void HardListPrincess::btnTouchEvent(engine::Widget* sender, engine::Widget::TouchEventType type) {
    pick(sender, type);
}

void HardListPrincess::btnTouchEventHardest(engine::Widget* sender, engine::Widget::TouchEventType type) {
    pick(sender, type);
}

// A null sender gives index -1, and an index outside itemNames_ ends the call before a choice is
// written.
void HardListPrincess::pick(engine::Widget* sender, engine::Widget::TouchEventType type) {
    // A pick, like the mode's own buttons, is single-shot until the next level clears the lock.
    if (type != engine::Widget::TouchEventType::Ended || AudioManager::isDisableButton)
        return;
    AudioManager::isDisableButton = true;
    AudioManager::playEffect(kClickSound);
    hardest_ ? clickOFFListHardest() : clickOFFList(hostLayer_);
    const long index = sender ? sender->getTag() : -1;
    if (index < 0 || index >= static_cast<long>(itemNames_.size()))
        return;
    engine::log("CHUYEN SANG XE THU %ld", index);
    // These three belong together: the doll's number, false so that HardMode::chooseDoll() takes
    // it instead of the drawn one, and the flag that makes HardMode::update() leave the level.
    AudioManager::choosedCarHard = static_cast<int>(index);
    AudioManager::checkChooseCar = false;
    AudioManager::isChoosePrincess = true;
}

// Depth alone decides: with z 10, two siblings below the node both get 11 and their children 12. A
// null node ends the call.
void HardListPrincess::setGlobalZOrderRecursive(engine::Node* node, float z) {
    if (!node)
        return;
    node->setGlobalZOrder(z);
    for (engine::Node* child : node->getChildren())
        setGlobalZOrderRecursive(child, z + 1);
}
