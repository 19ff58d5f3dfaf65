/*
 * Drives TouchInput directly with finger ids and points, and checks what a listener on the
 * dispatcher hears. The fixture registers one all-at-once listener whose four callbacks append to
 * heard_, so the tests can check the order of phases, the points and the identity of the Touch
 * objects. The cases cover a finger's normal life, phases for a finger that is not down, and an id
 * that begins again before its release.
 */
#include "engine/events/TouchInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "support/EngineHarness.h"

using engine::Event;
using engine::EventListenerTouchAllAtOnce;
using engine::Touch;
using engine::TouchInput;
using engine::Vec2;

// What one touch looked like when a listener heard it.
struct Heard {
    std::string phase;
    int id;
    // Copied when the phase is heard, since the same Touch object carries later phases and its
    // points change with them.
    Vec2 location, previous, start;
    // Kept for comparing addresses; the tests do not read through it after the callback.
    const Touch* touch;
};

class TouchInputTest : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = note("began");
        listener->onTouchesMoved = note("moved");
        listener->onTouchesEnded = note("ended");
        listener->onTouchesCancelled = note("cancelled");
        dispatcher().addEventListenerWithFixedPriority(listener, 1);
    }

    static engine::EventDispatcher& dispatcher() {
        return *engine::Director::getInstance()->getEventDispatcher();
    }

    // Appends one entry per touch, so a single callback with several touches gives several
    // entries, in the order of the vector.
    EventListenerTouchAllAtOnce::TouchesCallback note(const char* phase) {
        return [this, phase](const std::vector<Touch*>& touches, Event*) {
            for (const Touch* t : touches)
                heard_.push_back({phase, t->getId(), t->getLocation(), t->getPreviousLocation(),
                                  t->getStartLocation(), t});
        };
    }

    std::vector<std::string> phases() const {
        std::vector<std::string> out;
        for (const Heard& h : heard_)
            out.push_back(h.phase + " " + std::to_string(h.id));
        return out;
    }

    // Constructed with the fixture object, before SetUp registers the listener.
    TouchInput input_{dispatcher()};
    std::vector<Heard> heard_;
};

TEST_F(TouchInputTest, OneTouchObjectCarriesAFingerFromBeganToEnd) {
    input_.began(4, {10, 20});
    input_.moved(4, {15, 30});
    input_.moved(4, {18, 31});
    input_.ended(4, {20, 35});
    ASSERT_EQ(phases(), (std::vector<std::string>{"began 4", "moved 4", "moved 4", "ended 4"}));
    const Heard& began = heard_[0];
    EXPECT_EQ(began.location, Vec2(10, 20));
    EXPECT_EQ(began.previous, Vec2(10, 20));
    // The previous point is that of the phase before, (15, 30), while the start stays at the began
    // point, (10, 20), however many moves follow.
    const Heard& secondMove = heard_[2];
    EXPECT_EQ(secondMove.location, Vec2(18, 31));
    EXPECT_EQ(secondMove.previous, Vec2(15, 30));
    EXPECT_EQ(secondMove.start, Vec2(10, 20));
    EXPECT_EQ(heard_[3].location, Vec2(20, 35));
    for (const Heard& h : heard_)
        EXPECT_EQ(h.touch, began.touch) << h.phase;
    EXPECT_EQ(input_.getLiveTouchCount(), 0u);
}

TEST_F(TouchInputTest, PhasesForAFingerThatIsNotDownAreIgnoredWithALogLine) {
    struct Case {
        const char* name;
        void (TouchInput::*phase)(int, const Vec2&);
        const char* logText;
    };
    const Case cases[] = {
        {"moved", &TouchInput::moved, "touch 7 moved without a began"},
        {"ended", &TouchInput::ended, "touch 7 ended without a began"},
        {"cancelled", &TouchInput::cancelled, "touch 7 cancelled without a began"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (input_.*c.phase)(7, {1, 1});
        EXPECT_TRUE(logged(c.logText));
    }
    // A release removes the finger, so the second ended is treated like the stray phases above.
    // The final list holds just this one began and ended, which also shows that the three stray
    // phases sent nothing to the listener.
    input_.began(7, {1, 1});
    input_.ended(7, {1, 1});
    input_.ended(7, {1, 1});  // a second release of the same finger
    EXPECT_EQ(phases(), (std::vector<std::string>{"began 7", "ended 7"}));
}

TEST_F(TouchInputTest, FingersAreKeptApartAndCancelledWhenTheirIdReturns) {
    input_.began(1, {0, 0});
    input_.began(2, {50, 50});
    input_.moved(2, {60, 60});
    // The old touch is cancelled first and a new one then begins under the same id, so fingers 1
    // and 2 are live afterwards and the count is 2, not 3.
    input_.began(1, {100, 100});  // the platform lost finger 1's release
    EXPECT_TRUE(logged("touch 1 began while still down"));
    EXPECT_EQ(input_.getLiveTouchCount(), 2u);
    input_.cancelAll();
    EXPECT_EQ(input_.getLiveTouchCount(), 0u);
    EXPECT_EQ(phases(), (std::vector<std::string>{"began 1", "began 2", "moved 2", "cancelled 1", "began 1",
                                                  "cancelled 1", "cancelled 2"}));
    EXPECT_EQ(heard_[3].location, Vec2(0, 0)) << "the lost finger is cancelled where it was";
    // The returning id gets a Touch of its own instead of continuing the cancelled one.
    EXPECT_NE(heard_[4].touch, heard_[0].touch);
}
