// The harness's touch and key helpers, which the game's scenario tests rely on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventsFixture.h"

using engine::Event;
using engine::EventKeyboard;
using engine::Node;
using engine::Rect;
using engine::Touch;
using engine::Vec2;

// Call listenWithFrames before the input helper under test: it registers the listener and then
// fixes the frame from which frameCount counts. Entries in noted_ look like "moved 10,20 @1", that
// is phase, whole-number point and frames since that start.
class HarnessInputTest : public EventsFixture {
protected:
    // A listener on a box over the whole screen that notes each phase with the point and the frame.
    void listenWithFrames() {
        Node* box = addBox("box", Rect(0, 0, 1334, 750));
        auto* listener = recorder(Claim::Always, true);
        // Builds one callback per phase name. The inner lambda keeps only the pointer to the name,
        // which is enough because the callers pass string literals.
        const auto note = [this](const char* phase) {
            return [this, phase](Touch* touch, Event*) {
                const Vec2 at = touch->getLocation();
                noted_.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                                 std::to_string(static_cast<int>(at.y)) + " @" +
                                 std::to_string(frameCount()));
            };
        };
        // Replaces the recorder's own began callback, so a wrapper has to supply the bool that
        // note's callback lacks. Returning true claims the touch; without the claim the moved and
        // ended phases would not reach this listener.
        listener->onTouchBegan = [note](Touch* touch, Event* event) {
            note("began")(touch, event);
            return true;
        };
        listener->onTouchMoved = note("moved");
        listener->onTouchEnded = note("ended");
        dispatcher_->addEventListenerWithSceneGraphPriority(listener, box);
        start_ = engine::Director::getInstance()->getFrameCount();
    }

    [[nodiscard]] unsigned long frameCount() const {
        return engine::Director::getInstance()->getFrameCount() - start_;
    }

    unsigned long start_ = 0;
    std::vector<std::string> noted_;
};

TEST_F(HarnessInputTest, ATapPressesAndReleasesAFrameApartAndLetsTheReleaseSettle) {
    listenWithFrames();
    tap({100, 200});
    // The release comes one frame after the press, and one more frame runs after it, hence 2
    // frames in total.
    EXPECT_EQ(noted_, (std::vector<std::string>{"began 100,200 @0", "ended 100,200 @1"}));
    EXPECT_EQ(frameCount(), 2u);
}

TEST_F(HarnessInputTest, ADragMovesOncePerFrameAlongTheLineWhileTimePasses) {
    listenWithFrames();
    Node* mover = addBox("mover", Rect(0, 0, 1, 1));
    mover->runAction(engine::MoveBy::create(0.08f, {8, 0}));
    drag({0, 0}, {40, 80}, 0.08f);
    // Four moves split the line into steps of 40/4 = 10 and 80/4 = 20. The release shares frame 4
    // with the last move, and a fifth frame follows it.
    EXPECT_EQ(noted_, (std::vector<std::string>{"began 0,0 @0", "moved 10,20 @1", "moved 20,40 @2",
                                                "moved 30,60 @3", "moved 40,80 @4", "ended 40,80 @4"}));
    EXPECT_EQ(frameCount(), 5u);
    EXPECT_EQ(mover->getPositionX(), 8.f) << "the game's clock ran during the drag";
}

TEST_F(HarnessInputTest, TheBackKeyArrivesAsARelease) {
    auto* listener = engine::EventListenerKeyboard::create();
    std::vector<std::string> keys;
    // Recorded only so that a press would show up as an extra entry and fail the comparison below.
    listener->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { keys.push_back("pressed"); };
    listener->onKeyReleased = [&](EventKeyboard::KeyCode key, Event*) {
        keys.push_back(key == EventKeyboard::KeyCode::Back ? "back released" : "other released");
    };
    dispatcher_->addEventListenerWithFixedPriority(listener, 1);
    keyBack();
    EXPECT_EQ(keys, std::vector<std::string>{"back released"});
}
