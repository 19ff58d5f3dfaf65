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
constexpr float kFrameStep = 220.f;
constexpr float kWaitingScale = 0.3f;
constexpr float kReturnSeconds = 0.6f;
constexpr float kElasticPeriod = 0.6f;
constexpr float kInterstitialDelay = 0.4f;
constexpr int kEasyInterstitialEvery = 3;

engine::EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

engine::Sprite* pieceSprite(const std::string& name) {
    return GameUtils::frameSprite(name + ".png");
}

}  // namespace

engine::Scene* EasyMode::createScene() {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity(Vec2(0.f, 10.f));
    if (EasyMode* layer = EasyMode::create())
        scene->addChild(layer);
    return scene;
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
    if (shape > 0.7)
        return 1.2f;
    if (shape > 0.53 && shape < 0.7)
        return 1.05f;
    return 0.95f;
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
    starBackground->setStartSize(3.f);
    starBackground->setEndSize(8.f);
    starBackground->setPosition(Vec2(w / 2.f, h / 2.f));
    addChild(starBackground, kStarBackgroundZ);
}

void EasyMode::addEndTimerMarkers() {
    for (int i = 0; i < 3; ++i) {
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
    for (int i = 0; i < 3; ++i) {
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
    targetMarkers[1]->setPosition(Vec2(2.f * w, h / 2.f));
    targetMarkers[2]->setPosition(Vec2(2.f * w, h / 2.f));
    silhouette->setTag(kSilhouetteTag);
    addChild(silhouette, kSilhouetteZ);
}

void EasyMode::addDistractors() {
    for (int distractor = 0; distractor < 2; ++distractor) {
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
        frames[k]->setPosition(Vec2(frames[k]->getContentSize().width / 2.f + 10.f, h / 2.f + offsets[k]));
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
    for (size_t k = 0; k < pieces.size(); ++k)
        pieces[k]->setPosition(frames[static_cast<size_t>(frameOf[k])]->getPosition());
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
    piece->setScale(1.f);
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
    piece->setScale(h > 760.f ? 0.4f : 0.3f);
    for (Sprite* shadow : dropShadows)
        shadow->setVisible(true);
    const Vec2 location = touch->getLocation();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const engine::Rect box = pieces[i]->getBoundingBox();
        const engine::Rect target(targetMarkers[i]->getPosition(), targetMarkers[i]->getContentSize());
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
    piece->setScale(1.f);
    dispatcher()->pauseEventListenersForTarget(piece);
    piece->stopAllActions();
    effectSlot = engine::ParticleSystemQuad::create("Particle/AboutSparkle.plist");
    if (effectSlot) {
        effectSlot->setStartSize(3.f);
        effectSlot->setEndSize(8.f);
        effectSlot->setPosition(piece->getPosition());
        addChild(effectSlot.get(), kSparkleZ);
    }
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
    targetMarkers.erase(targetMarkers.begin() + static_cast<std::ptrdiff_t>(index));
    engine::log("win : %d", placedCount);
    winGame();
}

void EasyMode::setPosByAction() {
    for (size_t i = 0; i < pieces.size() && i < frames.size(); ++i) {
        pieces[i]->stopAllActions();
        const Vec2 home = frames[i]->getPosition() - pieces[i]->getPosition();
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
        frames[k]->runAction(engine::FadeOut::create(0.5f));
        dropShadows[k]->setVisible(false);
    }
    BallEndGame* balls = BallEndGame::create();
    balls->setPosition(Vec2(0.f, 0.f));
    balls->startEasy();
    addChild(balls, kBallGameZ);
}

void EasyMode::update(float dt) {
    if (zorvikManager)
        zorvikManager->update(dt);
    if (!finished)
        return;
    Sprite* marker = endTimerMarkers[2];
    marker->setPositionX(marker->getPositionX() - kEndTimerSpeed * dt);
    if (marker->getPositionX() >= 0.f)
        return;
    marker->setPositionX(getBoundingBox().getMaxX() + marker->getContentSize().width / 2.f);
    controlEndGame();
    nextButton->setVisible(true);
    finished = false;
}

void EasyMode::controlEndGame() {
    nextButton = PuzzleButtons::addEndButton(this, "Home/next_bt.png", Vec2(1.5f * w, h / 2.f),
                                             kNextButtonTag, 24, -(1.5f * w - 8.f * w / 9.f), kElasticPeriod);
    replayButton = PuzzleButtons::addEndButton(this, "Home/replay_bt.png", Vec2(-1.5f * w, h / 2.f),
                                               kReplayButtonTag, 23, 1.5f * w + w / 9.f, kElasticPeriod);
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
    engine::TextureCache::getInstance()->removeUnusedTextures();
    Director::getInstance()->replaceScene(
        engine::TransitionFade::create(0.4f, createScene(), engine::Color3B::WHITE));
}

void EasyMode::onAdmobInterstitialEvent(engine::EventCustom* event) {
    AdsScene::onAdmobInterstitialEvent(event);
    runAction(engine::Sequence::create(engine::DelayTime::create(kInterstitialDelay),
                                       engine::CallFunc::create([this] { leaveAfterInterstitial(); })));
}

void EasyMode::leaveAfterInterstitial() {
    if (!homeRequested) {
        replaceWithNewLevel();
        return;
    }
    leaveForSelection();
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
    pieces = savedPieces;
    targetMarkers = savedTargetMarkers;
    for (size_t i = 0; i < pieces.size(); ++i)
        restorePiece(i);
    silhouette->setVisible(true);
    for (Sprite* marker : endTimerMarkers)
        marker->setPosition(layerCentre());
    dispatcher()->removeEventListenersForTarget(silhouette);
}

void EasyMode::restorePiece(size_t index) {
    Sprite* piece = pieces[index];
    frames[index]->runAction(engine::FadeIn::create(0.5f));
    dispatcher()->resumeEventListenersForTarget(piece);
    piece->setVisible(true);
    // Reversed: the correct piece goes to the bottom frame.
    piece->runAction(engine::MoveTo::create(0.4f, frames[2 - index]->getPosition()));
    if (h <= 900.f) {
        engine::log("IPHONE________________________________________SCALE");
        piece->runAction(engine::ScaleTo::create(0.4f, 0.3f));
    } else {
        engine::log("IPAD________________________________________SCALE");
        piece->runAction(engine::ScaleTo::create(0.4f, 0.4f));
    }
    dropShadows[index]->setVisible(true);
}
