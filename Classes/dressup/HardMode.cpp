/*
 * Runs a drag-and-drop dressing level: the finished doll is shown, its pieces fly to waiting
 * spots, and the player drags them back until none is left. init() builds the level in a fixed
 * order; touches then pass through onTouchBegan, onTouchMoved and onTouchEnded to judgeDrop, and
 * placePiece schedules the check that leads to the win, the photo and the end buttons. pieces_,
 * sprites_offs_, homeMarkers_ and shadows_ share one index and must grow and shrink together.
 * AudioManager's flags outlive the scene: they hold the button lock and tell the next level which
 * doll to show.
 */
#include "dressup/HardMode.h"

#include <functional>

#include "dressup/HardListPrincess.h"
#include "dressup/HardPieceRules.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CurveEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/layout/CsbReader.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "puzzle/BallEndGame.h"
#include "puzzle/PuzzleButtons.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "shell/GameUtils.h"
#include "shell/SettingsKeys.h"
#include "shell/ShuffleBag.h"

using engine::Director;
using engine::Sprite;
using engine::Vec2;

namespace {

// --- Set-up ---
constexpr const char* kSheets[][2] = {
    {"HardMode/Res/HARDMODE.plist", "HardMode/Res/HARDMODE.pvr.ccz"},
    {"HardMode/Res/newDoll.plist", "HardMode/Res/newDoll.pvr.ccz"},
};
// Hidden sprites of this frame serve as home markers and as the end timer. A dropped piece has to
// touch the home marker's box, so this picture's size decides how exact a drop must be.
constexpr const char* kMarkerFrame = "know.png";
constexpr const char* kBlockerFrame = "shadow_bg.png";
constexpr float kGravityUp = 10.f;
constexpr int kStageZ = 0;
constexpr int kMarkerZ = 0;
constexpr int kDollZ = 168;
// Above the doll's 168, so a blocker is asked about a touch before the pieces in the doll's layout
// are.
constexpr int kBlockerZ = 170;
constexpr int kButtonZ = 100;
constexpr int kPickerZ = 100;
constexpr float kCameraScale = 0.8f;
constexpr float kButtonFloatSeconds = 1.3f;
const Vec2 kButtonFloat(5.f, 7.f);
// The layout keeps spare nodes under these tags; they are no part of the doll.
constexpr int kSpareTags[] = {19, 20, 21, 22, 23};
constexpr int kFewestChildren = 7;
constexpr int kMostChildren = 21;
// Tall screens show the doll lower, wide ones higher, and 2:3 ones (height / width strictly between
// these) a little lower than wide ones.
constexpr float kTallScreenHeight = 760.f;
constexpr float kTallDollDrop = 30.f;
constexpr float kWideDollRise = 20.f;
constexpr double kClassicShapeLow = 0.65;
constexpr double kClassicShapeHigh = 0.7;
constexpr float kClassicDollDrop = 20.f;
// Pieces start in front of everything; a held piece is drawn above all, a dragged one almost.
constexpr int kSetUpPieceZ = 20;
constexpr int kHeldZ = 1000;
constexpr int kDraggedZ = 100;
constexpr const char* kUndraggableName = "btnClose";
constexpr float kShadowDrop = 10.f;
constexpr uint8_t kShadowOpacity = 60;
constexpr float kGuideDelay = 2.5f;

// --- The opening and the return to waiting ---
constexpr float kPreviewSeconds = 2.f;
constexpr float kPreviewEasePeriod = 0.3f;
constexpr float kBeat = 0.05f;
constexpr float kFlySeconds = 0.3f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kReturnEasePeriod = 0.5f;
constexpr float kWiggleSeconds = 0.1f;
constexpr float kWiggleDegrees = 30.f;
constexpr float kTwinkleEvery = 4.f;
constexpr int kTwinkleZ = 1;

// --- Placement and the win ---
constexpr int kEffectZ = 500;
constexpr int kBallGameZ = 1001;
constexpr float kWinCheckDelay = 0.3f;
constexpr float kBallsDelay = 1.f;
constexpr int kMarkerTagOffset = 10;
// The win background copy lies behind every piece, wings included, so the photo shows them all.
constexpr int kPhotoBackgroundZ = -2;

// --- End buttons and leaving ---
constexpr float kEndButtonStartWidths = 1.5f;
constexpr float kEndButtonSeconds = 3.5f;
constexpr float kEndButtonEasePeriod = 0.6f;
constexpr float kNextRestWidths = 8.f / 9.f;
constexpr float kReplayRestWidths = 1.f / 9.f;
constexpr int kNextButtonZ = 24;
constexpr int kReplayButtonZ = 23;
constexpr int kHardInterstitialEvery = 2;
constexpr float kInterstitialDelay = 0.4f;
constexpr float kCarrierLife = 1.f;
constexpr float kNewLevelFadeSeconds = 1.f;

// --- Curtains and blockers ---
constexpr float kCurtainWait = 1.f;
constexpr float kCurtainSeconds = 1.f;
constexpr float kTopCurtainScaleY = 1.3f;
constexpr float kCurtainSwaySeconds = 2.f;
constexpr float kCurtainSwayDegrees = 10.f;
constexpr float kCurtainFadeSeconds = 0.5f;
constexpr float kTallPanelDrop = 90.f;
constexpr float kPanelDrop = 40.f;
constexpr float kOpeningBlockSlideSeconds = 1.5f;
constexpr float kOpeningBlockSlideHeights = 1.5f;
constexpr float kDropBlockSeconds = 0.75f;
constexpr float kDropBlockSlideHeights = 2.5f;

// --- The photo ---
constexpr int kPhotoPopupZ = 1500;
// The ball game's balls and poppers are drawn scene-wide above the rest; the popup must be above them.
constexpr float kPhotoPopupGlobalZ = 300.f;
constexpr int kPhotoShadeZ = 1997;
constexpr int kPhotoZ = 2000;
constexpr double kPhotoShadeStretch = 1.3;
constexpr float kPhotoScale = 0.86f;
constexpr uint8_t kFrameShadowOpacity = 30;
constexpr int kFrameShadowZ = -2;
constexpr int kWhiteFrameZ = -1;
constexpr int kPhotoButtonZ = 1;
constexpr float kRestoreDelay = 0.4f;

enum class Side { Left, Right, Top };

// One part of the theatre's dressing. side chooses its path in remOpen, and variantPicture
// replaces picture when curtainVariant_ is set.
struct CurtainPart {
    const char* picture;
    const char* variantPicture;
    // Has to be unique among the scene's children, because remClose finds the part again by it.
    int tag;
    Side side;
    // A curtain is stretched over the height and slides to the edge; a side panel keeps its size and
    // comes to rest a little lower.
    bool isPanel;
};

const CurtainPart kCurtainParts[] = {
    {"HardMode/Res/curtain_top.png", "HardMode/Res/curtain_top2.png", HardMode::kTopCurtainTag, Side::Top,
     false},
    {"HardMode/Res/curtain_left.png", "HardMode/Res/curtain_left2.png", 221, Side::Left, false},
    {"HardMode/Res/bg_choose_left.png", "HardMode/Res/bg_choose_left2.png", 222, Side::Left, true},
    {"HardMode/Res/curtain_right.png", "HardMode/Res/curtain_right2.png", 223, Side::Right, false},
    {"HardMode/Res/bg_choose_right.png", "HardMode/Res/bg_choose_right2.png", 224, Side::Right, true},
};

// The stages by background name; any other name gets the theatre and its second set of curtains.
struct StageList {
    const char* picture;
    std::vector<std::string> backgrounds;
};
// Full names are compared: BG9_doll belongs to the second stage but BG9_new1 to the first.
const StageList kStages[] = {
    {"Background/Hard/bg1.png",
     {"BG2_doll1", "BG1_doll2", "BG5_doll", "BG3_doll", "BG1_doll", "BG10_doll", "BG11_doll", "BG13_doll",
      "BG12_doll", "BG9_new1", "BG4_new2", "BG12_new5", "BG6_new6"}},
    {"Background/Hard/bg2.png",
     {"BG9_doll", "BG4_doll", "BG6_doll", "BG7_doll", "BG8_doll", "BG5_new3", "BG10_new4"}},
};
constexpr const char* kFirstStage = "Background/Hard/bg1.png";
constexpr const char* kTheatreStage = "Background/Hard/bg3.png";

// Ordered from low screens to high ones; photoFrameSizesFor picks a row by its position here.
const HardMode::PhotoFrameSizes kPhotoFrameRows[] = {
    {"1 4s", 1.18f, Vec2(1.05f, 1.15f), Vec2(1.07f, 1.17f)},
    {"2 4s", 1.18f, Vec2(1.05f, 1.05f), Vec2(1.07f, 1.07f)},
    {"3 4s", 1.3f, Vec2(1.05f, 1.4f), Vec2(1.07f, 1.4f)},
};
constexpr float kMiddleRowHeight = 650.f;
constexpr float kTallRowHeight = 970.f;

engine::EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

// Stretched over the visible size; a missing picture (no size) stays as it is.
void fillVisible(engine::Node* node, float w, float h) {
    // The scale comes from the present picture's size, so this has to be called again after a
    // texture change.
    const engine::Size size = node->getContentSize();
    if (size.width > 0.f && size.height > 0.f)
        node->setScale(w / size.width, h / size.height);
}

void floatForever(engine::Node* button) {
    // The two legs are relative and cancel out, so the button is back where it began after 2.6
    // seconds and does not drift.
    button->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kButtonFloatSeconds, kButtonFloat),
                                 engine::MoveBy::create(kButtonFloatSeconds, kButtonFloat * -1.f))));
}

engine::EventListenerTouchOneByOne* swallowingListener(
    std::function<bool(engine::Touch*, engine::Node*)> onBegan) {
    // The node is taken from the event and not captured, so one listener can be cloned for several
    // nodes and each clone reports its own. The caller still has to register the result.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [onBegan = std::move(onBegan)](engine::Touch* touch, engine::Event* event) {
        return onBegan(touch, event->getCurrentTarget());
    };
    return listener;
}

// The whole subtree at one scene-wide order, so it keeps its own drawing order inside.
void raiseOverEverything(engine::Node* node) {
    node->setGlobalZOrder(kPhotoPopupGlobalZ);
    for (engine::Node* child : node->getChildren())
        raiseOverEverything(child);
}

}  // namespace

engine::Scene* HardMode::createScene() {
    return createModeScene<HardMode>(kGravityUp);
}

HardMode* HardMode::create() {
    return engine::createAutoreleased<HardMode>();
}

// Entry i goes with entry i of backgroundNames(), not with the number in the name: index 8 is
// Doll_10 with BG12_doll, and index 18 is Doll_8 with BG9_new1. Change both lists together.
const std::vector<std::string>& HardMode::dollNames() {
    static const std::vector<std::string> names{
        "Doll",    "Doll_1",  "Doll_2",  "Doll_3",  "Doll_4",  "Doll_5",  "Doll_6",  "Doll_7",
        "Doll_10", "Doll_11", "Doll_12", "Doll_13", "Doll_14", "Doll_15", "Doll_16", "Doll_17",
        "Doll_18", "Doll_19", "Doll_8",  "Doll_9",  "Doll_20", "Doll_21", "Doll_22", "Doll_23"};
    return names;
}

const std::vector<std::string>& HardMode::backgroundNames() {
    // The picker lists the dolls by the same names, in the same order.
    return HardListPrincess::dollNames();
}

// An unknown name is no error: BG15_doll1 is in neither list, so it gets bg3.png and the second
// set of curtains.
HardMode::Stage HardMode::stageFor(const std::string& backgroundName) {
    for (const StageList& stageList : kStages) {
        for (const std::string& name : stageList.backgrounds) {
            if (name == backgroundName)
                return {stageList.picture, false};
        }
    }
    return {kTheatreStage, true};
}

// BG15_doll1 becomes BG15. Without an underscore find() returns npos, and substr() then gives back
// the whole name.
std::string HardMode::shortBackgroundName(const std::string& backgroundName) {
    return backgroundName.substr(0, backgroundName.find('_'));
}

// A layout of n pieces holds n markers and one body, 2n + 1 children: 15 children give 7 pieces.
// An even count, or one outside 7 to 21, does not fit this pattern and gives 0, a level without
// pieces to drag.
int HardMode::pieceCountFor(int childCount) {
    const bool odd = childCount % 2 == 1;
    return odd && childCount >= kFewestChildren && childCount <= kMostChildren ? (childCount - 1) / 2 : 0;
}

// The limits belong to the row above them: a height of 640 gives the first row, 650 and 768 the
// second, 970 the third.
const HardMode::PhotoFrameSizes& HardMode::photoFrameSizesFor(float height) {
    if (height < kMiddleRowHeight)
        return kPhotoFrameRows[0];
    return height < kTallRowHeight ? kPhotoFrameRows[1] : kPhotoFrameRows[2];
}

// --- Set-up -------------------------------------------------------------------------------------------

bool HardMode::init() {
    // The order of the steps below matters: the camera button is placed from the menu button,
    // addStage needs the chosen name, the pieces need the touch template, remOpen needs the
    // curtain set, and actionBegin needs the piece lists and the blockers.
    if (!AdsScene::init())
        return false;
    loadSheetsOnce();
    // Opens the lock that the picker, the menu button or an end button closed in the level before;
    // without this the new level's buttons would not react.
    AudioManager::isDisableButton = false;
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    w_ = visible.width;
    h_ = visible.height;
    engine::Random::seedCRandFromClock();
    createTouchTemplate();
    addMenuButton();
    addCameraButton();
    chooseDoll();
    addStage();
    // Counted after loadDollLayout has removed the spare nodes and before addBody may add a body,
    // since either would change the result of pieceCountFor.
    const int childCount = loadDollLayout() ? static_cast<int>(dollLayout_->getChildrenCount()) : 0;
    pieceCount_ = pieceCountFor(childCount);
    tagSprite_ = pieceCount_ > 0 ? pieceCount_ + kFirstMarkerTag : 0;
    addBody();
    for (int tag = 1; tag <= pieceCount_; ++tag) {
        auto* piece = dynamic_cast<Sprite*>(dollLayout_->getChildByTag(tag));
        engine::Node* marker = dollLayout_->getChildByTag(tag + kMarkerTagOffset);
        // A tag lacking one of its two nodes is skipped as a whole, so that the four parallel
        // lists keep the same length. Such a piece cannot be dragged, and the win does not wait
        // for it.
        if (!piece || !marker) {
            engine::log("HardMode: %s has no piece or no marker for tag %d", dollName_.c_str(), tag);
            continue;
        }
        addPiece(piece);
        sprites_offs_.push_back(marker);
    }
    addOffMarkers();
    logSetUp(childCount);
    addEndTimerMarker();
    addTouchBlockers();
    remOpen();
    actionBegin();
    addEndButtons();
    addPicker();
    addGuide();
    initAdsScene();
    return true;
}

void HardMode::loadSheetsOnce() {
    // The flag is static and outlives the scene, so later levels skip the loading.
    if (AudioManager::loadResHard)
        return;
    for (const auto& sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet[0], sheet[1]);
    AudioManager::loadResHard = true;
}

// The template itself is not registered with the dispatcher; addPiece registers a clone of it for
// its piece. The handlers tell the pieces apart by the event's current target.
void HardMode::createTouchTemplate() {
    touchTemplate_ = engine::EventListenerTouchOneByOne::create();
    touchTemplate_->setSwallowTouches(true);
    touchTemplate_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    touchTemplate_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    touchTemplate_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
}

void HardMode::addMenuButton() {
    menuButton_ = PuzzleButtons::addMenuButton(this, w_, h_, [this] {
        if (AudioManager::isDisableButton)
            return;
        // The end buttons and the picker use the same lock, so once one way out of the level is
        // taken the others stay shut.
        AudioManager::isDisableButton = true;
        menuButton_->setEnabled(false);
        imageHomeButton(menuButton_);
    });
}

void HardMode::addCameraButton() {
    cameraButton_ = engine::Button::create("Home/camera_bt.png");
    floatForever(cameraButton_);
    // Placed one full button height below the menu button. It remains hidden until isWin shows it.
    cameraButton_->setPosition(Vec2(menuButton_->getPositionX(),
                                    menuButton_->getPositionY() - cameraButton_->getContentSize().height));
    cameraButton_->setPressedActionEnabled(true);
    cameraButton_->setScale(kCameraScale);
    cameraButton_->setVisible(false);
    addChild(cameraButton_, kButtonZ, kCameraName);
    cameraButton_->addClickEventListener([this](engine::Widget*) { takeScreenShoot(); });
}

void HardMode::chooseDoll() {
    std::vector<int>& order = AudioManager::_ranTrafic1;
    // order refers to AudioManager's own list, so the cycle of dolls carries on from level to
    // level.
    const int drawn = ShuffleBag::drawNext(order, AudioManager::current_hard_index, kDollCount);
    if (AudioManager::checkChooseCar) {
        ranCsb_ = drawn;
    } else {
        // A doll picked by hand (the picker or replay) still uses up a step of the cycle.
        ranCsb_ = AudioManager::choosedCarHard;
        // A choice by hand counts for one level; the next one goes back to the drawn number.
        AudioManager::checkChooseCar = true;
    }
    // The number indexes both name lists without a further check, so a value such as -1 is
    // replaced by 0 here.
    if (ranCsb_ < 0 || ranCsb_ >= kDollCount) {
        engine::log("HardMode: doll %d is out of range, showing the first", ranCsb_);
        ranCsb_ = 0;
    }
    dollName_ = dollNames()[static_cast<size_t>(ranCsb_)];
    backgroundName_ = backgroundNames()[static_cast<size_t>(ranCsb_)];
    engine::log("________________________________________ranCsb:   %d", ranCsb_);
    engine::log(" _________________________________________trafics.size: %d",
                static_cast<int>(dollNames().size()));
    engine::log("________________________________________trafics.at : %s", dollName_.c_str());
    engine::log(" ________________________________________AudioManager::_ranTrafic1.size: %d",
                static_cast<int>(order.size()));
}

void HardMode::addStage() {
    stage_ = Sprite::create(kFirstStage);
    stage_->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    stage_->setAnchorPoint(Vec2(0.5f, 0.5f));
    stage_->setTag(kStageTag);
    addChild(stage_, kStageZ);
    const Stage chosen = stageFor(backgroundName_);
    stage_->setTexture(chosen.picture);
    fillVisible(stage_, w_, h_);
    // Kept for remOpen, which runs later in init() and chooses the matching pictures.
    curtainVariant_ = chosen.curtainVariant;
}

// Leaves a usable dollLayout_ in either case: when the file cannot be loaded an empty node takes
// its place, and false tells init() to count no children.
bool HardMode::loadDollLayout() {
    dollLayout_ = engine::CsbReader::createNode(GameUtils::filled("HardMode/Vexlo/%s.csb", dollName_));
    const bool loaded = dollLayout_ != nullptr;
    if (!loaded) {
        engine::log("HardMode: no layout for %s, the doll has no pieces", dollName_.c_str());
        dollLayout_ = engine::Node::create();
    }
    engine::log(" ________________________________________Size: %f", static_cast<double>(h_));
    dollLayout_->setPosition(
        Vec2(w_ / 2.f, h_ > kTallScreenHeight ? h_ / 2.f - kTallDollDrop : h_ / 2.f + kWideDollRise));
    if (h_ <= kTallScreenHeight)
        engine::log("ti le Iphone6");
    // At 960 x 640 the ratio is 0.667, so the height 320 + 20 = 340 set above is replaced by 320 -
    // 20 = 300. At 1136 x 640 it is 0.563 and 340 stays. At 1024 x 768 it is 0.75 and the tall
    // rule gives 384 - 30 = 354.
    const double shape = static_cast<double>(h_) / static_cast<double>(w_);
    if (shape > kClassicShapeLow && shape < kClassicShapeHigh) {
        engine::log("ti le Iphone4");
        dollLayout_->setPosition(Vec2(w_ / 2.f, h_ / 2.f - kClassicDollDrop));
    }
    dollLayout_->setAnchorPoint(Vec2(0.5f, 0.5f));
    for (const int tag : kSpareTags)
        dollLayout_->removeChildByTag(tag, true);
    return loaded;
}

void HardMode::addBody() {
    body_ = dynamic_cast<Sprite*>(dollLayout_->getChildByTag(kBodyTag));
    if (!body_) {
        // Everything that waits on the body (the win check, the photo's restore) still needs a node.
        engine::log("HardMode: %s has no body", dollName_.c_str());
        body_ = Sprite::create();
        dollLayout_->addChild(body_, 0, kBodyTag);
    }
    body_->setLocalZOrder(0);
    // The body picture goes by the background's name, while the layout file goes by the doll's
    // name; both come from the same index.
    body_->setTexture(GameUtils::filled("HardMode/Res/Doll_hard_body/%s.png", backgroundName_));
    body_->setVisible(true);
    // At 168 the layout covers the picker's closed strip and frame, at 167 and 166, and lies under
    // the blockers at 170.
    addChild(dollLayout_, kDollZ);
}

// Must run while the piece still stands where the layout put it, because that place is recorded as
// its home. It adds one entry to pieces_, homeMarkers_ and shadows_; init() adds the fourth, to
// sprites_offs_.
void HardMode::addPiece(Sprite* piece) {
    piece->setAnchorPoint(Vec2(0.5f, 0.5f));
    piece->setLocalZOrder(kSetUpPieceZ);
    pieces_.push_back(piece);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchTemplate_->clone(), piece);

    Sprite* home = GameUtils::frameSprite(kMarkerFrame);
    // The marker is a child of the scene but holds the piece's position in the layout's
    // coordinates. judgeDrop and placePiece rely on that when they compare or copy it, and
    // addGuide converts it through dollLayout_.
    home->setPosition(piece->getPosition());
    home->setVisible(false);
    addChild(home, kMarkerZ);
    homeMarkers_.push_back(home);

    Sprite* shadow = Sprite::createWithSpriteFrame(piece->getSpriteFrame());
    shadow->setRotation(piece->getRotation());
    shadow->setVisible(false);
    const engine::Size own = shadow->getContentSize();
    // The shadow is the piece's child and so moves with it. It is centred on the piece and lowered
    // by 10, and order -1 puts it behind.
    shadow->setPosition(Vec2(own.width / 2.f, own.height / 2.f - kShadowDrop));
    shadow->setContentSize(piece->getContentSize());
    shadow->setColor(engine::Color3B::BLACK);
    shadow->setOpacity(0);
    shadow->setAnchorPoint(Vec2(0.5f, 0.5f));
    shadows_.push_back(shadow);
    piece->addChild(shadow, -1);

    // The wait equals the preview, so the piece is seen at full size before it shrinks.
    setSmallScale(piece, kPreviewSeconds);
    setBasrZOrder2(piece);
    addParForTinySp(piece, dollName_);
    // Runs after the layout's own picture is set, and shows the worn picture during the preview
    // where the rule asks for it; actionBegin later changes to the waiting picture.
    firstTextureNeedChange(piece, dollName_);
}

// The markers are hidden but not removed, because their positions are the waiting spots and their
// tags are checked at a drop.
void HardMode::addOffMarkers() {
    for (int tag = kFirstMarkerTag; tag < tagSprite_; ++tag) {
        if (engine::Node* marker = dollLayout_->getChildByTag(tag))
            marker->setVisible(false);
    }
}

void HardMode::logSetUp(int childCount) const {
    // This can be one more than childCount when addBody had to supply a body.
    engine::log("node->getChildrenCount : %d", static_cast<int>(dollLayout_->getChildrenCount()));
    engine::log(" sprites_offs.size: %d", static_cast<int>(sprites_offs_.size()));
    engine::log(" x: %d", childCount);
    engine::log(" y: %d", pieceCount_ + 1);
    engine::log(" tagSprite: %d", tagSprite_);
}

void HardMode::addEndTimerMarker() {
    // A clock in the form of a hidden sprite: after the win update() moves it left from the
    // middle, and the end buttons come when it crosses x = 0.
    endTimerMarker_ = GameUtils::frameSprite(kMarkerFrame);
    const engine::Rect box = getBoundingBox();
    endTimerMarker_->setPosition(Vec2(box.getMidX(), box.getMidY()));
    endTimerMarker_->setVisible(false);
    addChild(endTimerMarker_);
}

void HardMode::addTouchBlockers() {
    for (Sprite*& blocker : blockers_) {
        blocker = GameUtils::frameSprite(kBlockerFrame);
        // Without its picture a blocker must still cover the screen.
        if (blocker->getContentSize().width <= 0.f || blocker->getContentSize().height <= 0.f)
            blocker->setContentSize(engine::Size(w_, h_));
        // After the fallback size above, the scale simply becomes 1.
        fillVisible(blocker, w_, h_);
        blocker->setOpacity(0);
        blocker->setVisible(false);
        addChild(blocker, kBlockerZ);
    }
}

void HardMode::addEndButtons() {
    nextButton_ = Sprite::create("Home/next_bt.png");
    // Both end buttons wait off the screen, this one at 1.5 widths and the other at -1.5. They get
    // their listeners in controlEndGame.
    nextButton_->setPosition(Vec2(kEndButtonStartWidths * w_, h_ / 2.f));
    addChild(nextButton_, kNextButtonZ, kNextButtonTag);
    replayButton_ = Sprite::create("Home/replay_bt.png");
    replayButton_->setPosition(Vec2(-kEndButtonStartWidths * w_, h_ / 2.f));
    addChild(replayButton_, kReplayButtonZ, kReplayButtonTag);
}

void HardMode::addPicker() {
    HardListPrincess* picker = HardListPrincess::create();
    picker->createContent(this);
    // Puts strip and frame above the screen and turns the shadow off; as built, the shadow would
    // dim the level and take its touches.
    picker->clickOFFList(this);
    // Being a child of the scene keeps the picker alive for the button callbacks that point to it.
    addChild(picker, kPickerZ);
}

void HardMode::addGuide() {
    engine::log("_______***_____________YOU ARE PLAYING WITH HARD MODE !");
    // front() below would be undefined on the empty lists of a doll without pieces.
    if (pieces_.empty())
        return;
    engine::Node* firstOff = sprites_offs_.front();
    const Vec2 from = firstOff->getParent()->convertToWorldSpace(firstOff->getPosition());
    // The home marker's numbers belong to the layout's space, so they are converted through the
    // layout and not through the marker's own parent.
    const Vec2 to = dollLayout_->convertToWorldSpace(homeMarkers_.front()->getPosition());
    AudioManager::getInstance()->guide(SettingsKeys::kGuideHard, from, to, pieces_.front(), body_, this,
                                       kGuideDelay);
}

// --- Piece rules --------------------------------------------------------------------------------------

void HardMode::setSmallScale(Sprite* piece, float delay) {
    // A name without a waiting scale starts no action, and the piece keeps its size.
    if (const auto scale = HardPieceRules::waitingScale(piece->getName()))
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                  engine::ScaleTo::create(kShrinkSeconds, *scale)));
}

// The same rule as setSmallScale but at once, for a piece that has just been let go.
void HardMode::setScaleFast(engine::Node* piece) {
    if (const auto scale = HardPieceRules::waitingScale(piece->getName()))
        piece->setScale(*scale);
}

// A name without a base order keeps the one it has, which after a drag is the dragged order;
// placePiece then falls back to savedBaseZOrder_.
void HardMode::setBasrZOrder2(engine::Node* piece) {
    if (const auto z = HardPieceRules::baseZOrder(piece->getName()))
        piece->setLocalZOrder(*z);
}

void HardMode::addParForTinySp(Sprite* piece, const std::string& doll) {
    if (!HardPieceRules::twinkles(piece->getName(), doll, piece->getTag()))
        return;
    engine::log("_________tiny");
    // The raw pointer is sound because the action runs on that same piece and ends with it.
    auto* twinkle = engine::CallFunc::create([piece] {
        engine::ParticleSystemQuad* sparkle =
            engine::ParticleSystemQuad::create("Particle/HardTiny/parHardSmall.plist");
        if (!sparkle)
            return;
        sparkle->setStartSize(7.f);
        sparkle->setEndSize(9.f);
        sparkle->setEndSizeVar(10.f);
        // One every few seconds for the whole level: spent ones must go.
        sparkle->setAutoRemoveOnFinish(true);
        const engine::Size size = piece->getContentSize();
        sparkle->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
        piece->addChild(sparkle, kTwinkleZ);
    });
    // stopAllActions() ends this loop as well, which is why sendHome starts it anew.
    piece->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kTwinkleEvery), twinkle)));
}

// A picture rule has three moments: here the worn picture is shown at set-up if placedAtSetUp says
// so, secondTextureNeedChange shows the waiting one, and checkChangeTexture brings the worn one
// back when the piece is placed.
void HardMode::firstTextureNeedChange(Sprite* piece, const std::string& doll) {
    const HardPieceRules::PictureSwap* swap = HardPieceRules::pictureSwap(piece->getName(), doll);
    if (swap && swap->placedAtSetUp)
        piece->setTexture(swap->placedPicture);
}

void HardMode::secondTextureNeedChange(Sprite* piece, const std::string& doll) {
    if (const HardPieceRules::PictureSwap* swap = HardPieceRules::pictureSwap(piece->getName(), doll))
        piece->setTexture(swap->awayPicture);
}

void HardMode::checkChangeTexture(Sprite* piece, const std::string& doll) {
    if (const HardPieceRules::PictureSwap* swap = HardPieceRules::pictureSwap(piece->getName(), doll))
        piece->setTexture(swap->placedPicture);
}

// --- The opening and dragging -------------------------------------------------------------------------

void HardMode::actionBegin() {
    // The blocker is laid before the pieces start to move, so that none can be caught during the
    // preview.
    stopTouch5sBegin();
    engine::Random::seedCRandFromClock();
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Sprite* piece = pieces_[i];
        shadows_[i]->setVisible(true);
        // The shadow keeps opacity 0 for 2 seconds and then needs 2 more to reach 60, so it
        // appears once its piece has left the doll.
        shadows_[i]->runAction(
            engine::Sequence::create(engine::DelayTime::create(kPreviewSeconds),
                                     engine::FadeTo::create(kPreviewSeconds, kShadowOpacity)));
        // A move by nothing is just a 2 second wait. After 0.05 more the piece flies for 0.3
        // seconds and arrives at 2.35. MoveTo can take the marker's position as it is, since piece
        // and marker are both children of the layout.
        piece->runAction(
            engine::Sequence::create(engine::EaseElasticIn::create(
                                         engine::MoveBy::create(kPreviewSeconds, Vec2()), kPreviewEasePeriod),
                                     engine::DelayTime::create(kBeat),
                                     engine::MoveTo::create(kFlySeconds, sprites_offs_[i]->getPosition()),
                                     engine::DelayTime::create(kBeat)));
        // A separate action, so the picture changes at 2 seconds, when the preview ends and just
        // before the flight.
        piece->runAction(engine::Sequence::create(
            engine::DelayTime::create(kPreviewSeconds),
            engine::CallFunc::create([this, piece] { secondTextureNeedChange(piece, dollName_); })));
    }
}

bool HardMode::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    selectedNode_ = target;
    if (!PuzzleButtons::touchInside(touch, target))
        return false;
    touchPoint_ = target->convertToNodeSpace(touch->getLocation());
    // A held piece follows the finger at full size: a return or a shrink still under way would fight it.
    target->stopAllActions();
    target->setScale(1.f);
    // Read before the lift to 1000; placePiece returns a piece without a base order to this value.
    savedBaseZOrder_ = target->getLocalZOrder();
    target->setLocalZOrder(kHeldZ);
    engine::log("Tag: %d ", target->getTag());
    return true;
}

void HardMode::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    engine::Node* target = event->getCurrentTarget();
    selectedNode_ = target;
    // Once dragged, the piece drops from 1000 to 100, still above the set-up order of 20. Adding
    // the finger's step below, instead of jumping to the finger, keeps the gripped spot under it.
    target->setLocalZOrder(kDraggedZ);
    if (target->getName() != kUndraggableName)
        target->setPosition(target->getPosition() + touch->getDelta());
}

void HardMode::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::log("TouchesEnded.. ");
    engine::Node* target = event->getCurrentTarget();
    selectedNode_ = target;
    setBasrZOrder2(target);
    // From here on judgeDrop measures the piece's box at its waiting size.
    setScaleFast(target);
    // The return is begun before the drop is judged. Its actions move nothing until a later frame,
    // so judgeDrop still finds the piece where it was let go, and placePiece cancels the return if
    // the place is right.
    setPosByAction();
    // Converted because the pieces' boxes are in the layout's coordinates.
    judgeDrop(dollLayout_->convertToNodeSpace(touch->getLocation()));
}

// Looks at each unplaced piece whose box holds the point, not just at the held one, so a single
// drop can place two pieces that overlap. A point outside all the boxes places nothing and plays
// no sound.
void HardMode::judgeDrop(const Vec2& dropPoint) {
    size_t i = 0;
    while (i < pieces_.size()) {
        Sprite* piece = pieces_[i];
        if (!piece->getBoundingBox().containsPoint(dropPoint)) {
            ++i;
            continue;
        }
        piece->setAnchorPoint(Vec2(0.5f, 0.5f));
        // An overlap of the boxes is enough, the piece need not be centred. The tags must differ
        // by 10 as well: piece 3 belongs to marker 13.
        const bool overHome = piece->getBoundingBox().intersectsRect(homeMarkers_[i]->getBoundingBox());
        if (overHome && piece->getTag() == sprites_offs_[i]->getTag() - kMarkerTagOffset) {
            placePiece(i);  // entry i is gone: the next piece now stands at i
        } else {
            failDrop();
            ++i;
        }
    }
}

// index must be valid in all four lists. When this returns the entry is gone and later pieces have
// moved down by one, so indexes held by a caller are out of date.
void HardMode::placePiece(size_t index) {
    Sprite* piece = pieces_[index];
    ++placedCount_;
    // Has to come before the erase below: after the last piece is taken out, pieces_.front() would
    // no longer exist.
    if (placedCount_ != 0 && AudioManager::choosedHard)
        AudioManager::getInstance()->destoyGuide(SettingsKeys::kGuideHard, pieces_.front(), body_, this);
    AudioManager::playEffect("Music/magic6.mp3");
    // A named piece goes back to its own order: the guide hand may have lifted it when the touch began.
    if (const auto base = HardPieceRules::baseZOrder(piece->getName()))
        piece->setLocalZOrder(*base);
    else if (piece == selectedNode_)
        piece->setLocalZOrder(savedBaseZOrder_);
    // Comes after the base order and overrides it where the name has an order of its own for the
    // placed state.
    if (const auto z = HardPieceRules::placedZOrder(piece->getName()))
        piece->setLocalZOrder(*z);
    piece->setScale(1.f);
    shadows_[index]->setVisible(false);
    piece->setRotation(0.f);
    piece->setPosition(homeMarkers_[index]->getPosition());
    // Ends the return that onTouchEnded began, which would otherwise pull the piece off the doll
    // again. It also stops the twinkle.
    piece->stopAllActions();
    checkChangeTexture(piece, dollName_);
    // A placed piece stays put: with its listener paused it can no longer be picked up.
    dispatcher()->pauseEventListenersForTarget(piece);
    // The effect becomes a child of the scene and not of the layout, hence the world position.
    startEffect("Particle/HardTiny/parHardTiny2.plist",
                dollLayout_->convertToWorldSpace(piece->getPosition()), 7.f, 9.f);
    // The slot is empty when the particle file could not be loaded.
    if (effectSlot_) {
        effectSlot_->setEndSizeVar(10.f);
        effectSlot_->setEndColor(engine::Color4F{1.f, 0.f, 1.f, 1.f});
        effectSlot_->setDuration(0.3f);
    }
    engine::log("COLLISION");
    const auto at = static_cast<std::ptrdiff_t>(index);
    // The same position is erased from all four lists, or the remaining pieces would be matched
    // with the wrong spots and shadows.
    pieces_.erase(pieces_.begin() + at);
    sprites_offs_.erase(sprites_offs_.begin() + at);
    homeMarkers_.erase(homeMarkers_.begin() + at);
    shadows_.erase(shadows_.begin() + at);
    engine::log("______check:  %d", placedCount_);
    engine::log("______size:  %d", static_cast<int>(pieces_.size()));
    // The check waits 0.3 seconds and runs on the body, which stays for the whole level. A check
    // is scheduled for each placed piece, and isWin decides whether it was the last.
    body_->runAction(engine::Sequence::create(engine::DelayTime::create(kWinCheckDelay),
                                              engine::CallFunc::create([this] { isWin(); })));
    setPosByAction();
}

void HardMode::failDrop() {
    AudioManager::playEffect("Music/fail.mp3");
    engine::log("Not collision !!!");
    setPosByAction();
}

void HardMode::setPosByAction() {
    // Despite its name, the flag has to be true for the pieces to return. After the win the call
    // does nothing, so no blockers are laid over the screen either.
    if (!AudioManager::disableSetPosByAction || finished_)
        return;
    stopTouch05s();
    for (size_t i = 0; i < pieces_.size(); ++i)
        sendHome(i);
}

void HardMode::sendHome(size_t index) {
    // The goal is the waiting spot in sprites_offs_, not the home marker.
    Sprite* piece = pieces_[index];
    // The move below is relative, so one still running has to end first or the two would add up. A
    // missed drop comes here twice, from onTouchEnded and from failDrop.
    piece->stopAllActions();
    piece->runAction(engine::EaseElasticOut::create(
        engine::MoveBy::create(kReturnSeconds, sprites_offs_[index]->getPosition() - piece->getPosition()),
        kReturnEasePeriod));
    // The turns of 30, -60 and 30 degrees add up to zero, so the piece ends upright.
    piece->runAction(engine::Sequence::create(engine::RotateBy::create(kWiggleSeconds, kWiggleDegrees),
                                              engine::RotateBy::create(kWiggleSeconds, -2.f * kWiggleDegrees),
                                              engine::RotateBy::create(kWiggleSeconds, kWiggleDegrees)));
    piece->setRotation(0.f);
    // Twinkle and shrinking were ended by stopAllActions() above and are started again here.
    addParForTinySp(piece, dollName_);
    setSmallScale(piece, 0.f);
}

void HardMode::startEffect(const char* file, const Vec2& at, float startSize, float endSize) {
    // There is one slot, so a new effect replaces the one before. The old one may have left the
    // scene already, hence the parent check.
    if (effectSlot_ && effectSlot_->getParent())
        effectSlot_->removeFromParent();
    effectSlot_ = engine::ParticleSystemQuad::create(file);
    if (!effectSlot_)
        return;
    effectSlot_->setStartSize(startSize);
    effectSlot_->setEndSize(endSize);
    effectSlot_->setPosition(at);
    addChild(effectSlot_.get(), kEffectZ);
}

// --- The win and the end buttons ----------------------------------------------------------------------

void HardMode::isWin() {
    // Runs after every placement and goes on once no piece is left. The count keeps a level that
    // began without pieces from counting as won.
    if (!pieces_.empty() || placedCount_ == 0)
        return;
    // Setting this to zero makes the win happen once: if two pieces were placed within 0.3
    // seconds, the second check finds an empty list but a count of 0 and returns.
    placedCount_ = 0;
    finished_ = true;
    AudioManager::playEffect("Music/magic1.mp3");
    engine::log("CHIEN THANG");
    ballEndGame();
    remClose();
    showNewBackground();
    cameraButton_->setVisible(true);
    startEffect("Particle/AboutSparkle.plist", Vec2(w_ / 2.f, h_ / 2.f), 3.f, 8.f);
}

void HardMode::ballEndGame() {
    engine::RefPtr<BallEndGame> balls = BallEndGame::create();
    if (!balls)
        return;
    balls->setPosition(Vec2());
    balls->phaoHoaHard();
    addChild(balls.get(), kBallGameZ);
    // The callback holds its own reference to balls, so the object exists when startEasy() is
    // called a second later.
    stage_->runAction(engine::Sequence::create(engine::DelayTime::create(kBallsDelay),
                                               engine::CallFunc::create([balls] { balls->startEasy(); })));
}

void HardMode::showNewBackground() {
    // BG9_new1 is shortened to BG9 and gives Background/Easy/BG9.png.
    const std::string shortName = shortBackgroundName(backgroundName_);
    engine::log("setBG_Background/Easy/____%s", shortName.c_str());
    stage_->setTexture("Background/Easy/" + shortName + ".png");
    fillVisible(stage_, w_, h_);
    // The photo's backdrop: the same picture over exactly the screen the stage covers.
    Sprite* copy = Sprite::createWithTexture(stage_->getTexture());
    copy->setOpacity(0);
    // The copy is the layout's child, and the layout stands off the screen's centre. Going through
    // world space cancels that offset; the stage's own numbers would shift the picture.
    copy->setPosition(
        dollLayout_->convertToNodeSpace(stage_->getParent()->convertToWorldSpace(stage_->getPosition())));
    fillVisible(copy, w_, h_);
    dollLayout_->addChild(copy, kPhotoBackgroundZ, kPhotoBackgroundName);
}

void HardMode::update(float dt) {
    if (zorvikManager_)
        zorvikManager_->update(dt);
    if (finished_) {
        // The wait is distance divided by speed: from x 500, a speed of 100 would take 5 seconds.
        // Multiplying by dt keeps it independent of the frame rate.
        endTimerMarker_->setPositionX(endTimerMarker_->getPositionX() - kEndTimerSpeed * dt);
        if (endTimerMarker_->getPositionX() < 0.f) {
            endTimerMarker_->setPositionX(getBoundingBox().getMaxX() +
                                          endTimerMarker_->getContentSize().width / 2.f);
            controlEndGame();
            nextButton_->setVisible(true);
            finished_ = false;
        }
    }
    if (AudioManager::isChoosePrincess) {
        // Cleared before leaving, so a pick is answered once and is not seen by the next level's
        // update().
        AudioManager::isChoosePrincess = false;
        // A pick made while the level is already leaving (home pressed first) must not start a second leave.
        if (!leaving_)
            imageNextButton();
    }
}

void HardMode::controlEndGame() {
    const auto slide = [](float dx) {
        return engine::EaseElasticInOut::create(engine::MoveBy::create(kEndButtonSeconds, Vec2(dx, 0.f)),
                                                kEndButtonEasePeriod);
    };
    // With w_ = 900, next moves by -(1350 - 800) = -550 from 1350 to 800, and replay by 1350 + 100
    // = 1450 from -1350 to 100. The moves assume that the buttons still stand where addEndButtons
    // put them.
    nextButton_->runAction(slide(-(kEndButtonStartWidths * w_ - kNextRestWidths * w_)));
    replayButton_->runAction(slide(kEndButtonStartWidths * w_ + kReplayRestWidths * w_));
    // The buttons react from now on. Both share one handler, which tells them apart by tag.
    auto* listener = swallowingListener(
        [this](engine::Touch* touch, engine::Node* button) { return onEndButtonTouchBegan(touch, button); });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, nextButton_);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), replayButton_);
}

bool HardMode::onEndButtonTouchBegan(engine::Touch* touch, engine::Node* button) {
    // Checked before the touch is taken, so a second tap, or one after a pick or a press on the
    // menu button, does not leave again.
    if (AudioManager::isDisableButton || !PuzzleButtons::touchInside(touch, button))
        return false;
    AudioManager::isDisableButton = true;
    if (button->getTag() == kReplayButtonTag)
        imagePlayAgain();
    else if (button->getTag() == kNextButtonTag)
        imageNextButton();
    return true;
}

// --- Leaving ------------------------------------------------------------------------------------------

void HardMode::imageNextButton() {
    leaving_ = true;
    AudioManager::playEffect("Music/click.mp3");
    // When an interstitial is due the scene is not changed here; that waits for
    // onAdmobInterstitialEvent.
    if (countNextPress(kHardInterstitialEvery)) {
        requestInterstitial(false, "asd_hard_next_btn");
        return;
    }
    replaceWithNewLevel();
}

void HardMode::imagePlayAgain() {
    // Stores this level's doll as a choice by hand; with checkChooseCar false the next chooseDoll
    // takes it. Both must be set before imageNextButton, which may build the new level at once.
    AudioManager::choosedCarHard = ranCsb_;
    AudioManager::checkChooseCar = false;
    imageNextButton();
}

void HardMode::imageHomeButton(engine::Node* /*sender*/) {
    leaving_ = true;
    AudioManager::playEffect("Music/click.mp3");
    zorvikManager_->setNumberOfPrincessPlayed(0);
    requestInterstitial(true, "ads_hard_to_home");
}

void HardMode::replaceWithNewLevel() {
    // createScene() builds the next level before the fade begins, so AudioManager's flags have to
    // be final by now.
    Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kNewLevelFadeSeconds, createScene(), engine::Color3B::WHITE));
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void HardMode::onAdmobInterstitialEvent(engine::EventCustom* event) {
    // An empty sprite made to carry the delayed exit, so that stopping the actions of another node
    // cannot cancel it. The exit comes after 0.4 seconds, and the carrier removes itself a second
    // later.
    Sprite* carrier = Sprite::create();
    addChild(carrier);
    AdsScene::onAdmobInterstitialEvent(event);
    carrier->runAction(
        engine::Sequence::create(engine::DelayTime::create(kInterstitialDelay),
                                 engine::CallFunc::create([this] { leaveAfterInterstitial(); }),
                                 engine::DelayTime::create(kCarrierLife), engine::RemoveSelf::create()));
}

// --- Curtains and touch blockers ----------------------------------------------------------------------

void HardMode::remOpen() {
    // Applied to the side panels alone: they rest 90 below the middle on screens higher than 760
    // and 40 below it on others.
    const float panelDrop = h_ > kTallScreenHeight ? kTallPanelDrop : kPanelDrop;
    for (const CurtainPart& part : kCurtainParts) {
        Sprite* curtain = Sprite::create(curtainVariant_ ? part.variantPicture : part.picture);
        const engine::Size c = curtain->getContentSize();
        const float drop = part.isPanel ? panelDrop : 0.f;
        Vec2 start;
        Vec2 end;
        // With w_ = 1000 and a part 200 wide, the left one goes from x -400 to 100 and the right
        // one from 1400 to 900, half a screen each. With h_ = 600 a top part 100 high comes down
        // from 900 to 550.
        switch (part.side) {
            case Side::Left:
                start = Vec2(c.width / 2.f - w_ / 2.f, h_ / 2.f);
                end = Vec2(c.width / 2.f, h_ / 2.f - drop);
                break;
            case Side::Right:
                start = Vec2(1.5f * w_ - c.width / 2.f, h_ / 2.f);
                end = Vec2(w_ - c.width / 2.f, h_ / 2.f - drop);
                break;
            case Side::Top:
                start = Vec2(w_ / 2.f, 1.5f * h_);
                end = Vec2(w_ / 2.f, h_ - c.height / 2.f);
                curtain->setScaleY(kTopCurtainScaleY);
                // The sway changes the skew and the entrance changes the position, so both can run
                // on the same node.
                curtain->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::SkewTo::create(kCurtainSwaySeconds, kCurtainSwayDegrees, 0.f),
                    engine::SkewTo::create(kCurtainSwaySeconds, -kCurtainSwayDegrees, 0.f))));
                break;
        }
        // A 300-high side curtain on a 600-high screen is stretched by 2. A missing picture has no
        // height and is left alone.
        if (part.side != Side::Top && !part.isPanel && c.height > 0.f)
            curtain->setScaleY(h_ / c.height);
        curtain->setPosition(start);
        curtain->setTag(part.tag);
        addChild(curtain, 0);
        curtain->runAction(engine::Sequence::create(engine::DelayTime::create(kCurtainWait),
                                                    engine::MoveTo::create(kCurtainSeconds, end)));
    }
}

void HardMode::remClose() {
    for (const CurtainPart& part : kCurtainParts) {
        // The parts fade out but remain children of the scene, transparent.
        if (engine::Node* curtain = getChildByTag(part.tag))
            curtain->runAction(engine::FadeOut::create(kCurtainFadeSeconds));
    }
}

void HardMode::stopTouch5sBegin() {
    Sprite* blocker = blockers_[0];
    blocker->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    // The first step is a 2 second wait. From 2.05 seconds the blocker climbs one screen height
    // per second, so it uncovers the screen from the bottom and has left it at 3.05, after the
    // pieces have landed.
    blocker->runAction(engine::Sequence::create(
        engine::EaseElasticIn::create(engine::MoveBy::create(kPreviewSeconds, Vec2()), kPreviewEasePeriod),
        engine::DelayTime::create(kBeat),
        engine::MoveBy::create(kOpeningBlockSlideSeconds, Vec2(0.f, kOpeningBlockSlideHeights * h_)),
        engine::DelayTime::create(kBeat)));
    dispatcher()->addEventListenerWithSceneGraphPriority(
        swallowingListener([this](engine::Touch* touch, engine::Node* node) {
            return onBlockerTouchBegan(touch, node, "Click helper");
        }),
        blocker);
}

void HardMode::stopTouch05s() {
    // With h_ = 600 each blocker moves 1500 in 0.75 seconds, one up and one down. Together they
    // cover the screen until each has moved 300, at 0.15 seconds; then a gap opens from the
    // middle, and at 0.3 seconds both are gone.
    const float slides[] = {kDropBlockSlideHeights * h_, -kDropBlockSlideHeights * h_};
    for (int i = 0; i < 2; ++i) {
        // A new block replaces the one before: its slide and its listener.
        blockers_[i]->stopAllActions();
        // Listeners would pile up without this, since every drop comes through here and registers
        // new ones below.
        dispatcher()->removeEventListenersForTarget(blockers_[i]);
        blockers_[i]->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
        blockers_[i]->runAction(engine::MoveBy::create(kDropBlockSeconds, Vec2(0.f, slides[i])));
    }
    auto* listener = swallowingListener([this](engine::Touch* touch, engine::Node* blocker) {
        selectedNode_ = blocker;
        touchPoint_ = touch->getLocation();
        return onBlockerTouchBegan(touch, blocker, "Click helper2, helper1");
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, blockers_[0]);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), blockers_[1]);
}

bool HardMode::onBlockerTouchBegan(engine::Touch* touch, engine::Node* blocker, const char* log) {
    // The test uses the blocker's present place, so as it slides away the uncovered part of the
    // screen passes touches on to the pieces.
    if (!PuzzleButtons::touchInside(touch, blocker))
        return false;
    engine::log("%s", log);
    return true;
}

// --- The photo ----------------------------------------------------------------------------------------

void HardMode::takeScreenShoot() {
    AudioManager::playEffect("Music/cameraSound.mp3");
    // The photo is taken of the running scene, so buttons go and the backdrop appears before the
    // capture, and the popup is built after it.
    hideForPhoto(true);
    if (engine::Node* backdrop = dollLayout_->getChildByName(kPhotoBackgroundName))
        backdrop->setOpacity(255);
    engine::log("Clicked take screen shot");
    lastPhoto_ = engine::RenderTexture::create(static_cast<int>(w_), static_cast<int>(h_));
    if (lastPhoto_) {
        lastPhoto_->capture(Director::getInstance()->getRunningScene());
        lastPhoto_->saveToFile(std::string("/") + kPhotoFile);
    }
    saveScreenShoot();
    takingSpriteOnTex(lastPhoto_.get(), engine::Size(w_, h_));
}

void HardMode::hideForPhoto(bool hidden) {
    for (engine::Node* button :
         {static_cast<engine::Node*>(menuButton_), static_cast<engine::Node*>(nextButton_),
          static_cast<engine::Node*>(replayButton_)})
        button->setVisible(!hidden);
    // The camera button is hidden here but not brought back by a later call with false, so a level
    // gives one photo.
    if (hidden)
        cameraButton_->setVisible(false);
}

void HardMode::saveScreenShoot() {
    engine::log("saveSShoot clicked");
    zorvikManager_->saveToAlbum(kPhotoFile, kAlbumName);
}

void HardMode::takingSpriteOnTex(engine::RenderTexture* photo, const engine::Size& visible) {
    const float width = visible.width;
    const float height = visible.height;
    photoPopup_ = engine::Node::create();
    photoPopup_->setCascadeOpacityEnabled(true);
    addChild(photoPopup_, kPhotoPopupZ);

    photoShade_ = GameUtils::frameSprite(kBlockerFrame);
    photoShade_->setPosition(Vec2(width / 2.f, height / 2.f));
    const engine::Size shade = photoShade_->getContentSize();
    // The shade is made 1.3 times the screen, so it reaches past all four edges. Without a picture
    // there is nothing to scale, and the node is given the screen's size instead.
    if (shade.width > 0.f && shade.height > 0.f)
        photoShade_->setScale(static_cast<float>(width / shade.width * kPhotoShadeStretch),
                              static_cast<float>(height / shade.height * kPhotoShadeStretch));
    else
        photoShade_->setContentSize(visible);
    photoPopup_->addChild(photoShade_, kPhotoShadeZ);
    // The popup is modal: nothing under it (hidden end buttons included) hears a tap on the photo.
    dispatcher()->addEventListenerWithSceneGraphPriority(
        swallowingListener([](engine::Touch*, engine::Node*) { return true; }), photoShade_);

    photoImage_ = Sprite::createWithTexture(photo ? photo->getTexture() : nullptr);
    photoImage_->setPosition(Vec2(width / 2.f, height / 2.f));
    photoImage_->setScale(kPhotoScale);
    // A render texture holds its rows from the bottom up, so the picture would stand on its head
    // without the flip.
    photoImage_->setFlippedY(true);
    photoPopup_->addChild(photoImage_, kPhotoZ);

    const PhotoFrameSizes& sizes = photoFrameSizesFor(height);
    engine::log("%s", sizes.log);
    // Frame and buttons become children of the photo and share its scale of 0.86; their own scales
    // multiply with that.
    addPhotoFrame(photoImage_, sizes);
    addPhotoButtons(photoImage_, sizes.buttonScale);
    // Comes last, because a child added after this call would keep its own global order and be
    // drawn among the level's nodes.
    raiseOverEverything(photoPopup_);
}

void HardMode::addPhotoFrame(Sprite* photo, const PhotoFrameSizes& sizes) {
    // In the photo's own space, whose size is that of the screen, so this is the photo's middle.
    const Vec2 centre(w_ / 2.f, h_ / 2.f);
    Sprite* shadowFrame = Sprite::create("Home/big_white.png");
    shadowFrame->setPosition(centre);
    shadowFrame->setColor(engine::Color3B::BLACK);
    shadowFrame->setOpacity(kFrameShadowOpacity);
    shadowFrame->setScale(sizes.shadowScale.x, sizes.shadowScale.y);
    // Negative orders put both frames behind the photo, the dark one at -2 under the white one at
    // -1.
    photo->addChild(shadowFrame, kFrameShadowZ);
    Sprite* whiteFrame = Sprite::create("Home/big_white.png");
    whiteFrame->setPosition(centre);
    whiteFrame->setScale(sizes.whiteScale.x, sizes.whiteScale.y);
    photo->addChild(whiteFrame, kWhiteFrameZ);
}

void HardMode::addPhotoButtons(Sprite* photo, float scale) {
    const engine::Size p = photo->getContentSize();
    Sprite* close = Sprite::create("Language/close_bt.png");
    const engine::Size b = close->getContentSize();
    // For a photo 1000 x 600 and a close button 80 wide this is (1020, 600), on the upper right
    // corner. A share button 60 high then sits at the same x and at y 600 - 90 = 510.
    close->setPosition(Vec2(p.width + b.width / 4.f, p.height));
    close->setScale(scale);
    photo->addChild(close, kPhotoButtonZ, kCloseButtonTag);
    Sprite* share = Sprite::create("HardMode/Res/share_ss.png");
    share->setPosition(Vec2(p.width + b.width / 4.f, p.height - 1.5f * share->getContentSize().height));
    share->setScale(scale);
    photo->addChild(share, kPhotoButtonZ, kShareButtonTag);
    auto* listener = swallowingListener([this](engine::Touch* touch, engine::Node* button) {
        return onPhotoButtonTouchBegan(touch, button);
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, close);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), share);
}

bool HardMode::onPhotoButtonTouchBegan(engine::Touch* touch, engine::Node* button) {
    if (!PuzzleButtons::touchInside(touch, button))
        return false;
    if (button->getTag() == kCloseButtonTag) {
        closePhoto();
    } else if (button->getTag() == kShareButtonTag) {
        // Sharing works once per popup: the button hides and loses its listeners before the image
        // is handed over.
        button->setVisible(false);
        dispatcher()->removeEventListenersForTarget(button);
        shareScreenShoot();
    }
    return true;
}

void HardMode::closePhoto() {
    // Run on the body and not on the popup, which is about to be removed together with its
    // actions.
    body_->runAction(engine::Sequence::create(engine::DelayTime::create(kRestoreDelay),
                                              engine::CallFunc::create([this] { restoreAfterPhoto(); })));
    if (engine::Node* backdrop = dollLayout_->getChildByName(kPhotoBackgroundName))
        backdrop->setOpacity(0);
    // The close button is still answering this touch: the popup goes once it has.
    dispatcher()->removeEventListenersForTarget(photoPopup_, true);
    photoPopup_->runAction(engine::RemoveSelf::create());
    // The three pointers are cleared together, since shade and photo are children of the popup and
    // go with it.
    photoPopup_ = nullptr;
    photoShade_ = nullptr;
    photoImage_ = nullptr;
}

void HardMode::restoreAfterPhoto() {
    // Brings back the menu and end buttons 0.4 seconds after closing, and takes the listeners off
    // both blockers so that neither can catch a touch meant for these buttons.
    engine::log("remove helper");
    for (Sprite* blocker : blockers_)
        dispatcher()->removeEventListenersForTarget(blocker);
    hideForPhoto(false);
}

void HardMode::shareScreenShoot() {
    engine::log("shareSShoot clicked");
    zorvikManager_->shareImage(engine::FileUtils::getInstance()->getWritablePath() + kPhotoFile);
}
