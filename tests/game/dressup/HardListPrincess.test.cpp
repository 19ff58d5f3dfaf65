/*
 * Drives the strip from which a doll is picked, in its two forms: one puts its parts on the mode
 * layer, the other keeps them as its own children. A test builds the picker closed, opens it with
 * the list button and then taps an entry, drags the strip or closes it again. The outcome is read
 * from static flags of AudioManager, which tell that a pick was made, which entry it was and
 * whether the buttons are locked. A board under everything shows whether touches get through.
 */
#include "dressup/HardListPrincess.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/shell/ShellFixture.h"
#include "shell/AudioManager.h"

using engine::Node;
using engine::Vec2;
using Phase = engine::Widget::TouchEventType;

// A 1334 × 750 mode layer with a board under everything that notes the touches reaching it, and the
// picker built on it the way hard mode builds it (closed).
class HardListPrincessTest : public ShellFixture {
protected:
    static constexpr float kWidth = 1334;
    static constexpr float kHeight = 750;

    void SetUp() override {
        ShellFixture::SetUp();
        engine::Scene* scene = runScene(engine::Scene::create());
        layer_ = engine::Layer::create();
        scene->addChild(layer_);
        board_ = Node::create();
        board_->setContentSize(engine::Size(kWidth, kHeight));
        layer_->addChild(board_);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            boardHeard_ = true;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, board_);
    }

    // Creates the parts on layer_ before clickOFFList() moves them to the closed position. The
    // picker goes onto the layer last; its parts are its siblings there, which is why part() looks
    // them up on layer_.
    void buildHard() {
        picker_ = HardListPrincess::create();
        picker_->createContent(layer_);
        picker_->clickOFFList(layer_);
        layer_->addChild(picker_, 100);
    }

    // Clears the flag first, so a touch from an earlier step cannot count as this one.
    bool tapReachesTheBoard(const Vec2& point) {
        boardHeard_ = false;
        tap(point);
        return boardHeard_;
    }

    [[nodiscard]] Node* part(const char* name) const { return layer_->getChildByName(name); }
    // The position is in the layer's own space; it serves as a touch point because the layer is
    // left at the scene's origin.
    [[nodiscard]] Vec2 listButtonAt() const { return part(HardListPrincess::kListButtonName)->getPosition(); }
    // Converts the entry's anchor point to world space at the moment of the call, so it follows
    // the strip when that opens or scrolls. The index must lie within getItemButtons().
    [[nodiscard]] Vec2 entryAt(int i) const {
        return picker_->getItemButtons()[static_cast<std::size_t>(i)]->convertToWorldSpaceAR(Vec2());
    }
    // A click played at another volume than the current AudioManager::volume is not counted, so
    // the tests check the volume as well as the sound.
    static int clicks() {
        const auto& plays = engine::AudioEngine::getPlayLog();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(), [](const engine::AudioPlay& play) {
            return play.path == "Music/click.mp3" && play.volume == AudioManager::volume;
        }));
    }
    static bool picked() { return AudioManager::isChoosePrincess; }

    engine::Layer* layer_ = nullptr;
    Node* board_ = nullptr;
    HardListPrincess* picker_ = nullptr;
    bool boardHeard_ = false;
};

TEST_F(HardListPrincessTest, StartsClosedWithTheStripOutOfSightAndTheBoardFree) {
    buildHard();
    EXPECT_EQ(picker_->getItemNames(), HardListPrincess::dollNames());
    ASSERT_EQ(picker_->getItemButtons().size(), 24u);
    // Tags equal list positions, so the last of 24 entries has tag 23.
    EXPECT_EQ(picker_->getItemButtons()[23]->getTag(), 23);
    // Closed, the strip and frame are parked 200 above the top edge, at y = 750 + 200 = 950.
    EXPECT_EQ(part(HardListPrincess::kStripName)->getPosition(), Vec2(kWidth / 2, kHeight + 200));
    EXPECT_EQ(part(HardListPrincess::kFrameName)->getPosition(), Vec2(kWidth / 2, kHeight + 200));
    Node* listButton = part(HardListPrincess::kListButtonName);
    EXPECT_FLOAT_EQ(listButton->getScaleY(), -1.f) << "its arrow points down";
    // Both offsets follow the button's own size: a 100 wide button has x = 60, so with a centred
    // anchor 10 stays free at the left edge.
    EXPECT_FLOAT_EQ(listButton->getPositionX(), 0.6f * listButton->getContentSize().width);
    EXPECT_FLOAT_EQ(listButton->getPositionY(), kHeight - 0.6f * listButton->getContentSize().height);
    engine::Button* shadow = picker_->getShadowButton();
    EXPECT_FALSE(shadow->isEnabled());
    EXPECT_EQ(shadow->getOpacity(), 0);
    EXPECT_EQ(shadow->getBoundingBox().size, engine::Size(kWidth, kHeight)) << "it covers the screen";
    EXPECT_TRUE(tapReachesTheBoard({kWidth / 2, 200}));
}

TEST_F(HardListPrincessTest, OpeningDimsTheBoardAndClosingLeavesTheLevelAsItWas) {
    buildHard();
    tap(listButtonAt());
    EXPECT_EQ(picker_->getToggleCount(), 1);
    EXPECT_EQ(clicks(), 1);
    engine::Button* shadow = picker_->getShadowButton();
    EXPECT_TRUE(shadow->isEnabled());
    EXPECT_EQ(shadow->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(shadow->getOpacity(), 100);
    // Raised above the doll (168) in the order dimming, list button, frame, strip.
    EXPECT_EQ(shadow->getLocalZOrder(), 1000);
    EXPECT_EQ(part(HardListPrincess::kListButtonName)->getLocalZOrder(), 1001);
    EXPECT_EQ(part(HardListPrincess::kFrameName)->getLocalZOrder(), 1002);
    EXPECT_EQ(part(HardListPrincess::kStripName)->getLocalZOrder(), 1003);
    EXPECT_EQ(part(HardListPrincess::kStripName)->getPosition(), Vec2(kWidth / 2, kHeight - 170));
    // Only the height is tested, 750 - 350 = 400, since x is read from the same button.
    EXPECT_EQ(listButtonAt(), Vec2(listButtonAt().x, kHeight - 350));
    EXPECT_FLOAT_EQ(part(HardListPrincess::kListButtonName)->getScaleY(), 1.f);

    EXPECT_FALSE(tapReachesTheBoard({kWidth / 2, 200}))
        << "the dimming takes the touches that miss the strip";
    EXPECT_TRUE(logged("btnSD"));

    // The position is read again because opening has moved the button down to y = 400.
    tap(listButtonAt());
    EXPECT_EQ(picker_->getToggleCount(), 0);
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(part(HardListPrincess::kStripName)->getPosition(), Vec2(kWidth / 2, kHeight + 200));
    EXPECT_EQ(shadow->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(shadow->getOpacity(), 0);
    EXPECT_TRUE(tapReachesTheBoard({kWidth / 2, 200}));
    EXPECT_FALSE(picked());
    EXPECT_TRUE(AudioManager::checkChooseCar);
    EXPECT_FALSE(AudioManager::isDisableButton);
}

TEST_F(HardListPrincessTest, OnlyLiftingTheFingerOnAnEntryPicksIt) {
    buildHard();
    engine::Button* entry = picker_->getItemButtons()[5];
    for (const Phase phase : {Phase::Began, Phase::Moved, Phase::Cancelled}) {
        SCOPED_TRACE(static_cast<int>(phase));
        picker_->btnTouchEvent(entry, phase);
        EXPECT_FALSE(picked());
        EXPECT_FALSE(AudioManager::isDisableButton);
    }
    EXPECT_EQ(clicks(), 0);

    tap(listButtonAt());
    tap(entryAt(2));
    EXPECT_TRUE(picked());
    EXPECT_EQ(AudioManager::choosedCarHard, 2);
    EXPECT_FALSE(AudioManager::checkChooseCar);
    EXPECT_TRUE(AudioManager::isDisableButton);
    EXPECT_TRUE(logged("CHUYEN SANG XE THU 2"));
    // One click came from opening the strip and one from the entry.
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(picker_->getToggleCount(), 0) << "a pick closes the strip";
    EXPECT_EQ(part(HardListPrincess::kStripName)->getPosition(), Vec2(kWidth / 2, kHeight + 200));

    // Until the next level clears the lock, a second pick does nothing.
    AudioManager::isChoosePrincess = false;
    // The strip is closed by now, so the handler is called directly. isDisableButton is still true
    // from the first pick, and the choice stays at 2, not 7.
    picker_->btnTouchEvent(picker_->getItemButtons()[7], Phase::Ended);
    EXPECT_FALSE(picked());
    EXPECT_EQ(AudioManager::choosedCarHard, 2);
}

TEST_F(HardListPrincessTest, DraggingAlongTheStripScrollsItWithoutPicking) {
    buildHard();
    tap(listButtonAt());
    auto* strip = dynamic_cast<engine::ListView*>(part(HardListPrincess::kStripName));
    ASSERT_NE(strip, nullptr);
    const Vec2 before = entryAt(3);
    drag(entryAt(3), entryAt(3) - Vec2(400, 0), 0.5f);
    // The extra 2 s let any glide after the release run out before the positions are read.
    step(2.f);
    EXPECT_FALSE(picked());
    EXPECT_LT(entryAt(3).x, before.x - 300);
    EXPECT_LT(strip->getInnerContainerPosition().x, 0.f);
    EXPECT_EQ(picker_->getToggleCount(), 1) << "still open";
}

TEST_F(HardListPrincessTest, TheHardestFormKeepsItsPartsAndTheSharedOrder) {
    // The unknown name sits before the last one, so picking entry 2 further down shows that a
    // missing picture does not shift the indices.
    AudioManager::_listPrincessHardest = {"Prin3_China", "NoSuchPrincess", "Prin1_Arabic"};
    picker_ = HardListPrincess::create();
    picker_->createContentHardest(layer_);
    picker_->clickOFFListHardest();
    HardListPrincess::setGlobalZOrderRecursive(picker_, 1000);
    layer_->addChild(picker_, 2, "hardList");

    EXPECT_EQ(picker_->getItemNames(), AudioManager::_listPrincessHardest);
    EXPECT_TRUE(logged("HardUpdate1/NoSuchPrincess/body.png")) << "a missing body is an empty picture";
    EXPECT_EQ(part(HardListPrincess::kStripName), nullptr) << "the parts belong to the picker itself";
    // Here the list button (105) lies above the strip (102) and frame (101), while the other form
    // draws the strip on top at 1003.
    const std::pair<const char*, int> zs[] = {{HardListPrincess::kShadowName, 100},
                                              {HardListPrincess::kListButtonName, 105},
                                              {HardListPrincess::kStripName, 102},
                                              {HardListPrincess::kFrameName, 101}};
    for (const auto& [name, z] : zs) {
        SCOPED_TRACE(name);
        ASSERT_NE(picker_->getChildByName(name), nullptr);
        EXPECT_EQ(picker_->getChildByName(name)->getLocalZOrder(), z);
        // The picker itself got 1000 above, so its direct children are one higher.
        EXPECT_FLOAT_EQ(picker_->getChildByName(name)->getGlobalZOrder(), 1001);
    }
    Node* frame = picker_->getChildByName(HardListPrincess::kFrameName);
    // The frame becomes 10% wider than the screen whatever its picture size: 1334 × 1.1 = 1467.4.
    EXPECT_FLOAT_EQ(frame->getScaleX(), kWidth / frame->getContentSize().width * 1.1f);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 1.05f);

    tap(picker_->getChildByName(HardListPrincess::kListButtonName)->getPosition());
    EXPECT_EQ(picker_->getToggleCount(), 1);
    tap(entryAt(2));
    EXPECT_EQ(AudioManager::choosedCarHard, 2);
    EXPECT_TRUE(picked());
    EXPECT_EQ(picker_->getChildByName(HardListPrincess::kStripName)->getPosition(),
              Vec2(kWidth / 2, kHeight + 200));
}

TEST_F(HardListPrincessTest, GlobalZOrdersGrowByOneWithEachGeneration) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    Node* sibling = Node::create();
    root->addChild(child);
    root->addChild(sibling);
    child->addChild(grandchild);
    HardListPrincess::setGlobalZOrderRecursive(root, 7);
    EXPECT_FLOAT_EQ(root->getGlobalZOrder(), 7);
    EXPECT_FLOAT_EQ(child->getGlobalZOrder(), 8);
    // The sibling gets 8 like the first child: the value follows depth, not the order of visiting.
    EXPECT_FLOAT_EQ(sibling->getGlobalZOrder(), 8);
    EXPECT_FLOAT_EQ(grandchild->getGlobalZOrder(), 9);
    HardListPrincess::setGlobalZOrderRecursive(nullptr, 3);  // nothing to do
}
