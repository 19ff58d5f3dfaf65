/*
 * Builds a popup of titled text lines with share buttons and a closing cross on a panel, and
 * reacts to taps on them. The face is made before the lines, because the lines are children of the
 * panel and take their measures from it. Taps on the backdrop, panel and cross raise one shared
 * counter, and the frame update closes the popup when that counter is odd. Taps on the texts and
 * share buttons are passed on to the game manager.
 */
#include "popups/InfoHome.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "popups/AnimatedLabel.h"
#include "popups/PopupFrame.h"
#include "services/GameManager.h"
#include "services/ServiceSettings.h"
#include "shell/AudioManager.h"
#include "shell/LanguageManager.h"

using engine::Vec2;

namespace {

constexpr const char* kTitleFont = "fonts/fnt_info1.fnt";
constexpr const char* kContentFont = "fonts/fnt_info2.fnt";
constexpr const char* kTitleFile = "Language/info_title.png";
constexpr const char* kShareFile = "Home/shareInfo.png";
constexpr const char* kPanelName = "POPUP";
constexpr int kFrontZ = 6;
constexpr float kLabelScale = 0.7f;
constexpr float kRowsInPanel = 7.f;
constexpr float kRowDrop = 20.f;
// Design units kept clear between a line's title and its content, however long the title runs.
constexpr float kTitleContentGap = 12.f;

// One line of the panel. Its title's centre is at P.w / 5 + w(title) × titleCentre; its content's at
// P.w / 5 + w(title) × contentAfterTitle + w(content) × contentCentre (widths unscaled).
struct LineLayout {
    const char* titleKey;
    const char* contentKey;
    int row;
    float titleCentre;
    float contentAfterTitle;
    float contentCentre;
};

// Entries must stay in the order of the Line enum, because the label arrays and the content tags
// are indexed by it. Rows count upwards from the bottom of the panel, so the first line has the
// highest row.
constexpr std::array<LineLayout, InfoHome::kLineCount> kLines = {{
    {"COMPANY", "COMPANY_CONTENT", 5, 0.5f, 1.f, 1.f / 3.5f},
    {"FANPAGE", "FANPAGE_CONTENT", 4, 0.5f, 1.f, 1.f / 3.f},
    {"IOS", "IOS_CONTENT", 3, 1.f / 2.25f, 1.05f, 1.f / 6.f},
    {"ANDROID", "ANDROID_CONTENT", 2, 0.5f, 1.f, 1.f / 3.5f},
}};

struct LineTexts {
    std::string title;
    std::string content;
};

// The lines in the current language: the language file the home screen read holds them; the
// game-information file gives any it lacks, and a text neither has shows the look-up's fallback.
std::array<LineTexts, InfoHome::kLineCount> readLineTexts() {
    LanguageManager* languages = LanguageManager::getInstance();
    std::array<LineTexts, InfoHome::kLineCount> texts;
    for (size_t i = 0; i < kLines.size(); ++i)
        texts[i] = {languages->getStringForKey(kLines[i].titleKey),
                    languages->getStringForKey(kLines[i].contentKey)};
    // The first pass has already copied its texts out, and only those equal to kMissingText are
    // asked for again, so a text found before this read is kept.
    languages->readInfo();
    for (size_t i = 0; i < kLines.size(); ++i) {
        // The pair holds a pointer to the text, so writing through the loop's copy still changes
        // the entry in texts.
        for (auto [text, key] : {std::pair{&texts[i].title, kLines[i].titleKey},
                                 std::pair{&texts[i].content, kLines[i].contentKey}}) {
            if (*text == LanguageManager::kMissingText)
                *text = languages->getStringForKey(key);
        }
    }
    return texts;
}

// The width before scaling, or 0 for a label that could not be made, which lets the layout sums go
// on without it.
float widthOf(const AnimatedLabel* label) {
    return label ? label->getContentSize().width : 0.f;
}

// The least centre x that keeps a content label, drawn at its scale, clear of its title: in some
// languages the title runs longer than the layout's share of it and would reach into the content.
float clearOfTitle(const AnimatedLabel* title, const AnimatedLabel* content) {
    if (!title)
        return 0.f;
    // Half of the scaled width is added because positions are centres. A title at x 150 and 100
    // wide ends at 150 + 35 = 185, so a content 200 wide needs its centre at 185 + 12 + 70 = 267
    // or further right.
    const float titleRight = title->getPositionX() + widthOf(title) * kLabelScale / 2.f;
    return titleRight + kTitleContentGap + widthOf(content) * kLabelScale / 2.f;
}

}  // namespace

InfoHome* InfoHome::create() {
    return engine::createAutoreleased<InfoHome>();
}

bool InfoHome::init() {
    if (!Layer::init())
        return false;
    PopupFrame::claimEveryTouch(this);
    createFace();
    createLabel();
    // The link and share handlers use this pointer without a check. Their listeners are already in
    // place, but they cannot run until a touch arrives after init.
    facade_ = GameManager::getInstance();
    return true;
}

// --- The face ------------------------------------------------------------------------------------

void InfoHome::createFace() {
    // Kept in a member because createLabel later takes the wrapping width from it.
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    backdrop_ = PopupFrame::addBackdrop(this, visibleSize_);
    popupBackground_ = PopupFrame::addPanel(this, visibleSize_);
    popupBackground_->setName(kPanelName);
    const engine::Size panel = popupBackground_->getContentSize();
    title_ = engine::Sprite::create(kTitleFile);
    title_->setPosition(Vec2(panel.width / 2.f, panel.height - title_->getContentSize().height));
    popupBackground_->addChild(title_, kFrontZ);
    closeCross_ = engine::Sprite::create(PopupFrame::kCloseFile);
    const engine::Size cross = closeCross_->getContentSize();
    closeCross_->setPosition(Vec2(panel.width - cross.width * 1.5f, panel.height - cross.height));
    popupBackground_->addChild(closeCross_, kFrontZ);
    addPrincesses();
    addClosingListeners();
    engine::log("totalClick: ___%d", totalClick_);
    parAround();
    // Without the frame update the taps would still be counted, but nothing would act on the
    // count.
    scheduleUpdate();
}

void InfoHome::addPrincesses() {
    const engine::Size panel = popupBackground_->getContentSize();
    // Her final place depends on her own size, so she is added at a provisional spot and moved
    // once that size can be read.
    princessLeft_ =
        PopupFrame::addPrincess(popupBackground_, PopupFrame::kPrincessInRuffles, true, Vec2(5.f, 7.f), 0);
    const engine::Size left = princessLeft_->getContentSize();
    princessLeft_->setPosition(Vec2(left.width / 14.f, left.height * 0.9f));
    princessRight_ =
        PopupFrame::addPrincess(popupBackground_, PopupFrame::kPrincessInGown, false, Vec2(-5.f, -7.f), 0);
    princessRight_->setPosition(Vec2(panel.width * 0.95f, princessRight_->getContentSize().height / 3.f));
}

void InfoHome::parAround() {
    PopupFrame::parAround(this, popupBackground_);
}

// --- Closing -------------------------------------------------------------------------------------
// A tap beside the panel reaches only the backdrop (+1), one on the panel the panel and the backdrop
// (+2), one on the cross all three (+3): an odd count closes the popup.

void InfoHome::addClosingListeners() {
    // All three listeners must be able to receive the same tap. If the panel's listener kept a tap
    // from the backdrop, the count would rise by 1 instead of 2 and a tap on the panel would close
    // the popup.
    PopupFrame::listenInside(backdrop_, false, [this] { countTouch(true, true); });
    PopupFrame::listenInside(popupBackground_, false, [this] { countTouch(false, false); });
    PopupFrame::listenInside(closeCross_, false, [this] { countTouch(true, false); });
}

void InfoHome::countTouch(bool withClick, bool logCount) {
    ++totalClick_;
    if (withClick)
        AudioManager::playEffect(PopupFrame::kClickSound);
    // Only the backdrop asks for the log, so a tap that reaches several listeners writes one line.
    if (logCount)
        engine::log("totalClick: ___%d", totalClick_);
}

void InfoHome::update(float /*dt*/) {
    // The count is never reset, so only its parity matters: two taps on the panel make 4 and the
    // popup stays, then one beside it makes 5 and closes it. Testing here rather than in
    // countTouch lets every listener of a tap count first; otherwise the first +1 of a panel tap
    // would already close the popup.
    if (totalClick_ % 2 == 1)
        backHome();
}

void InfoHome::backHome() {
    // The count stays odd, so a further update would start the return home a second time.
    unscheduleUpdate();
    PopupFrame::backHome(this);
}

// --- The lines -----------------------------------------------------------------------------------

void InfoHome::createLabel() {
    const engine::Size panel = popupBackground_->getContentSize();
    const int maxLineWidth = static_cast<int>(visibleSize_.width * 0.5f);
    const std::array<LineTexts, kLineCount> texts = readLineTexts();
    const auto makeLabel = [&](const char* font, const std::string& text) {
        AnimatedLabel* label =
            AnimatedLabel::createWithBMFont(font, text, engine::TextHAlignment::Left, maxLineWidth, Vec2());
        // A label whose font cannot be set stays null in its array. Every later use has to allow
        // for that, as the checks below and widthOf do.
        if (label) {
            label->setScale(kLabelScale);
            popupBackground_->addChild(label);
        }
        return label;
    };
    for (size_t i = 0; i < kLines.size(); ++i)
        titles_[i] = makeLabel(kTitleFont, texts[i].title);
    for (size_t i = 0; i < kLines.size(); ++i)
        contents_[i] = makeLabel(kContentFont, texts[i].content);
    const float left = panel.width / 5.f;
    for (size_t i = 0; i < kLines.size(); ++i) {
        const LineLayout& line = kLines[i];
        // On a panel 700 high a row is 100, so row 5 lies at y 480 and row 2 at y 180.
        const float y = panel.height / kRowsInPanel * static_cast<float>(line.row) - kRowDrop;
        const float titleWidth = widthOf(titles_[i]);
        // The title must be placed before its content, because clearOfTitle reads the title's
        // position.
        if (titles_[i])
            titles_[i]->setPosition(Vec2(left + titleWidth * line.titleCentre, y));
        if (contents_[i]) {
            // With left at 100, a company title 80 wide and a content 140 wide, this gives 100 +
            // 80 + 40 = 220. The title then ends at 168, clearOfTitle asks for 168 + 12 + 49 =
            // 229, and the larger value is used.
            const float laidOut =
                left + titleWidth * line.contentAfterTitle + widthOf(contents_[i]) * line.contentCentre;
            contents_[i]->setPosition(Vec2(std::max(laidOut, clearOfTitle(titles_[i], contents_[i])), y));
            // Tags start at 1, so Company has tag 1 and ThisStore tag 4; listenToContent relies on
            // the same offset.
            contents_[i]->setTag(static_cast<int>(i) + 1);
            listenToContent(contents_[i]);
        }
    }
    // The store line of this platform waits until the store may be shown.
    const bool gateOpen = GameManager::getInstance()->getIsValidate();
    // Hiding leaves the labels in place, so the other lines keep their rows whether the gate is
    // open or not.
    for (AnimatedLabel* label : {titles_[ThisStore], contents_[ThisStore]}) {
        if (label)
            label->setVisible(gateOpen);
    }
    // The buttons take their positions from the content labels, so this has to follow the loop
    // that places them. Button 1 belongs to ThisStore and is shown or hidden together with that
    // line.
    addShareButtons();
    shareButtons_[1]->setVisible(gateOpen);
}

void InfoHome::listenToContent(AnimatedLabel* content) {
    PopupFrame::listenInside(content, true, [this, content] {
        switch (content->getTag()) {
            case Company + 1:
                companyLink();
                break;
            case Fanpage + 1:
                fanpageLink();
                break;
            case OtherStore + 1:
                iosLink();
                break;
            // The tag of ThisStore has no case of its own and is handled here.
            default:
                androidLink();
                break;
        }
    });
}

void InfoHome::addShareButtons() {
    // The order of this table fixes the indices in shareButtons_: 0 for the other store, 1 for
    // this one.
    const std::array<std::pair<Line, void (InfoHome::*)(engine::Widget*, engine::Widget::TouchEventType)>, 2>
        shares = {{{OtherStore, &InfoHome::shareLink}, {ThisStore, &InfoHome::shareLinkAnd}}};
    for (size_t i = 0; i < shares.size(); ++i) {
        // Named apart: clang 14 cannot capture a structured binding.
        const Line line = shares[i].first;
        const auto handler = shares[i].second;
        engine::Button* button = engine::Button::create(kShareFile);
        // The offset is half the unscaled width, while the label is drawn at 0.7. For a content
        // 200 wide the text ends 70 from its centre and the button's position is at 100, 30 past
        // the end. Without a content label the button keeps its default position.
        if (const AnimatedLabel* content = contents_[line])
            button->setPosition(content->getPosition() + Vec2(widthOf(content) * 0.5f, 0.f));
        button->addTouchEventListener(
            [this, handler](engine::Widget* sender, engine::Widget::TouchEventType type) {
                (this->*handler)(sender, type);
            });
        popupBackground_->addChild(button);
        shareButtons_[i] = button;
    }
}

// --- Links and sharing -----------------------------------------------------------------------------

void InfoHome::companyLink() {
    engine::log("share companyLink clicked");
    facade_->openFanpage();
}

void InfoHome::fanpageLink() {
    engine::log("share fanpageLink clicked");
    facade_->openFanpage();
}

void InfoHome::iosLink() {
    engine::log("share iosLink clicked");
    facade_->openAppOnAppStore(ServiceSettings::gameStoreId(), ServiceSettings::gameOtherStoreId());
}

void InfoHome::androidLink() {
    engine::log("share androidLink clicked");
    facade_->openAppOnPlayStore(ServiceSettings::gameStoreId(), ServiceSettings::gameOtherStoreId());
}

void InfoHome::shareLink(engine::Widget* /*sender*/, engine::Widget::TouchEventType type) {
    // A button reports several phases of one touch, so reacting to the end alone shares once per
    // tap and ignores a touch that is cancelled.
    if (type == engine::Widget::TouchEventType::Ended)
        facade_->shareSocial(ServiceSettings::shareLink());
}

void InfoHome::shareLinkAnd(engine::Widget* /*sender*/, engine::Widget::TouchEventType type) {
    if (type == engine::Widget::TouchEventType::Ended)
        facade_->shareSocial(ServiceSettings::downloadLink());
}
