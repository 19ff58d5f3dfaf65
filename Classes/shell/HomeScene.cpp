/*
 * Runs the home screen: a play button and a princess that both lead to the selection screen, and a
 * settings bar that folds out at the top left. init() builds the parts in a fixed order, because
 * later steps use nodes and settings that earlier ones produced. Each touchable picture gets a
 * clone of one listener, and onSettingTouchBegan() picks the action by the node's tag. Two press
 * counters remember whether the bar and the music switches are open, and every path that folds the
 * bar must reset them. The sound choices live in the settings store and in AudioManager's statics,
 * and the switches write both. The more-games listener exists only between onEnter() and onExit().
 */
#include "shell/HomeScene.h"

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CardinalSplineBy.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/GameClock.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/layout/CsbReader.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "popups/InfoHome.h"
#include "popups/LanguageChoose.h"
#include "popups/MoreGamePanel.h"
#include "services/ServiceSettings.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "shell/GameEvents.h"
#include "shell/GameUtils.h"
#include "shell/LanguageManager.h"
#include "shell/SelectionScene.h"
#include "shell/SettingsKeys.h"

using engine::Vec2;

namespace {

constexpr const char* kClickSound = "Music/click.mp3";

// --- The screen ---
constexpr const char* kBackground = "Home/home.png";
constexpr int kBackgroundZ = 1;
constexpr int kContentZ = 51;
constexpr Vec2 kBarInset{80.f, 65.f};  // from the top-left corner
constexpr int kBarZ = 52;
// Wide screens shrink the bar: below the first height-to-width ratio, then below the second.
constexpr float kWideRatio = 0.53f, kWideBarScale = 0.8f;
constexpr float kWiderRatio = 0.45f, kWiderBarScale = 0.7f;

constexpr const char* kPlayPicture = "Home/Home/play.png";
constexpr float kPlayScale = 0.7f;
constexpr Vec2 kPlayFromRightMiddle{271.7f, 70.f};
constexpr int kPlayZ = 100;
constexpr float kPlayFadeSeconds = 0.1f;
constexpr float kPrincessFadeSeconds = 0.2f;
constexpr const char* kPlaySparkle = "Particle/HardTiny/parNext.plist";
constexpr float kPlaySparkleScale = 1.2f;
constexpr const char* kTitlePicture = "Home/Home/quendari.png";
constexpr float kTitleBelowPlay = -140.f;

constexpr const char* kMoreGamesPicture = "quendari/ourgamePrincess.png";
constexpr float kMoreGamesPanelDrop = 15.f;
constexpr float kMoreGamesLeft = 45.f;
constexpr int kMoreGamesZ = 100;

// --- First run and music ---
constexpr float kSoundOnVolume = 1.f;
constexpr float kMusicOnVolume = 0.7f;
constexpr int kMusicChoices = 3;

// --- The bar ---
constexpr const char* kMusicOnPicture = "Home/Home/music2_1.png";
constexpr const char* kMusicOffPicture = "Home/Home/music2_2.png";
constexpr const char* kSoundOnPicture = "Home/Home/music1_1.png";
constexpr const char* kSoundOffPicture = "Home/Home/music1_2.png";
constexpr const char* kCatcherPicture = "Home/TranWhite.png";
constexpr const char* kStripPicture = "Home/Home/HomeBtn_02.png";
constexpr float kStripReach = 0.55f, kStripShiftX = -15.f;
constexpr float kStripScaleX = 1.05f, kStripScaleY = 1.3f, kStripRotation = -90.f;
constexpr float kStripFadeInSeconds = 0.3f, kStripFadeOutSeconds = 0.2f;

// The last scale is 1, the size at which a pressed picture comes to rest.
constexpr float kPressScales[] = {0.95f, 1.05f, 1.f};
constexpr float kPressStepSeconds = 0.1f;
constexpr float kSettingPauseSeconds = 0.2f;
constexpr uint8_t kMusicPressedOpacity = 200;

// The four buttons that unfold in a row: h is the height of "share".
struct RowButton {
    const char* name;
    float unfoldedSteps;  // x = 1.2 h × steps when unfolded
    float foldedRows;     // y = h × rows when folded
    float popDelay;
};
constexpr float kUnfoldedStep = 1.2f;
constexpr float kFoldedX = -200.f;
// With h = 100 the unfolded row puts share at x = 120, info at 240, language at 360 and music at
// 480, all at y = 0. Folded, all four sit at x = -200, with y from 160 for share to 460 for music.
constexpr RowButton kRowButtons[] = {
    {"music", 4.f, 4.6f, 0.1f},
    {"language", 3.f, 3.6f, 0.15f},
    {"info", 2.f, 2.6f, 0.2f},
    {"share", 1.f, 1.6f, 0.25f},
};
constexpr float kPopScales[] = {1.1f, 0.9f, 1.f};
constexpr float kPopStepSeconds = 0.2f;

// A place in the bar's own space, left of its origin; hiding the switches means moving them here,
// not making them invisible.
constexpr Vec2 kSwitchesAway{-500.f, 0.f};
constexpr Vec2 kMusicSwitchSlide{250.f, 0.f};
constexpr float kMusicSwitchSeconds = 0.3f;
constexpr Vec2 kSoundSwitchSlide{130.f, 0.f};
constexpr float kSoundSwitchSeconds = 0.2f;
constexpr float kCatcherCover = 2.f;

// Global z-orders of the bar's parts, unfolded and folded.
struct BarDepth {
    const char* name;
    float unfolded;
    float folded;
};
// Unfolded, the catcher at 10 stays under the switches (11), the row (12) and the toggle (22), so
// that it does not cover the buttons it surrounds. Folded, it drops below them all. Both passes
// look the parts up by name, so a name here must match one in takeBarParts().
constexpr BarDepth kBarDepths[] = {
    {"helper", 10.f, -2.f}, {"music", 12.f, 2.f},   {"language", 12.f, 2.f},  {"info", 12.f, 2.f},
    {"share", 12.f, 2.f},   {"cbMusic", 11.f, 2.f}, {"cbSpeaker", 11.f, 2.f}, {"setting", 22.f, 0.f},
};

// The two glitters over the unfolded strip, either side of its middle, swinging in turn.
struct StripGlitter {
    float offsetX;
    float startSize;
    float endSize;
    float swingX;
};
constexpr const char* kGlitterFile = "Particle/setting2.plist";
constexpr int kGlitterZ = 500;
constexpr float kGlitterRate = 70.f;
constexpr Vec2 kGlitterSpread{180.f, 50.f};
constexpr float kGlitterLife = 0.5f;
constexpr float kGlitterRestSeconds = 3.f, kGlitterSwingSeconds = 0.5f, kGlitterHoldSeconds = 1.f;
// The two swings are equal and opposite: A goes from -50 to 50 while B goes from 50 to -50, so the
// glitters change places and then return.
constexpr StripGlitter kGlitterA{-50.f, 2.f, 3.f, 100.f};
constexpr StripGlitter kGlitterB{50.f, 3.f, 2.f, -100.f};

// --- The princess ---
constexpr const char* kPrincessPattern = "Home/Home/princess%s.png";
constexpr int kPrincessCount = 6;
constexpr float kPrincessRightOfMiddle = 70.f;
constexpr int kPrincessZ = 99;
constexpr const char* kSparkleSound = "Music/princessClick.mp3";
constexpr const char* kSparklePath = "Home/Home/parS.csb";
constexpr const char* kSparkleFile = "Particle/parS.plist";
constexpr const char* kCarrierFrame = "shadow_bg.png";
constexpr int kCarrierZ = 500;
constexpr float kSparkleStartSize = 11.f, kSparkleEndSize = 9.f;
constexpr engine::Color4F kSparkleColours[] = {
    {1.f, 0.f, 1.f, 1.f},  // magenta
    {1.f, 0.f, 0.f, 1.f},  // red
    {0.f, 0.f, 1.f, 1.f},  // blue
    {1.f, 1.f, 1.f, 1.f},  // white
};
constexpr engine::Color4F kWhite{1.f, 1.f, 1.f, 1.f};
constexpr float kSparkleDelay = 0.3f, kSparkleRunSeconds = 2.f, kSparkleLinger = 0.3f;
constexpr float kSparkleFadeSeconds = 0.3f, kSparkleRest = 0.1f;

// --- The back key ---
constexpr const char* kExitHint = "Home/tabExit.png";
constexpr float kExitHintScale = 0.8f;
constexpr int kExitHintZ = 100;
constexpr float kExitHintFadeSeconds = 0.5f;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

engine::Scene* HomeScene::createScene() {
    return engine::Scene::createHolding<HomeScene>();
}

HomeScene* HomeScene::create() {
    return engine::createAutoreleased<HomeScene>();
}

// ---------------------------------------------------------------------------------------------------
// Set-up

bool HomeScene::init() {
    // The order matters below: the content layer must exist before the play button and the
    // princess are added to it, the bar before createSetting() looks for its parts, and all of
    // these before tagTouchableParts().
    if (!LayerColor::init(engine::Color4B{255, 255, 255, 255}, nullptr))
        return false;
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    addBackground();
    addContentLayer();
    addSettingBar();
    LanguageManager::getInstance()->readFile();
    addPlayButton();
    createSetting();
    tagTouchableParts();
    addMoreGamesCorner();
    startServices();
    return true;
}

// onSettingTouchBegan() chooses by these tags, so a new touchable part needs an entry here, a
// target in createListener() and a case in the switch. The nodes are used unchecked and so must
// all have been created.
void HomeScene::tagTouchableParts() {
    const std::pair<engine::Node*, int> tags[] = {
        {helper_, kHelperTag},
        {music_, kMusicTag},
        {share_, kShareTag},
        {setting_, kSettingTag},
        {musicSwitch_, kMusicSwitchTag},
        {soundSwitch_, kSoundSwitchTag},
        {language_, kLanguageTag},
        {info_, kInfoTag},
        {princessPicture_, kPrincessTag},
    };
    for (const auto& [node, tag] : tags)
        node->setTag(tag);
}

void HomeScene::addBackground() {
    engine::Sprite* background = engine::Sprite::create(kBackground);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(Vec2(visibleSize_.width / 2.f, visibleSize_.height / 2.f));
    addChild(background, kBackgroundZ);
}

void HomeScene::addContentLayer() {
    contentLayer_ = engine::Layer::create();
    contentLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
    contentLayer_->setContentSize(visibleSize_);
    contentLayer_->setPosition(Vec2(0.f, 0.f));
    addChild(contentLayer_, kContentZ);
}

void HomeScene::addSettingBar() {
    settingNode_ = engine::CsbReader::createNode(kBarLayout);
    if (!settingNode_) {
        // Logged by the reader: the parts get empty stand-ins and the screen still plays.
        settingNode_ = engine::Node::create();
    }
    settingNode_->setOpacity(255);
    settingNode_->setPosition(Vec2(kBarInset.x, visibleSize_.height - kBarInset.y));
    settingNode_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(settingNode_, kBarZ, kBarName);
    // Height divided by width, so a wider screen gives a smaller number. 750 by 1334 gives 0.56
    // and keeps the full size, 0.5 gives 0.8, and 0.42 passes both tests and ends at 0.7 because
    // the second one overrides the first.
    const float ratio = visibleSize_.height / visibleSize_.width;
    if (ratio < kWideRatio)
        settingNode_->setScale(kWideBarScale);
    if (ratio < kWiderRatio)
        settingNode_->setScale(kWiderBarScale);
}

void HomeScene::addPlayButton() {
    playButton_ = engine::Button::create(kPlayPicture, kPlayPicture, kPlayPicture);
    playButton_->setScale(kPlayScale);
    // On a visible size of 1334 by 750 this is x = 1062.3 and y = 445.
    playButton_->setPosition(Vec2(visibleSize_.width - kPlayFromRightMiddle.x,
                                  visibleSize_.height / 2.f + kPlayFromRightMiddle.y));
    playButton_->setPressedActionEnabled(true);
    contentLayer_->addChild(playButton_, kPlayZ, "buttonPlay");
    playButton_->addClickEventListener([this](engine::Widget*) {
        goToSelection(kPlayFadeSeconds);
        AudioManager::playEffect(kClickSound);
    });
    const engine::Size size = playButton_->getContentSize();
    if (engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create(kPlaySparkle)) {
        sparkle->setScale(kPlaySparkleScale);
        sparkle->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
        playButton_->addChild(sparkle, 1, "parNext");
    }
    engine::Sprite* title = engine::Sprite::create(kTitlePicture);
    // Placed in the button's own space, so the title moves and scales with it: at the button's
    // scale of 0.7 the 140 units become 98.
    title->setPosition(Vec2(size.width * 0.5f, kTitleBelowPlay));
    playButton_->addChild(title, 1);
}

void HomeScene::addMoreGamesCorner() {
    engine::Sprite* corner = engine::Sprite::create(kMoreGamesPicture);
    corner->setScale(1.f);
    const engine::Size size = corner->getContentSize();
    if (MoreGamePanel* panel = MoreGamePanel::create()) {
        panel->setScale(1.f);
        panel->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Both the centre and the drop are in the corner picture's space, so the panel follows the
        // picture wherever that is placed.
        panel->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f - kMoreGamesPanelDrop));
        corner->addChild(panel);
    }
    corner->setAnchorPoint(Vec2(0.f, 0.5f));
    corner->setPosition(Vec2(kMoreGamesLeft, visibleSize_.height / 2.f));
    contentLayer_->addChild(corner, kMoreGamesZ);
}

// The manager fetched here is used later by shareGame() and moreGameEvent() without a null check.
// init() runs this before onEnter() registers the listener that leads to moreGameEvent().
void HomeScene::startServices() {
    zorvikManager_ = ZorvikManager::getInstance();
    ZorvikManager::setUpIOS();
    zorvikManager_->initFirebase();
    zorvikManager_->setCurrentScreen("HomeScreen", "HomeScreen");
    zorvikManager_->getPubId();
    zorvikManager_->getGameInfo();
}

// Settings come first, since the music needs the stored volume and the switches the stored flags.
// takeBarParts() must run before anything touches a bar sprite, the princess must be placed before
// her sparkle copies her position, and the listeners come last because they need every target.
void HomeScene::createSetting() {
    readStoredSettings();
    setKeyboardEnabled(true);
    backFirstPress_ = true;
    startMusicOncePerLaunch();
    takeBarParts();
    showStoredSwitches();
    // Parked left of the bar with its centre at minus half the screen width; clickSettingOn()
    // brings it in and clickSettingOFF() sends it back here.
    helper_->setPosition(Vec2(-visibleSize_.width / 2.f, visibleSize_.height / 2.f));
    helper_->setTexture(kCatcherPicture);
    addPrincessPicture();
    createParSPrincess();
    addSettingStrip();
    createListener();
}

void HomeScene::readStoredSettings() {
    // The flag is set by storeFirstRunSettings() alone, so while it reads false this is the first
    // run and there are no choices to load yet.
    if (!store()->getBoolForKey(SettingsKeys::kSettingDefault)) {
        storeFirstRunSettings();
        return;
    }
    // The volumes are derived from the on/off flags: 1 or 0 for effects, 0.7 or 0 for music. The
    // volume numbers that the switches store are not read here.
    AudioManager::volume = store()->getBoolForKey(SettingsKeys::kSpeaker) ? kSoundOnVolume : 0.f;
    AudioManager::volumeBgMusic = store()->getBoolForKey(SettingsKeys::kMusic) ? kMusicOnVolume : 0.f;
    // switchMusic() and switchSound() flip these two, so they must start out equal to the stored
    // state or the first tap would repeat it.
    musicOn_ = store()->getBoolForKey(SettingsKeys::kMusicClicked);
    soundOn_ = store()->getBoolForKey(SettingsKeys::kSpeakerClicked);
}

// The volumes keep their launch values on the first run.
void HomeScene::storeFirstRunSettings() {
    engine::UserDefault* settings = store();
    settings->setBoolForKey(SettingsKeys::kSettingDefault, true);
    settings->setBoolForKey(SettingsKeys::kDownload, false);
    settings->setBoolForKey(SettingsKeys::kGuideEasyFirstRun, true);
    for (const char* key : {SettingsKeys::kMusic, SettingsKeys::kSpeaker, SettingsKeys::kMusicClicked,
                            SettingsKeys::kSpeakerClicked})
        settings->setBoolForKey(key, true);
    settings->setIntegerForKey(SettingsKeys::kPrincessSelected, 0);
    settings->setIntegerForKey(SettingsKeys::kPrincessChoose, 0);
}

// Once per launch, and never over music already playing.
void HomeScene::startMusicOncePerLaunch() {
    // Any id other than the invalid one counts as music already started, so a return to this
    // screen within the same run changes nothing.
    if (!store()->getBoolForKey(SettingsKeys::kMusic) ||
        AudioManager::_audioID != engine::AudioEngine::kInvalidAudioId)
        return;
    engine::Random::seedCRandFromClock();
    const std::string* const choices[kMusicChoices] = {
        &AudioManager::backgroundMusic, &AudioManager::backgroundMusic2, &AudioManager::backgroundMusic3};
    // The remainder is 0, 1 or 2: a draw of 7 gives 1 and so backgroundMusic2. Another track needs
    // both an entry in the list and a higher kMusicChoices.
    const std::string& music = *choices[std::rand() % kMusicChoices];
    AudioManager::_audioID = engine::AudioEngine::play2d(music, true, AudioManager::volumeBgMusic);
}

// After this every part is a real sprite in the bar under its own name, found or stood in for. The
// folding code relies on that when it uses the results of getBarPart() without a check.
void HomeScene::takeBarParts() {
    const auto part = [this](const char* name) {
        if (engine::Sprite* found = settingNode_->getChildByName<engine::Sprite>(name))
            return found;
        // An empty stand-in keeps the bar working without the picture.
        engine::log("home: the settings bar has no %s", name);
        engine::Sprite* standIn = engine::Sprite::create();
        settingNode_->addChild(standIn, 0, name);
        return standIn;
    };
    setting_ = part("setting");
    music_ = part("music");
    musicSwitch_ = part("cbMusic");
    soundSwitch_ = part("cbSpeaker");
    info_ = part("info");
    share_ = part("share");
    language_ = part("language");
    helper_ = part("helper");
}

engine::Sprite* HomeScene::getBarPart(const std::string& name) const {
    return settingNode_ ? settingNode_->getChildByName<engine::Sprite>(name) : nullptr;
}

// Reads the store, not the members, so on a first run storeFirstRunSettings() must already have
// written its flags.
void HomeScene::showStoredSwitches() {
    musicSwitch_->setTexture(store()->getBoolForKey(SettingsKeys::kMusic) ? kMusicOnPicture
                                                                          : kMusicOffPicture);
    soundSwitch_->setTexture(store()->getBoolForKey(SettingsKeys::kSpeaker) ? kSoundOnPicture
                                                                            : kSoundOffPicture);
}

void HomeScene::addPrincessPicture() {
    // Both ends are included, so the number runs from 1 to 6; a draw of 3 loads
    // "Home/Home/princess3.png".
    std::uniform_int_distribution<int> pick(1, kPrincessCount);
    const int princess = pick(engine::Random::shared());
    princessPicture_ = engine::Sprite::create(GameUtils::filled(kPrincessPattern, std::to_string(princess)));
    princessPicture_->setPosition(
        Vec2(visibleSize_.width / 2.f + kPrincessRightOfMiddle, visibleSize_.height / 2.f));
    contentLayer_->addChild(princessPicture_, kPrincessZ);
}

void HomeScene::addSettingStrip() {
    settingStrip_ = engine::Sprite::create(kStripPicture);
    const Vec2 at = setting_->getPosition();
    const float height = settingStrip_->getContentSize().height;
    // The strip is turned by a quarter, so the picture's height runs along the row and decides the
    // shift in x. A height of 400 moves its middle 0.55 × 400 - 15 = 205 to the right of the
    // toggle.
    settingStrip_->setPosition(Vec2(at.x + kStripReach * height + kStripShiftX, at.y));
    settingStrip_->setScaleX(kStripScaleX);
    settingStrip_->setScaleY(kStripScaleY);
    settingStrip_->setRotation(kStripRotation);
    // Hidden while the bar is folded.
    settingStrip_->setOpacity(0);
    settingNode_->addChild(settingStrip_);
}

// Sends a sparkle along a path that starts at the princess. An invisible carrier does the moving
// and the particle system rides on it as a child. Without the layout there are no points, and
// without the particle file nothing is seen, but the carrier still runs its steps and removes
// itself.
void HomeScene::createParSPrincess() {
    AudioManager::playEffect(kSparkleSound);
    std::vector<Vec2> points;
    if (engine::Node* layout = engine::CsbReader::createNode(kSparklePath)) {
        addChild(layout);
        points = GameUtils::pathPoints(layout);
    }
    // frameSprite() returns an empty sprite if the frame is missing, so there is a carrier in any
    // case.
    engine::Sprite* carrier = GameUtils::frameSprite(kCarrierFrame);
    carrier->setOpacity(0);
    carrier->setPosition(princessPicture_->getPosition());
    contentLayer_->addChild(carrier, kCarrierZ);
    princessParticle_ = engine::ParticleSystemQuad::create(kSparkleFile);
    if (princessParticle_) {
        carrier->addChild(princessParticle_, 1);
        princessParticle_->setPosition(Vec2(0.f, 0.f));
        princessParticle_->setStartSize(kSparkleStartSize);
        princessParticle_->setEndSize(kSparkleEndSize);
        engine::Random::seedCRandFromClock();
        // The remainder by the table's size picks one of its four colours, and a longer table is
        // taken in without a change here.
        princessParticle_->setStartColor(
            kSparkleColours[static_cast<std::size_t>(std::rand()) % std::size(kSparkleColours)]);
        princessParticle_->setEndColor(kWhite);
    }
    // With a path the steps last 0.3 + 2 + 0.3 + 0.3 + 0.1 = 3 s; if no spline could be made, its
    // 2 s drop out and the rest runs on.
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kSparkleDelay)};
    if (engine::CardinalSplineBy* run = engine::CardinalSplineBy::create(kSparkleRunSeconds, points, 0.f))
        steps.push_back(run);
    steps.push_back(engine::DelayTime::create(kSparkleLinger));
    steps.push_back(engine::FadeOut::create(kSparkleFadeSeconds));
    steps.push_back(engine::DelayTime::create(kSparkleRest));
    // The sparkle goes with its carrier.
    steps.push_back(engine::CallFunc::create([this] { princessParticle_ = nullptr; }));
    steps.push_back(engine::RemoveSelf::create());
    carrier->runAction(engine::Sequence::create(steps));
}

// ---------------------------------------------------------------------------------------------------
// Touches

void HomeScene::createListener() {
    // The callbacks ask the event for its current target, so this one listener can serve as the
    // pattern for all nine nodes; each gets its own clone.
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onSettingTouchBegan(touch, event->getCurrentTarget());
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event* event) {
        onPictureTouchEnded(event->getCurrentTarget());
    };
    engine::Node* const targets[] = {share_,       language_,    setting_, music_,          info_,
                                     musicSwitch_, soundSwitch_, helper_,  princessPicture_};
    for (engine::Node* target : targets)
        dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), target);
}

// Bar parts act as soon as the finger goes down; the princess only pops here and leads on at
// release. The touch is compared in the node's own space, so its position and scale need no extra
// sums. Returning false for a miss leaves the touch to other listeners.
bool HomeScene::onSettingTouchBegan(engine::Touch* touch, engine::Node* node) {
    const Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getContentSize();
    if (!engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(local))
        return false;
    AudioManager::playEffect(kClickSound);
    node->runAction(
        GameUtils::scaleSteps(kPressScales[0], kPressScales[1], kPressScales[2], kPressStepSeconds));
    switch (node->getTag()) {
        case kHelperTag:
            engine::log("click HELPER");
            clickSettingOFF();
            // clickSettingOFF() does not reset this counter. Without the reset the next press of
            // the toggle would count as the second and fold a bar that is already folded.
            settingPressCount_ = 0;
            break;
        case kMusicTag:
            onMusicPressed();
            break;
        case kShareTag:
            shareGame();
            break;
        case kSettingTag:
            onSettingPressed();
            break;
        case kMusicSwitchTag:
            switchMusic();
            break;
        case kSoundSwitchTag:
            switchSound();
            break;
        case kLanguageTag:
            openLanguageChooser();
            break;
        case kInfoTag:
            openInfo();
            break;
        default:  // the princess: she leads on when the touch ends
            break;
    }
    return true;
}

void HomeScene::onPictureTouchEnded(engine::Node* node) {
    // The end of a touch is reported for every target, so the bar's parts must be filtered out
    // here.
    if (node->getTag() != kPrincessTag)
        return;
    goToSelection(kPrincessFadeSeconds);
}

// The play button and the princess share this exit and differ only in the length of the fade. Both
// inputs are switched off before the scene is replaced, so that a second tap during the fade
// cannot build another selection scene.
void HomeScene::goToSelection(float fadeSeconds) {
    // One way out only: the play button and the princess both lead there, and the screen is leaving.
    dispatcher()->pauseEventListenersForTarget(princessPicture_);
    playButton_->setTouchEnabled(false);
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(fadeSeconds, SelectionScene::createScene()));
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void HomeScene::onMusicPressed() {
    // The counter is 0 while the switches are away. The first press makes it 1, brings them out
    // and dims the button; the next one hides them and sets it back to 0.
    if (musicPressCount_++ == 0) {
        clickedMusic();
        music_->setOpacity(kMusicPressedOpacity);
        return;
    }
    hideSwitches();
    musicPressCount_ = 0;
    music_->setOpacity(255);
}

void HomeScene::onSettingPressed() {
    // On the first press the counter goes from 0 to 1 and the bar unfolds, while the test for 2
    // below fails. The second press makes it 2, which folds the bar and returns the counter to 0.
    if (settingPressCount_++ == 0) {
        engine::log("clickSetting1");
        clickSettingOn();
    }
    if (settingPressCount_ == 2) {
        engine::log("clickSetting2");
        clickSettingOFF();
        settingPressCount_ = 0;
    }
    // No double tap: the toggle hears nothing for a moment.
    dispatcher()->pauseEventListenersForTarget(setting_);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kSettingPauseSeconds),
        engine::CallFunc::create([this] { dispatcher()->resumeEventListenersForTarget(setting_); })));
}

// For actions that leave the bar by themselves: folding and resetting the counter belong together,
// so that the next press of the toggle unfolds again.
void HomeScene::foldAfterAction() {
    clickSettingOFF();
    settingPressCount_ = 0;
}

void HomeScene::shareGame() {
    foldAfterAction();
    zorvikManager_->shareSocial(ServiceSettings::shareLink());
}

void HomeScene::openLanguageChooser() {
    if (LanguageChoose* chooser = LanguageChoose::create()) {
        chooser->setTag(kLanguagePopupTag);
        chooser->setPosition(Vec2(0.f, 0.f));
        addChild(chooser, kLanguagePopupZ);
    }
    // Takes the play button, the princess and the more-games corner away together, as all three
    // are children of this layer.
    contentLayer_->setVisible(false);
    foldAfterAction();
}

void HomeScene::openInfo() {
    if (InfoHome* info = InfoHome::create()) {
        info->setTag(kInfoPopupTag);
        info->setPosition(Vec2(0.f, 0.f));
        addChild(info, kInfoPopupZ);
    }
    foldAfterAction();
}

// Flips the state, then brings the picture, the store, AudioManager and the sound itself into line
// with it. Both stored flags get the same value: kMusic decides volume, picture and start of the
// music, kMusicClicked restores musicOn_.
void HomeScene::switchMusic() {
    musicOn_ = !musicOn_;
    const float volume = musicOn_ ? kMusicOnVolume : 0.f;
    engine::log(musicOn_ ? "AudioManager::bMusicClicked == true" : "AudioManager::bMusicClicked == false");
    musicSwitch_->setTexture(musicOn_ ? kMusicOnPicture : kMusicOffPicture);
    if (!musicOn_)
        engine::AudioEngine::stopAll();
    store()->setFloatForKey(SettingsKeys::kVolumeBgMusic, volume);
    // Read back from the store, so the volume in use is the one that was saved.
    AudioManager::volumeBgMusic = store()->getFloatForKey(SettingsKeys::kVolumeBgMusic);
    store()->setBoolForKey(SettingsKeys::kMusic, musicOn_);
    store()->setBoolForKey(SettingsKeys::kMusicClicked, musicOn_);
    AudioManager::bMusic = store()->getBoolForKey(SettingsKeys::kMusic);
    store()->flush();
    if (!musicOn_)
        return;
    // Clears whatever is still sounding, so the new loop does not play over an old one. Switching
    // on always starts backgroundMusic, not one of the three at random.
    engine::AudioEngine::stopAll();
    AudioManager::_audioID =
        engine::AudioEngine::play2d(AudioManager::backgroundMusic, true, AudioManager::volumeBgMusic);
}

// Nothing needs to be stopped or started here, because playEffect() reads the volume at each call.
// The click for this very tap was played before the switch, so it still has the old volume.
void HomeScene::switchSound() {
    soundOn_ = !soundOn_;
    const float volume = soundOn_ ? kSoundOnVolume : 0.f;
    engine::log(soundOn_ ? "AudioManager::bSpeakerClicked == true"
                         : "AudioManager::bSpeakerClicked == false");
    soundSwitch_->setTexture(soundOn_ ? kSoundOnPicture : kSoundOffPicture);
    store()->setFloatForKey(SettingsKeys::kVolume, volume);
    AudioManager::volume = store()->getFloatForKey(SettingsKeys::kVolume);
    store()->setBoolForKey(SettingsKeys::kSpeaker, soundOn_);
    store()->setBoolForKey(SettingsKeys::kSpeakerClicked, soundOn_);
    store()->flush();
}

// ---------------------------------------------------------------------------------------------------
// The bar

void HomeScene::clickedMusic() {
    // MoveBy is relative, so both switches must first be set on the music button. From x = 480
    // they then slide to 730 for music and 610 for sound.
    for (engine::Sprite* toggle : {musicSwitch_, soundSwitch_}) {
        toggle->setScale(1.f);
        toggle->setVisible(true);
        toggle->setPosition(music_->getPosition());
    }
    musicSwitch_->runAction(engine::MoveBy::create(kMusicSwitchSeconds, kMusicSwitchSlide));
    soundSwitch_->runAction(engine::MoveBy::create(kSoundSwitchSeconds, kSoundSwitchSlide));
}

void HomeScene::hideSwitches() {
    musicSwitch_->setPosition(kSwitchesAway);
    soundSwitch_->setPosition(kSwitchesAway);
}

// Unfolds the row, brings in the catcher, raises the parts and shows the strip. The positions are
// set at once; only the pops are staggered, starting with music after 0.1 s and ending with share
// after 0.25 s. Callers keep settingPressCount_ in step.
void HomeScene::clickSettingOn() {
    const float h = share_->getContentSize().height;
    for (const RowButton& row : kRowButtons) {
        engine::Sprite* button = getBarPart(row.name);
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(row.popDelay),
            GameUtils::scaleSteps(kPopScales[0], kPopScales[1], kPopScales[2], kPopStepSeconds)));
        button->setPosition(Vec2(kUnfoldedStep * h * row.unfoldedSteps, 0.f));
    }
    // Over the whole screen, so that a tap anywhere else folds the bar.
    helper_->setPosition(Vec2(visibleSize_.width / 2.f, visibleSize_.height / 2.f));
    const engine::Size catcher = helper_->getContentSize();
    if (catcher.width > 0.f && catcher.height > 0.f) {
        helper_->setScaleX(visibleSize_.width / catcher.width * kCatcherCover);
        helper_->setScaleY(visibleSize_.height / catcher.height * kCatcherCover);
    }
    for (const BarDepth& depth : kBarDepths)
        getBarPart(depth.name)->setGlobalZOrder(depth.unfolded);
    settingStrip_->runAction(engine::FadeIn::create(kStripFadeInSeconds));
    // Folding the bar with the switches out leaves the button dimmed, so each unfolding starts it
    // at full opacity.
    music_->setOpacity(255);
    engine::log("Par End Hard");
    addSettingParticles();
}

void HomeScene::addSettingParticles() {
    // Drops any pair left from before, since the two members can hold only one pair and an older
    // one could no longer be removed.
    removeSettingParticles();
    const Vec2 strip = settingStrip_->getPosition();
    // Builds one glitter from its table entry, or gives null if the file cannot be loaded;
    // removeSettingParticles() accepts that null. The loop lasts 3 + 0.5 + 1 + 0.5 = 5 s and its
    // two moves cancel out, so the glitter does not drift.
    const auto glitter = [&](const StripGlitter& look) -> engine::ParticleSystemQuad* {
        engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(kGlitterFile);
        if (!particle)
            return nullptr;
        settingNode_->addChild(particle, kGlitterZ);
        particle->setPosition(Vec2(strip.x + look.offsetX, strip.y));
        particle->setEmissionRate(kGlitterRate);
        particle->setPosVar(kGlitterSpread);
        particle->setLife(kGlitterLife);
        particle->setStartSize(look.startSize);
        particle->setEndSize(look.endSize);
        particle->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(kGlitterRestSeconds),
                                     engine::MoveBy::create(kGlitterSwingSeconds, Vec2(look.swingX, 0.f)),
                                     engine::DelayTime::create(kGlitterHoldSeconds),
                                     engine::MoveBy::create(kGlitterSwingSeconds, Vec2(-look.swingX, 0.f)))));
        return particle;
    };
    settingParticleA_ = glitter(kGlitterA);
    settingParticleB_ = glitter(kGlitterB);
}

void HomeScene::removeSettingParticles() {
    // The loop goes over the members' addresses so that it can clear them as well; with null in
    // place a second call does nothing.
    for (engine::ParticleSystemQuad** particle : {&settingParticleA_, &settingParticleB_}) {
        if (*particle)
            (*particle)->removeFromParentAndCleanup(true);
        *particle = nullptr;
    }
}

// Puts everything clickSettingOn() moved, raised or scaled back to its folded place. It also
// closes the music switches and resets their counter, but leaves settingPressCount_ to the caller.
void HomeScene::clickSettingOFF() {
    removeSettingParticles();
    const float h = share_->getContentSize().height;
    for (const RowButton& row : kRowButtons)
        getBarPart(row.name)->setPosition(Vec2(kFoldedX, h * row.foldedRows));
    hideSwitches();
    musicPressCount_ = 0;
    helper_->setPosition(Vec2(-visibleSize_.width / 2.f, visibleSize_.height / 2.f));
    // The unfolded scale is worked out from the screen size; at rest the catcher goes back to its
    // own size.
    helper_->setScale(1.f);
    for (const BarDepth& depth : kBarDepths)
        getBarPart(depth.name)->setGlobalZOrder(depth.folded);
    settingStrip_->runAction(engine::FadeOut::create(kStripFadeOutSeconds));
}

// ---------------------------------------------------------------------------------------------------
// Leaving: the back key and the more-games panel

void HomeScene::onEnter() {
    // Registered on each entry and taken off on each exit, so the screen hears the event once and
    // only while it is shown.
    LayerColor::onEnter();
    addListener();
}

void HomeScene::onExit() {
    if (moreGameListener_) {
        // The listener has a fixed priority and is not bound to a node, so it has to be removed by
        // hand; its callback holds `this` and must not outlast the screen.
        dispatcher()->removeEventListener(moreGameListener_);
        moreGameListener_ = nullptr;
    }
    LayerColor::onExit();
}

void HomeScene::addListener() {
    moreGameListener_ = engine::EventListenerCustom::create(
        GameEvents::kMoreGameClick, [this](engine::EventCustom* event) { moreGameEvent(event); });
    dispatcher()->addEventListenerWithFixedPriority(moreGameListener_, 1);
}

void HomeScene::moreGameEvent(engine::EventCustom* /*event*/) {
    zorvikManager_->runActionAfterParentGate();
}

// The first press shows the hint and notes the time. A later press ends the game if it comes
// within kExitWindowMilliseconds of the noted one, the exact limit included; otherwise it shows
// the hint again and starts a new window.
void HomeScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    if (key != engine::EventKeyboard::KeyCode::Back)
        return;
    const int64_t now = engine::GameClock::millisecondsSinceEpoch();
    if (backFirstPress_) {
        lastBackTime_ = now;
        showExitHint();
        backFirstPress_ = false;
        engine::log("CLICK1");
        return;
    }
    if (now - lastBackTime_ > kExitWindowMilliseconds) {
        lastBackTime_ = now;
        showExitHint();
        return;
    }
    engine::Director::getInstance()->end();
    engine::log("CLICK2");
}

void HomeScene::showExitHint() {
    // Each call makes its own hint, which fades for 0.5 s and then removes itself, so no pointer
    // is kept and hints cannot pile up.
    engine::Sprite* hint = engine::Sprite::create(kExitHint);
    hint->setScale(kExitHintScale);
    hint->setPosition(Vec2(visibleSize_.width / 2.f, visibleSize_.height / 4.f));
    addChild(hint, kExitHintZ);
    hint->runAction(engine::Sequence::create(engine::FadeOut::create(kExitHintFadeSeconds),
                                             engine::RemoveSelf::create()));
}
