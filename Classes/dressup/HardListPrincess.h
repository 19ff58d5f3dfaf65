#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

// The pull-down strip from which the player of the dress-up modes picks the doll (hard) or princess
// (hardest) of the next level. A list button in the top-left corner opens a scrolling strip of body
// pictures under the top edge and dims the rest of the screen. A pick closes the strip and is handed to
// the mode scene through AudioManager's flags, which its next frame applies.
class HardListPrincess : public engine::Node {
public:
    static constexpr const char* kShadowName = "buttonSD";
    static constexpr const char* kListButtonName = "buttonOpenList";
    static constexpr const char* kStripName = "scrollView";
    static constexpr const char* kFrameName = "scrollViewBg";

    [[nodiscard]] static HardListPrincess* create();
    bool init() override;

    // The hard-mode picker, its parts added to `layer`: the 24 dolls, in hard mode's order.
    void createContent(engine::Node* layer);
    // The hardest-mode picker, its parts added to this node: the princesses, in the shared list's order.
    void createContentHardest(engine::Node* layer);

    void clickOnList(engine::Node* layer);
    void clickOFFList(engine::Node* layer);
    void clickOnListHardest();
    void clickOFFListHardest();

    // The entries' touch handlers: only lifting the finger on an entry picks it.
    void btnTouchEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
    void btnTouchEventHardest(engine::Widget* sender, engine::Widget::TouchEventType type);

    // Gives `node` the global z-order `z` and each child, recursively, one more than its parent.
    static void setGlobalZOrderRecursive(engine::Node* node, float z);

    // The hard-mode entries: entry i is doll i of hard mode.
    [[nodiscard]] static const std::vector<std::string>& dollNames();

    [[nodiscard]] const std::vector<std::string>& getItemNames() const { return itemNames_; }
    [[nodiscard]] const std::vector<engine::Button*>& getItemButtons() const { return itemButtons_; }
    [[nodiscard]] int getToggleCount() const { return toggleCount_; }
    [[nodiscard]] engine::Button* getShadowButton() const { return shadowButton_; }

protected:
    HardListPrincess() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    // What tells the two forms apart.
    struct Form {
        int shadowZ;
        int listButtonZ;
        int stripZ;
        int frameZ;
        const char* entryPicture;  // a printf pattern filled with the entry's name
        void (HardListPrincess::*touchHandler)(engine::Widget*, engine::Widget::TouchEventType);
        bool stretchFrame;  // the frame spans the screen (hardest) or keeps its size (hard)
    };
    static const Form kHardForm;
    static const Form kHardestForm;

    void build(engine::Node* parent, const Form& form);
    void addShadowButton(engine::Node* parent, int z);
    void addListButton(engine::Node* parent, int z);
    engine::ListView* addStrip(engine::Node* parent, const Form& form);
    void addEntry(engine::ListView* strip, int index, const Form& form);
    void addFrame(engine::Node* parent, const Form& form);
    void toggle();
    void open(engine::Node* parent);
    void close(engine::Node* parent);
    void pick(engine::Widget* sender, engine::Widget::TouchEventType type);

    engine::Size visibleSize_;
    engine::Node* hostLayer_ = nullptr;
    engine::Button* shadowButton_ = nullptr;
    std::vector<std::string> itemNames_;
    std::vector<engine::Button*> itemButtons_;
    int toggleCount_ = 0;
    bool hardest_ = false;
};
