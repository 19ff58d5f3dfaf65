#include "puzzle/EasyMode.h"

#include <cstdlib>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CurveEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "puzzle/BallEndGame.h"
#include "puzzle/DropShadow.h"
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

constexpr int kStarBackgroundZ = -4;
constexpr int kBackgroundZ = -5;
constexpr int kFrameZ = 10;
constexpr int kSilhouetteZ = 20;
constexpr int kPieceZ = 21;
constexpr int kDraggedZ = 1002;
constexpr int kSparkleZ = 500;
constexpr int kBallGameZ = 1001;
// Replay removes the finished level's ball game by this name.
constexpr const char* kBallGameName = "ballEndGame";
constexpr float kFrameStep = 220.f;
// Frames stand further apart on taller screens (height / width above kTallShape), closer on wide ones.
constexpr double kTallShape = 0.7;
constexpr double kWideShape = 0.53;
constexpr float kTallFrameSpacing = 1.2f;
constexpr float kFrameSpacing = 1.05f;
constexpr float kWideFrameSpacing = 0.95f;
// Frames stand this far from the left edge.
constexpr float kFrameMargin = 10.f;
constexpr int kCandidateCount = 3;
constexpr float kWaitingScale = 0.3f;
constexpr float kHeldScale = 1.f;
constexpr float kPlacedScale = 1.f;
// The distractors' markers lie this many widths to the right, where no piece can reach them.
constexpr float kUnreachableWidths = 2.f;
// Screens taller than these show the loose pieces larger after a drop and after a replay.
constexpr float kTallAfterDropHeight = 760.f;
constexpr float kTallAfterReplayHeight = 900.f;
constexpr float kTallWaitingScale = 0.4f;
constexpr float kReturnSeconds = 0.6f;
constexpr float kElasticPeriod = 0.6f;
constexpr float kFrameFadeSeconds = 0.5f;
constexpr float kReplayMoveSeconds = 0.4f;
constexpr float kInterstitialDelay = 0.4f;
constexpr float kNewLevelFadeSeconds = 0.4f;
constexpr int kEasyInterstitialEvery = 3;
constexpr float kGravityUp = 10.f;
// Both the star background and the drop's sparkle stay fine-grained.
constexpr float kSparkleStartSize = 3.f;
constexpr float kSparkleEndSize = 8.f;
// The end buttons come to rest at these fractions of the width.
constexpr float kNextRestWidths = 8.f / 9.f;
constexpr float kReplayRestWidths = 1.f / 9.f;
constexpr size_t kEndTimerCount = 3;
// Only the last end timer marker brings the end buttons.
constexpr size_t kButtonTimer = 2;

engine::EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

engine::Sprite* pieceSprite(const std::string& name) {
    return GameUtils::frameSprite(name + ".png");
}

}  // namespace

engine::Scene* EasyMode::createScene() {
    return createModeScene<EasyMode>(kGravityUp);
}

EasyMode* EasyMode::create() {
    return engine::createAutoreleased<EasyMode>();
}

const std::vector<std::string>& EasyMode::pieceNames() {
    static const std::vector<std::string> names = [] {
        const int piecesOf[] = {6, 6, 4, 7, 5, 10, 15, 7, 8, 5, 3, 8, 4, 5, 5, 7};
        std::vector<std::string> all;
        for (int picture = 1; picture <= 16; ++picture) {
            for (int piece = 1; piece <= piecesOf[picture - 1]; ++piece) {
                if (picture == 15 && piece == 3)
                    continue;  // that picture never had a third piece
                all.push_back("BG" + std::to_string(picture) + "_" + std::to_string(piece));
            }
        }
        return all;
    }();
    return names;
}

std::string EasyMode::backgroundOf(const std::string& pieceName) {
    return pieceName.substr(0, pieceName.find('_'));
}

float EasyMode::frameSpacingFactor(float width, float height) {
    const double shape = static_cast<double>(height) / static_cast<double>(width);
    if (shape > kTallShape)
        return kTallFrameSpacing;
    if (shape > kWideShape && shape < kTallShape)
        return kFrameSpacing;
    return kWideFrameSpacing;
}

bool EasyMode::init() {
    if (!AdsScene::init())
        return false;
    setKeyboardEnabled(true);
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    w = visible.width;
    h = visible.height;
    engine::Random::seedCRandFromClock();
    addMenuButton();
    addStarBackground();
    randomSprite();
    addEndTimerMarkers();
    guide();
    initAdsScene();
    return true;
}

void EasyMode::addMenuButton() {
    menuButton = PuzzleButtons::addMenuButton(this, w, h, [this] { imageHomeButton(); });
}

void EasyMode::addStarBackground() {
    starBackground = engine::ParticleSystemQuad::create("Particle/StarBgParticle.plist");
    if (!starBackground)
        return;
    starBackground->setStartSize(kSparkleStartSize);
    starBackground->setEndSize(kSparkleEndSize);
    starBackground->setPosition(Vec2(w / 2.f, h / 2.f));
    addChild(starBackground, kStarBackgroundZ);
}

void EasyMode::addEndTimerMarkers() {
    for (size_t i = 0; i < kEndTimerCount; ++i) {
        Sprite* marker = Sprite::create("cham.png");
        marker->setPosition(layerCentre());
        marker->setVisible(false);
        addChild(marker, 0);
        endTimerMarkers.push_back(marker);
    }
}

Vec2 EasyMode::layerCentre() const {
    const engine::Rect box = getBoundingBox();
    return Vec2(box.getMidX(), box.getMidY());
}

void EasyMode::guide() {
    AudioManager::getInstance()->guide(SettingsKeys::kGuideEasy, correctPiece->getPosition(),
                                       silhouette->getPosition(), correctPiece, silhouette, this, 0.f);
}

// --- The board ----------------------------------------------------------------------------------------

int EasyMode::choosePicture() {
    const int index =
        ShuffleBag::drawNext(AudioManager::_ranEasyAnimal, AudioManager::current_easy_index, kPieceCount);
    return index >= 0 && index < kPieceCount ? index : 0;
}

void EasyMode::randomSprite() {
    chosenIndex = choosePicture();
    const std::string& chosenName = pieceNames()[static_cast<size_t>(chosenIndex)];
    const std::string backgroundName = backgroundOf(chosenName);
    engine::log("BG_____________%s", backgroundName.c_str());
    addBackground(backgroundName);
    for (int i = 0; i < kCandidateCount; ++i) {
        Sprite* marker = Sprite::create("cham.png");
        addChild(marker, 0);
        targetMarkers.push_back(marker);
        Sprite* frame = Sprite::create("EasyMode/choose_bg.png");
        addChild(frame, kFrameZ);
        frames.push_back(frame);
    }
    addCorrectPiece(chosenName);
    addDistractors();
    addDropShadows();
    targetMarkers[0]->setPosition(Vec2(w / 2.f, h / 2.f));
    silhouette->setPosition(Vec2(w / 2.f, h / 2.f));
    for (Sprite* frame : frames)
        frame->setScale(1.f);
    for (Sprite* piece : pieces)
        piece->setScale(kWaitingScale);
    frameSpacing = frameSpacingFactor(w, h);
    placeFrames();
    placePieces();
    touchEvent();
    savedPieces = pieces;
    savedTargetMarkers = targetMarkers;
    savedHomeFrames = homeFrames;
}

void EasyMode::addBackground(const std::string& backgroundName) {
    background = Sprite::create("Background/Easy/" + backgroundName + ".png");
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(Vec2(w / 2.f, h / 2.f));
    const engine::Size size = background->getContentSize();
    if (size.width > 0.f && size.height > 0.f)
        background->setScale(w / size.width, h / size.height);
    addChild(background, kBackgroundZ);
}

void EasyMode::addCorrectPiece(const std::string& name) {
    correctPiece = pieceSprite(name);
    silhouette = Sprite::create("EasyMode/" + name + "_sd.png");
    usedIndexes.push_back(chosenIndex);
    pieces.push_back(correctPiece);
    addChild(correctPiece, kPieceZ);
    // Only the correct piece's marker lies on screen, so only it can be hit.
    for (size_t i = 1; i < targetMarkers.size(); ++i)
        targetMarkers[i]->setPosition(Vec2(kUnreachableWidths * w, h / 2.f));
    silhouette->setTag(kSilhouetteTag);
    addChild(silhouette, kSilhouetteZ);
}

void EasyMode::addDistractors() {
    for (int distractor = 1; distractor < kCandidateCount; ++distractor) {
        int drawn = std::rand() % kPieceCount;
        bool clash = true;
        while (clash) {
            clash = false;
            for (const int used : usedIndexes) {
                if (drawn == used) {
                    drawn = std::rand() % kPieceCount;
                    clash = true;
                }
            }
        }
        usedIndexes.push_back(drawn);
        Sprite* piece = pieceSprite(pieceNames()[static_cast<size_t>(drawn)]);
        pieces.push_back(piece);
        addChild(piece, kPieceZ);
    }
}

void EasyMode::addDropShadows() {
    for (size_t i = 0; i < pieces.size(); ++i) {
        Sprite* piece = pieces[i];
        piece->setTag(static_cast<int>(i));
        dropShadows.push_back(DropShadow::addTo(piece, static_cast<int>(i)));
    }
}

void EasyMode::placeFrames() {
    const float offsets[] = {kFrameStep * frameSpacing, 0.f, -kFrameStep * frameSpacing};
    for (size_t k = 0; k < frames.size(); ++k)
        frames[k]->setPosition(
            Vec2(frames[k]->getContentSize().width / 2.f + kFrameMargin, h / 2.f + offsets[k]));
}

void EasyMode::placePieces() {
    const int drawn = std::rand();
    // frameOf[k] is the frame piece k waits in.
    int frameOf[3] = {0, 1, 2};
    if (!AudioManager::guideEasy) {
        switch (drawn % 3) {
            case 1:
                frameOf[0] = 1, frameOf[1] = 0, frameOf[2] = 2;
                engine::log("----------------------------------------------ranpos 1");
                break;
            case 2:
                frameOf[0] = 2, frameOf[1] = 1, frameOf[2] = 0;
                engine::log("----------------------------------------------ranpos 2");
                break;
            default:
                engine::log("----------------------------------------------ranpos 0");
                break;
        }
    }
    homeFrames.clear();
    for (size_t k = 0; k < pieces.size(); ++k) {
        homeFrames.push_back(frames[static_cast<size_t>(frameOf[k])]);
        pieces[k]->setPosition(homeFrames.back()->getPosition());
    }
}

// --- Dragging -----------------------------------------------------------------------------------------

void EasyMode::touchEvent() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onPieceTouchBegan(touch, static_cast<Sprite*>(event->getCurrentTarget()));
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onPieceTouchMoved(touch, static_cast<Sprite*>(event->getCurrentTarget()));
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onPieceTouchEnded(touch, static_cast<Sprite*>(event->getCurrentTarget()));
    };
    for (Sprite* piece : pieces)
        dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), piece);
}

bool EasyMode::onPieceTouchBegan(engine::Touch* touch, Sprite* piece) {
    if (!PuzzleButtons::touchInside(touch, piece))
        return false;
    engine::log("sprites.at(i)->getNumberOfRunningActions %ld",
                static_cast<long>(piece->getNumberOfRunningActions()));
    piece->setLocalZOrder(kDraggedZ);
    piece->setScale(kHeldScale);
    const int tag = piece->getTag();
    if (tag >= 0 && tag < static_cast<int>(dropShadows.size()))
        dropShadows[static_cast<size_t>(tag)]->setVisible(false);
    return true;
}

void EasyMode::onPieceTouchMoved(engine::Touch* touch, Sprite* piece) {
    piece->setPosition(piece->getPosition() + touch->getDelta());
    piece->setLocalZOrder(kDraggedZ);
}

void EasyMode::onPieceTouchEnded(engine::Touch* touch, Sprite* piece) {
    piece->setScale(h > kTallAfterDropHeight ? kTallWaitingScale : kWaitingScale);
    for (Sprite* shadow : dropShadows)
        shadow->setVisible(true);
    const Vec2 location = touch->getLocation();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const engine::Rect box = pieces[i]->getBoundingBox();
        // Centred on the marker, like the silhouette: a drop is judged the same way in every direction.
        const engine::Rect target = targetMarkers[i]->getBoundingBox();
        engine::log("sprites.size(): %d", static_cast<int>(pieces.size()));
        if (!box.containsPoint(location)) {
            engine::log("Not Touch in Shape_Off");
            continue;
        }
        piece->setLocalZOrder(kPieceZ);
        pieces[i]->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (!box.intersectsRect(target)) {
            AudioManager::playEffect("Music/fail.mp3");
            engine::log("Not collision");
            continue;
        }
        placeCorrectPiece(i);
        break;
    }
    setPosByAction();
}

void EasyMode::placeCorrectPiece(size_t index) {
    ++placedCount;
    AudioManager::guideEasy = false;
    AudioManager::playEffect("Music/magic1.mp3");
    AudioManager::playEffect("Music/magic6.mp3");
    silhouette->setVisible(false);
    Sprite* piece = pieces[index];
    piece->setPosition(targetMarkers[index]->getPosition());
    piece->setScale(kPlacedScale);
    dispatcher()->pauseEventListenersForTarget(piece);
    piece->stopAllActions();
    effectSlot = engine::ParticleSystemQuad::create("Particle/AboutSparkle.plist");
    if (effectSlot) {
        effectSlot->setStartSize(kSparkleStartSize);
        effectSlot->setEndSize(kSparkleEndSize);
        effectSlot->setPosition(piece->getPosition());
        addChild(effectSlot.get(), kSparkleZ);
    }
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
    targetMarkers.erase(targetMarkers.begin() + static_cast<std::ptrdiff_t>(index));
    homeFrames.erase(homeFrames.begin() + static_cast<std::ptrdiff_t>(index));
    engine::log("win : %d", placedCount);
    winGame();
}

void EasyMode::setPosByAction() {
    for (size_t i = 0; i < pieces.size() && i < homeFrames.size(); ++i) {
        pieces[i]->stopAllActions();
        const Vec2 home = homeFrames[i]->getPosition() - pieces[i]->getPosition();
        pieces[i]->runAction(
            engine::EaseElasticOut::create(engine::MoveBy::create(kReturnSeconds, home), kElasticPeriod));
    }
}

// --- The win and the end buttons ----------------------------------------------------------------------

void EasyMode::winGame() {
    if (placedCount != 1)
        return;
    if (!AudioManager::guideEasy)
        AudioManager::getInstance()->destoyGuide(SettingsKeys::kGuideEasy, correctPiece, silhouette, this);
    engine::log("CHIEN THANG");
    finished = true;
    for (Sprite* piece : pieces) {
        dispatcher()->pauseEventListenersForTarget(piece);
        piece->setVisible(false);
    }
    for (size_t k = 0; k < frames.size(); ++k) {
        frames[k]->runAction(engine::FadeOut::create(kFrameFadeSeconds));
        dropShadows[k]->setVisible(false);
    }
    BallEndGame* balls = BallEndGame::create();
    balls->setPosition(Vec2(0.f, 0.f));
    balls->startEasy();
    addChild(balls, kBallGameZ, kBallGameName);
}

void EasyMode::update(float dt) {
    if (zorvikManager)
        zorvikManager->update(dt);
    if (!finished)
        return;
    Sprite* marker = endTimerMarkers[kButtonTimer];
    marker->setPositionX(marker->getPositionX() - kEndTimerSpeed * dt);
    if (marker->getPositionX() >= 0.f)
        return;
    marker->setPositionX(getBoundingBox().getMaxX() + marker->getContentSize().width / 2.f);
    controlEndGame();
    nextButton->setVisible(true);
    finished = false;
}

void EasyMode::controlEndGame() {
    const PuzzleButtons::EndButtons buttons =
        PuzzleButtons::addEndButtons(this, w, h, kNextRestWidths * w, kReplayRestWidths * w, kElasticPeriod);
    nextButton = buttons.next;
    replayButton = buttons.replay;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onEndButtonTouchBegan(touch, event->getCurrentTarget());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, nextButton);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), replayButton);
}

bool EasyMode::onEndButtonTouchBegan(engine::Touch* touch, engine::Node* button) {
    const engine::Size size = button->getContentSize();
    if (!buttonGate || !engine::Rect(0.f, 0.f, size.width, size.height)
                            .containsPoint(button->convertToNodeSpace(touch->getLocation())))
        return false;
    buttonGate = false;
    if (button->getTag() == kReplayButtonTag)
        imagePlayAgain();
    else if (button->getTag() == kNextButtonTag)
        imageNextButton();
    return true;
}

// --- Leaving ------------------------------------------------------------------------------------------

void EasyMode::imageHomeButton() {
    if (!buttonGate)
        return;
    buttonGate = false;
    AudioManager::playEffect("Music/click.mp3");
    requestInterstitial(true, "ads_easy_to_home");
}

void EasyMode::imageNextButton() {
    AudioManager::playEffect("Music/click.mp3");
    if (countNextPress(kEasyInterstitialEvery)) {
        requestInterstitial(false, "ads_easy_next_btn");
        return;
    }
    replaceWithNewLevel();
}

void EasyMode::replaceWithNewLevel() {
    replaceWithLevel(createScene(), kNewLevelFadeSeconds);
}

void EasyMode::onAdmobInterstitialEvent(engine::EventCustom* event) {
    AdsScene::onAdmobInterstitialEvent(event);
    runAction(engine::Sequence::create(engine::DelayTime::create(kInterstitialDelay),
                                       engine::CallFunc::create([this] { leaveAfterInterstitial(); })));
}

void EasyMode::onKeyReleased(engine::EventKeyboard::KeyCode /*key*/, engine::Event* /*event*/) {}

// --- Replay -------------------------------------------------------------------------------------------

void EasyMode::imagePlayAgain() {
    buttonGate = true;
    AudioManager::playEffect("Music/click.mp3");
    scheduleUpdate();
    if (effectSlot && effectSlot->getParent())
        effectSlot->removeFromParent();
    placedCount = 0;
    finished = false;
    for (Sprite** button : {&replayButton, &nextButton}) {
        if (*button)
            (*button)->removeFromParent();
        *button = nullptr;
    }
    removeChildByName(kBallGameName, true);
    pieces = savedPieces;
    targetMarkers = savedTargetMarkers;
    homeFrames = savedHomeFrames;
    for (size_t i = 0; i < pieces.size(); ++i)
        restorePiece(i);
    silhouette->setVisible(true);
    for (Sprite* marker : endTimerMarkers)
        marker->setPosition(layerCentre());
    dispatcher()->removeEventListenersForTarget(silhouette);
}

void EasyMode::restorePiece(size_t index) {
    Sprite* piece = pieces[index];
    frames[index]->runAction(engine::FadeIn::create(kFrameFadeSeconds));
    dispatcher()->resumeEventListenersForTarget(piece);
    piece->setVisible(true);
    // Reversed: the correct piece goes to the bottom frame, and springs back there after a miss.
    homeFrames[index] = frames[frames.size() - 1 - index];
    piece->runAction(engine::MoveTo::create(kReplayMoveSeconds, homeFrames[index]->getPosition()));
    const bool tall = h > kTallAfterReplayHeight;
    engine::log(tall ? "IPAD________________________________________SCALE"
                     : "IPHONE________________________________________SCALE");
    piece->runAction(engine::ScaleTo::create(kReplayMoveSeconds, tall ? kTallWaitingScale : kWaitingScale));
    dropShadows[index]->setVisible(true);
}
