/*
 * Drives a radio button with touches in a running scene and checks what it reports. Two listeners
 * write to separate logs, one of touch phases and one of selection changes, so a press can be told
 * apart from the selection that follows when the finger lifts. Both logs start empty with the
 * fixture object, so the expected lists hold the whole history of a test.
 */
#include "engine/ui/RadioButton.h"

#include <vector>

#include "engine/ui/UiFixture.h"

using engine::RadioButton;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using Phase = engine::Widget::TouchEventType;

class RadioButtonTest : public UiFixture {
protected:
    void SetUp() override {
        // The base call comes first because it makes scene_, which the button is added to below.
        UiFixture::SetUp();
        button_ = RadioButton::create(solidPicture("back.png", 40, 30, kRed),
                                      solidPicture("cross.png", 10, 10, kRed));
        button_->setPosition(100, 50);
        button_->addTouchEventListener([this](Widget*, Phase phase) { phases_.push_back(phase); });
        button_->addEventListener(
            [this](RadioButton*, RadioButton::EventType type) { selections_.push_back(type); });
        scene_->addChild(button_);
    }

    RadioButton* button_ = nullptr;
    std::vector<Phase> phases_;
    std::vector<RadioButton::EventType> selections_;
};

TEST_F(RadioButtonTest, ItsTextureSizesItAndAPressIsHeardAsItBegins) {
    EXPECT_EQ(button_->getContentSize(), Size(40, 30));
    touchBegan({100, 50});
    EXPECT_EQ(phases_, std::vector<Phase>{Phase::Began}) << "heard before the finger lifts";
    EXPECT_FALSE(button_->isSelected());
    touchEnded({100, 50});
    EXPECT_EQ(phases_, (std::vector<Phase>{Phase::Began, Phase::Ended}));
    EXPECT_TRUE(button_->isSelected());
    EXPECT_EQ(selections_, std::vector<RadioButton::EventType>{RadioButton::EventType::SELECTED});

    tap({100, 50});
    EXPECT_TRUE(button_->isSelected()) << "a second tap leaves it selected";
    EXPECT_EQ(selections_.size(), 1u);
}

TEST_F(RadioButtonTest, ASeeThroughTintedButtonStillTakesTouches) {
    // A see-through button over a picture is the picture's touch area.
    button_->setColor(engine::Color3B::GREEN);
    button_->setOpacity(0);
    EXPECT_FALSE(tapPassesThrough({100, 50}));
    EXPECT_EQ(phases_.front(), Phase::Began);
    // x = 150 is 50 from the button's position, more than its whole width of 40, so the touch
    // misses it.
    EXPECT_TRUE(tapPassesThrough({150, 50})) << "outside its rectangle";
    EXPECT_EQ(button_->getDisplayedOpacity(), 0);
    EXPECT_EQ(button_->getDisplayedColor(), engine::Color3B::GREEN);
}
