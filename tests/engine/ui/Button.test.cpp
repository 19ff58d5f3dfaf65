/*
 * Sends touches at scene points to one button and checks the phases and clicks its listeners hear,
 * the picture it shows and the pixels it draws. A press starts with Began, may slide with Moved,
 * and finishes with Ended or Cancelled; the pressed look follows the finger on and off the button,
 * and a click comes only with Ended. The fixture records phases and clicks in fields shared by the
 * listeners and the tests. Table tests whose cases leave lasting changes call build() for each
 * case, or set each changed property again.
 */
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"

using engine::Button;
using engine::Node;
using engine::Vec2;
using engine::Widget;
using Phase = engine::Widget::TouchEventType;

// A 40 × 20 button centred at (100, 50), so it covers x 80..120 and y 40..60, inside a holder node.
class ButtonTest : public UiFixture {
protected:
    // build() adds its holder to scene_, which belongs to the base fixture, so the base is set up
    // first.
    void SetUp() override {
        UiFixture::SetUp();
        build();
    }

    // A fresh holder and button in place of the old ones, with nothing heard yet.
    void build() {
        // Null on the first call. Later calls take the old holder out with its button, which would
        // otherwise lie at the same place and could take the next case's touches.
        if (holder_)
            holder_->removeFromParent();
        holder_ = Node::create();
        scene_->addChild(holder_);
        // The three pictures share a size but not a colour, so either the file name or a drawn
        // pixel tells which look is shown.
        button_ = Button::create(solidPicture("normal.png", 40, 20, kRed),
                                 solidPicture("pressed.png", 40, 20, kGreen),
                                 solidPicture("disabled.png", 40, 20, kBlue));
        button_->setPosition(100, 50);
        button_->addTouchEventListener([this](Widget*, Phase phase) { phases_.push_back(phase); });
        button_->addClickEventListener([this](Widget* sender) {
            EXPECT_EQ(sender, button_);
            ++clicks_;
        });
        holder_->addChild(button_);
        phases_.clear();
        clicks_ = 0;
    }

    // Empty when the button shows no picture, so a comparison with a file name fails instead of
    // reading through null.
    [[nodiscard]] std::string shownFile() const {
        return button_->getShownPicture() ? button_->getShownPicture()->getTextureFileName() : "";
    }

public:  // the cases of a table reach them
    // Plain pointers that own nothing: the scene keeps the holder and the holder keeps the button.
    // The tables' lambdas go through a ButtonTest&, which protected members would not allow from a
    // test's derived class.
    Node* holder_ = nullptr;
    Button* button_ = nullptr;
    std::vector<Phase> phases_;
    int clicks_ = 0;
};

TEST_F(ButtonTest, TakesItsPicturesSizeAndTouchFromTheStart) {
    EXPECT_EQ(button_->getContentSize(), engine::Size(40, 20));
    EXPECT_EQ(button_->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(button_->isTouchEnabled());
    EXPECT_TRUE(button_->getChildren().empty()) << "its pictures are not children";
    EXPECT_EQ(shownFile(), "normal.png");
}

TEST_F(ButtonTest, APressShowsThePressedLookAndAReleaseInsideClicks) {
    button_->setPressedActionEnabled(true);
    touchBegan({100, 50});
    EXPECT_TRUE(button_->isHighlighted());
    EXPECT_EQ(shownFile(), "pressed.png");
    // Full size 1 plus the default zoom of 0.1.
    EXPECT_FLOAT_EQ(button_->getShownScale(), 1.1f);
    EXPECT_EQ(clicks_, 0) << "a click waits for the release";

    touchEnded({100, 50});
    EXPECT_EQ(phases_, (std::vector<Phase>{Phase::Began, Phase::Ended}));
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(button_->isHighlighted());
    EXPECT_EQ(shownFile(), "normal.png");
    EXPECT_FLOAT_EQ(button_->getShownScale(), 1.f);
}

// The button ends at x 120, so 150 is off it and 110 is on it. Moves are reported in both places,
// and the place of the release decides between Ended and Cancelled.
TEST_F(ButtonTest, SlidingOffDropsThePressedLookAndAReleaseOutsideCancels) {
    touchBegan({100, 50});
    touchMoved({150, 50});
    EXPECT_FALSE(button_->isHighlighted());
    EXPECT_EQ(shownFile(), "normal.png");
    touchMoved({110, 50});
    EXPECT_TRUE(button_->isHighlighted()) << "coming back on presses it again";
    touchMoved({150, 50});
    touchEnded({150, 50});
    EXPECT_EQ(phases_,
              (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Moved, Phase::Moved, Phase::Cancelled}));
    EXPECT_EQ(clicks_, 0);

    // A touch the system takes away never clicks either.
    phases_.clear();
    touchBegan({100, 50});
    // The point is inside the button, so it is the cancel and not the position that prevents the
    // click.
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouchCancelled(0, {100, 50});
    EXPECT_EQ(phases_, (std::vector<Phase>{Phase::Began, Phase::Cancelled}));
    EXPECT_EQ(clicks_, 0);
}

// Clicking and swallowing are checked apart, because a button that does not swallow both clicks
// and lets the tap through.
TEST_F(ButtonTest, WhoGetsATapDependsOnTheButtonsState) {
    struct Case {
        const char* name;
        std::function<void(ButtonTest&)> change;
        Vec2 at;
        bool clicks;
        bool passesThrough;
    };
    // Half scale leaves x 90..110, so 115 misses. A quarter turn swaps the sides to x 90..110 and
    // y 30..70, so y 68 hits although the unturned button ends at 60.
    const Case cases[] = {
        {"inside: clicked and swallowed", [](ButtonTest&) {}, {100, 50}, true, false},
        {"on the corner: edges count", [](ButtonTest&) {}, {80, 40}, true, false},
        {"outside the rectangle", [](ButtonTest&) {}, {125, 50}, false, true},
        {"outside the scaled rectangle",
         [](ButtonTest& t) { t.button_->setScale(0.5f); },
         {115, 50},
         false,
         true},
        {"inside the turned rectangle",
         [](ButtonTest& t) { t.button_->setRotation(90); },
         {100, 68},
         true,
         false},
        {"disabled", [](ButtonTest& t) { t.button_->setEnabled(false); }, {100, 50}, false, true},
        {"touch off", [](ButtonTest& t) { t.button_->setTouchEnabled(false); }, {100, 50}, false, true},
        {"touch off and on again",
         [](ButtonTest& t) {
             // Off and on again must leave the button listening exactly once: a lost registration
             // would give no click, a doubled one two.
             t.button_->setTouchEnabled(false);
             t.button_->setTouchEnabled(true);
         },
         {100, 50},
         true,
         false},
        {"hidden", [](ButtonTest& t) { t.button_->setVisible(false); }, {100, 50}, false, true},
        {"in a hidden branch", [](ButtonTest& t) { t.holder_->setVisible(false); }, {100, 50}, false, true},
        {"not swallowing", [](ButtonTest& t) { t.button_->setSwallowTouches(false); }, {100, 50}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each change stays on its button, so every case starts from a new one.
        build();
        c.change(*this);
        // This call makes the tap, so the click count is read after it.
        const bool passed = tapPassesThrough(c.at);
        EXPECT_EQ(clicks_, c.clicks ? 1 : 0);
        EXPECT_EQ(passed, c.passesThrough);
    }
}

TEST_F(ButtonTest, EachLookFallsBackToTheNormalPictureWhenItHasNone) {
    struct Case {
        const char* name;
        std::string pressed;
        std::string disabled;
        bool disable;
        const char* shownWhilePressed;
    };
    // In the last row a pressed picture exists, yet the normal one is shown: a disabled button
    // falls back to normal, not to pressed.
    const Case cases[] = {
        {"pressed picture", "pressed.png", "", false, "pressed.png"},
        {"no pressed picture", "", "", false, "normal.png"},
        {"disabled picture", "", "disabled.png", true, "disabled.png"},
        {"no disabled picture", "pressed.png", "", true, "normal.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        // Replaces all three pictures from build(); an empty name stands for no picture.
        button_->loadTextures("normal.png", c.pressed, c.disabled);
        touchBegan({100, 50});
        button_->setEnabled(!c.disable);  // disabled in the middle of a press: the disabled look wins
        EXPECT_EQ(shownFile(), c.shownWhilePressed);
        touchEnded({100, 50});
        // A button disabled under the finger does not click when it is lifted.
        EXPECT_EQ(clicks_, c.disable ? 0 : 1);
        EXPECT_EQ(phases_.back(), c.disable ? Phase::Cancelled : Phase::Ended);
    }
}

// With Plist the names are looked up as sprite frames and not as files, and the button takes its
// size from the frame, 30 × 16.
TEST_F(ButtonTest, PicturesCanComeFromSpriteFrames) {
    addSolidFrame("play_n", 30, 16, kRed);
    addSolidFrame("play_p", 30, 16, kGreen);
    Button* framed = Button::create("play_n", "play_p", "", Widget::TextureResType::Plist);
    EXPECT_EQ(framed->getContentSize(), engine::Size(30, 16));
    EXPECT_EQ(framed->getShownPicture()->getSpriteFrameName(), "play_n");

    Button* missing = Button::create("no_such_frame", "", "", Widget::TextureResType::Plist);
    ASSERT_NE(missing, nullptr) << "a missing frame leaves a button without a picture, not a null";
    EXPECT_TRUE(logged("no_such_frame"));
}

// The point (125, 50) is background at rest and button while pressed. Pressed, y covers 35..65, so
// (100, 62) shows the growth upwards as well.
TEST_F(ButtonTest, ThePressedPictureIsDrawnZoomedAboutTheCentre) {
    button_->setPressedActionEnabled(true);
    button_->setZoomScale(0.5f);  // 60 × 30 while pressed: x 70..130
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 100, 50), kRed));
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 125, 50), kBlack));

    touchBegan({100, 50});
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 100, 50), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 125, 50), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 100, 62), kGreen));

    // Colour and opacity reach the picture like any node's.
    button_->setColor(engine::Color3B::BLACK);
    // The pressed picture is green, and multiplying it by black leaves black.
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 100, 50), kBlack));
    touchEnded({100, 50});
}

// Both handlers change the button from inside its own click, so touch handling has to survive
// losing its registration or its parent midway.
TEST_F(ButtonTest, AClickHandlerMayRemoveTheButtonOrSwitchItsTouchOff) {
    button_->addClickEventListener([this](Widget* sender) {
        ++clicks_;
        sender->setTouchEnabled(false);  // the usual guard against a second tap
    });
    // The first tap clicks and switches touch off, so the second adds nothing and the count stays
    // at 1.
    tap({100, 50});
    tap({100, 50});
    EXPECT_EQ(clicks_, 1);

    // The first handler left touch off, and without this the next tap would never reach the
    // button.
    button_->setTouchEnabled(true);
    // A new click listener takes the place of the old one: this tap raises the count from 1 to 2,
    // where two listeners would make it 3.
    button_->addClickEventListener([this](Widget* sender) {
        ++clicks_;
        sender->removeFromParent();
    });
    tap({100, 50});
    EXPECT_EQ(clicks_, 2);
    EXPECT_TRUE(holder_->getChildren().empty());
    EXPECT_TRUE(tapPassesThrough({100, 50}));
}

TEST_F(ButtonTest, ItsOwnColourAndOpacityReachItsChildrenOnlyWhileCascading) {
    // A picker entry: the button itself invisible, the picture on it shown.
    auto* picture = engine::Sprite::create(solidPicture("doll.png", 10, 10, kGreen));
    // Measured from the button's lower left corner at (80, 40), this is (100, 50) in the scene.
    // The probe at (85, 45) therefore sees the button alone.
    picture->setPosition(20, 10);
    button_->addChild(picture);
    struct Case {
        const char* name;
        bool cascade;
        engine::Color4B atTheButton;
        engine::Color4B atThePicture;
    };
    const Case cases[] = {
        {"cascade off: the picture keeps its own look", false, kBlack, kGreen},
        {"cascade on: the picture fades with the button", true, kBlack, kBlack},
    };
    // The same button serves both cases; each sets both cascade flags, the opacity and the colour
    // again, so nothing carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button_->setCascadeOpacityEnabled(c.cascade);
        button_->setCascadeColorEnabled(c.cascade);
        button_->setOpacity(0);
        button_->setColor(engine::Color3B::BLACK);
        const engine::RgbaImage frame = drawFrame(scene_);
        EXPECT_TRUE(colorNear(pixelAt(frame, 85, 45), c.atTheButton));
        EXPECT_TRUE(colorNear(pixelAt(frame, 100, 50), c.atThePicture));
        EXPECT_FALSE(tapPassesThrough({85, 45})) << "an invisible button still takes its taps";
    }
    // The dimming look: black at opacity 100 over a white picture.
    button_->setColor(engine::Color3B::BLACK);
    button_->setOpacity(100);
    button_->loadTextureNormal(solidPicture("white.png", 40, 20, kWhite));
    // Black at opacity 100 lets 155/255 of the white background through, which gives 155 in each
    // colour channel.
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_, kWhite), 85, 45), engine::Color4B{155, 155, 155, 255}));
}
