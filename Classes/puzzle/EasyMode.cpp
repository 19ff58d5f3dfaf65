/*
 * Runs a drag-and-drop puzzle board from set-up to replay. init builds the board through
 * randomSprite, which adds the correct piece, two distractors, their frames and hidden target
 * markers, then hooks up the touches. A released piece is tested against the markers; a hit goes
 * through placeCorrectPiece to winGame, and after the test setPosByAction springs the loose pieces
 * back to their frames. The win sets finished_, which lets update run a timer that ends by showing
 * the next and replay buttons. pieces_, targetMarkers_ and homeFrames_ are index-aligned and lose
 * the same entry together; saved copies refill them for a replay.
 */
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

// From back to front the order is background, stars, frames, silhouette, pieces, sparkle, ball
// game and held piece. The held piece tops the list so that the two waiting pieces and their
// frames can't cover it.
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
// Distance between neighbouring frames before the spacing factor is applied: 220 times 1.05 gives
// 231 units.
constexpr float kFrameStep = 220.f;
// Frames stand further apart on taller screens (height / width above kTallShape), closer on wide ones.
constexpr double kTallShape = 0.7;
constexpr double kWideShape = 0.53;
constexpr float kTallFrameSpacing = 1.2f;
constexpr float kFrameSpacing = 1.05f;
constexpr float kWideFrameSpacing = 0.95f;
// Frames stand this far from the left edge.
constexpr float kFrameMargin = 10.f;
// One correct piece and two distractors. The offsets in placeFrames and the frameOf table in
// placePieces are written for exactly three, so a change here has to be made there too.
constexpr int kCandidateCount = 3;
constexpr float kWaitingScale = 0.3f;
// The silhouette is never scaled, so a held piece is seen next to it at the same scale of 1.
constexpr float kHeldScale = 1.f;
constexpr float kPlacedScale = 1.f;
// The distractors' markers lie this many widths to the right, where no piece can reach them.
constexpr float kUnreachableWidths = 2.f;
// Screens taller than these show the loose pieces larger after a drop and after a replay.
constexpr float kTallAfterDropHeight = 760.f;
// This limit differs from the one for drops: at a height of 800 a dropped piece springs back at
// 0.4, while a replay shrinks the pieces to 0.3.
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
// On a screen 1350 wide, the next button rests at x = 1200 and the replay button at x = 150.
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

// The list is built on first use and then shared, so the returned reference stays valid. The
// counts add up to 105, and leaving out BG15_3 gives 104. That must equal kPieceCount, because
// random indexes are drawn below that number.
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

// A name without an underscore comes back whole, since find then returns npos and substr takes all
// characters.
std::string EasyMode::backgroundOf(const std::string& pieceName) {
    return pieceName.substr(0, pieceName.find('_'));
}

// The shape is height over width: 1024 by 768 is 0.75 and gets 1.2, 1334 by 750 is about 0.56 and
// gets 1.05, and 1792 by 828 is about 0.46 and gets 0.95.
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
    w_ = visible.width;
    h_ = visible.height;
    // The seed has to come before randomSprite, which takes the distractors and the frame order
    // from std::rand.
    engine::Random::seedCRandFromClock();
    addMenuButton();
    addStarBackground();
    randomSprite();
    addEndTimerMarkers();
    // The guide reads the positions of the correct piece and the silhouette, so the board must be
    // in place by now.
    guide();
    initAdsScene();
    return true;
}

void EasyMode::addMenuButton() {
    menuButton_ = PuzzleButtons::addMenuButton(this, w_, h_, [this] { imageHomeButton(); });
}

// The stars are decoration: if the particle system can't be created, the level goes on with
// starBackground_ left null.
void EasyMode::addStarBackground() {
    starBackground_ = engine::ParticleSystemQuad::create("Particle/StarBgParticle.plist");
    if (!starBackground_)
        return;
    starBackground_->setStartSize(kSparkleStartSize);
    starBackground_->setEndSize(kSparkleEndSize);
    starBackground_->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    addChild(starBackground_, kStarBackgroundZ);
}

// The markers are invisible sprites used as clocks: the x position stands for the time left,
// counted down towards 0. They all start at the layer's centre, but update moves just the one at
// kButtonTimer.
void EasyMode::addEndTimerMarkers() {
    for (size_t i = 0; i < kEndTimerCount; ++i) {
        Sprite* marker = Sprite::create("cham.png");
        marker->setPosition(layerCentre());
        marker->setVisible(false);
        addChild(marker, 0);
        endTimerMarkers_.push_back(marker);
    }
}

Vec2 EasyMode::layerCentre() const {
    const engine::Rect box = getBoundingBox();
    return Vec2(box.getMidX(), box.getMidY());
}

void EasyMode::guide() {
    AudioManager::getInstance()->guide(SettingsKeys::kGuideEasy, correctPiece_->getPosition(),
                                       silhouette_->getPosition(), correctPiece_, silhouette_, this, 0.f);
}

// --- The board ----------------------------------------------------------------------------------------

int EasyMode::choosePicture() {
    // The number drawn is an index into pieceNames(), so it picks a piece, and the background
    // follows from that piece's name. The bag and its position are static in AudioManager, so the
    // draws carry on from one level to the next.
    const int index =
        ShuffleBag::drawNext(AudioManager::_ranEasyAnimal, AudioManager::current_easy_index, kPieceCount);
    // An index outside 0 to 103 falls back to piece 0, which keeps the lookup in pieceNames()
    // within range.
    return index >= 0 && index < kPieceCount ? index : 0;
}

// The order of the steps matters. The markers must exist before addCorrectPiece moves two of them
// away, and the correct piece must be added before the distractors to get index 0. Shadows,
// positions and touch listeners need all three pieces.
void EasyMode::randomSprite() {
    chosenIndex_ = choosePicture();
    const std::string& chosenName = pieceNames()[static_cast<size_t>(chosenIndex_)];
    const std::string backgroundName = backgroundOf(chosenName);
    engine::log("BG_____________%s", backgroundName.c_str());
    addBackground(backgroundName);
    for (int i = 0; i < kCandidateCount; ++i) {
        Sprite* marker = Sprite::create("cham.png");
        addChild(marker, 0);
        targetMarkers_.push_back(marker);
        Sprite* frame = Sprite::create("EasyMode/choose_bg.png");
        addChild(frame, kFrameZ);
        frames_.push_back(frame);
    }
    addCorrectPiece(chosenName);
    addDistractors();
    addDropShadows();
    // Marker 0 belongs to pieces_[0], the correct piece, and shares the silhouette's position. A
    // drop is tested against this marker's box, not against the silhouette's outline.
    targetMarkers_[0]->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    silhouette_->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    for (Sprite* frame : frames_)
        frame->setScale(1.f);
    for (Sprite* piece : pieces_)
        piece->setScale(kWaitingScale);
    frameSpacing_ = frameSpacingFactor(w_, h_);
    placeFrames();
    placePieces();
    touchEvent();
    // A hit removes entries from the working lists, so a replay needs these full copies. They hold
    // plain pointers, so the sprites must stay children of the layer, hidden rather than removed.
    savedPieces_ = pieces_;
    savedTargetMarkers_ = targetMarkers_;
    savedHomeFrames_ = homeFrames_;
}

// Width and height are stretched separately to fill the screen, so the proportions may change: a
// 1024 by 768 image on a 1334 by 750 screen is scaled by about 1.30 and 0.98. The size check
// avoids a division by zero.
void EasyMode::addBackground(const std::string& backgroundName) {
    background_ = Sprite::create("Background/Easy/" + backgroundName + ".png");
    background_->setAnchorPoint(Vec2(0.5f, 0.5f));
    background_->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    const engine::Size size = background_->getContentSize();
    if (size.width > 0.f && size.height > 0.f)
        background_->setScale(w_ / size.width, h_ / size.height);
    addChild(background_, kBackgroundZ);
}

void EasyMode::addCorrectPiece(const std::string& name) {
    correctPiece_ = pieceSprite(name);
    silhouette_ = Sprite::create("EasyMode/" + name + "_sd.png");
    // Recording the index here keeps addDistractors from drawing the same piece again.
    usedIndexes_.push_back(chosenIndex_);
    pieces_.push_back(correctPiece_);
    addChild(correctPiece_, kPieceZ);
    // Only the correct piece's marker lies on screen, so only it can be hit.
    for (size_t i = 1; i < targetMarkers_.size(); ++i)
        targetMarkers_[i]->setPosition(Vec2(kUnreachableWidths * w_, h_ / 2.f));
    silhouette_->setTag(kSilhouetteTag);
    addChild(silhouette_, kSilhouetteZ);
}

void EasyMode::addDistractors() {
    for (int distractor = 1; distractor < kCandidateCount; ++distractor) {
        int drawn = std::rand() % kPieceCount;
        bool clash = true;
        // A redrawn number may equal one that was compared earlier in the same pass, so each clash
        // forces another full pass. With 5 and 9 in use, a drawn 9 may be redrawn as 5, which only
        // the next pass catches. Only the index has to differ; a distractor may come from the same
        // background as the correct piece.
        while (clash) {
            clash = false;
            for (const int used : usedIndexes_) {
                if (drawn == used) {
                    drawn = std::rand() % kPieceCount;
                    clash = true;
                }
            }
        }
        usedIndexes_.push_back(drawn);
        Sprite* piece = pieceSprite(pieceNames()[static_cast<size_t>(drawn)]);
        pieces_.push_back(piece);
        addChild(piece, kPieceZ);
    }
}

void EasyMode::addDropShadows() {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Sprite* piece = pieces_[i];
        // The tag is the piece's index in the full list. dropShadows_ is never shortened, so the
        // tag still finds the right shadow after pieces_ has lost an entry.
        piece->setTag(static_cast<int>(i));
        dropShadows_.push_back(DropShadow::addTo(piece, static_cast<int>(i)));
    }
}

void EasyMode::placeFrames() {
    // Frame 0 is the top one. With a spacing factor of 1.05 and a height of 750, the three centres
    // lie at y = 606, 375 and 144.
    const float offsets[] = {kFrameStep * frameSpacing_, 0.f, -kFrameStep * frameSpacing_};
    for (size_t k = 0; k < frames_.size(); ++k)
        frames_[k]->setPosition(
            Vec2(frames_[k]->getContentSize().width / 2.f + kFrameMargin, h_ / 2.f + offsets[k]));
}

void EasyMode::placePieces() {
    const int drawn = std::rand();
    // frameOf[k] is the frame piece k waits in.
    int frameOf[3] = {0, 1, 2};
    // While guideEasy is set, the correct piece stays in the top frame. Otherwise the draw leaves
    // the order alone or swaps the correct piece with a distractor: a remainder of 1 puts it in
    // the middle frame, 2 in the bottom one.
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
    homeFrames_.clear();
    for (size_t k = 0; k < pieces_.size(); ++k) {
        homeFrames_.push_back(frames_[static_cast<size_t>(frameOf[k])]);
        pieces_[k]->setPosition(homeFrames_.back()->getPosition());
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
    // The listener built above is just a template: each piece registers its own clone, so the
    // current target in the callbacks is the piece that was touched.
    for (Sprite* piece : pieces_)
        dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), piece);
}

bool EasyMode::onPieceTouchBegan(engine::Touch* touch, Sprite* piece) {
    // Returning false leaves the touch to other listeners; returning true claims it, and the move
    // and end callbacks follow for this piece.
    if (!PuzzleButtons::touchInside(touch, piece))
        return false;
    engine::log("sprites.at(i)->getNumberOfRunningActions %ld",
                static_cast<long>(piece->getNumberOfRunningActions()));
    piece->setLocalZOrder(kDraggedZ);
    piece->setScale(kHeldScale);
    const int tag = piece->getTag();
    if (tag >= 0 && tag < static_cast<int>(dropShadows_.size()))
        dropShadows_[static_cast<size_t>(tag)]->setVisible(false);
    return true;
}

void EasyMode::onPieceTouchMoved(engine::Touch* touch, Sprite* piece) {
    // Adding the finger's movement, instead of jumping to its location, keeps the piece from
    // leaping when it is grabbed off centre.
    piece->setPosition(piece->getPosition() + touch->getDelta());
    piece->setLocalZOrder(kDraggedZ);
}

void EasyMode::onPieceTouchEnded(engine::Touch* touch, Sprite* piece) {
    // The waiting scale is restored before the boxes are read, so both tests below use the small
    // box. A piece 300 wide at 0.3 has a box 90 wide.
    piece->setScale(h_ > kTallAfterDropHeight ? kTallWaitingScale : kWaitingScale);
    for (Sprite* shadow : dropShadows_)
        shadow->setVisible(true);
    const Vec2 location = touch->getLocation();
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const engine::Rect box = pieces_[i]->getBoundingBox();
        // Centred on the marker, like the silhouette: a drop is judged the same way in every direction.
        const engine::Rect target = targetMarkers_[i]->getBoundingBox();
        engine::log("sprites.size(): %d", static_cast<int>(pieces_.size()));
        if (!box.containsPoint(location)) {
            engine::log("Not Touch in Shape_Off");
            continue;
        }
        piece->setLocalZOrder(kPieceZ);
        pieces_[i]->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (!box.intersectsRect(target)) {
            AudioManager::playEffect("Music/fail.mp3");
            engine::log("Not collision");
            continue;
        }
        placeCorrectPiece(i);
        // The hit has just erased entry i from the lists, so going on with the old index would
        // skip an entry.
        break;
    }
    // This runs after a hit as well as after a miss. A placed piece has left pieces_ by then, so
    // it isn't pulled back to its frame.
    setPosByAction();
}

void EasyMode::placeCorrectPiece(size_t index) {
    ++placedCount_;
    AudioManager::guideEasy = false;
    AudioManager::playEffect("Music/magic1.mp3");
    AudioManager::playEffect("Music/magic6.mp3");
    silhouette_->setVisible(false);
    Sprite* piece = pieces_[index];
    piece->setPosition(targetMarkers_[index]->getPosition());
    piece->setScale(kPlacedScale);
    // The listener is paused and not removed, so that restorePiece can simply resume it.
    dispatcher()->pauseEventListenersForTarget(piece);
    // The spring from an earlier miss may still be running and would carry the piece off its
    // target.
    piece->stopAllActions();
    effectSlot_ = engine::ParticleSystemQuad::create("Particle/AboutSparkle.plist");
    if (effectSlot_) {
        effectSlot_->setStartSize(kSparkleStartSize);
        effectSlot_->setEndSize(kSparkleEndSize);
        effectSlot_->setPosition(piece->getPosition());
        addChild(effectSlot_.get(), kSparkleZ);
    }
    // The piece must be out of the list before winGame runs, since winGame hides what is left in
    // pieces_ and the placed piece has to stay visible.
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
    targetMarkers_.erase(targetMarkers_.begin() + static_cast<std::ptrdiff_t>(index));
    homeFrames_.erase(homeFrames_.begin() + static_cast<std::ptrdiff_t>(index));
    engine::log("win : %d", placedCount_);
    winGame();
}

// MoveBy takes a distance, so it is worked out from where the piece is now, after any unfinished
// spring has been stopped. A piece at (500, 300) with its frame at (120, 400) moves by (-380,
// 100).
void EasyMode::setPosByAction() {
    for (size_t i = 0; i < pieces_.size() && i < homeFrames_.size(); ++i) {
        pieces_[i]->stopAllActions();
        const Vec2 home = homeFrames_[i]->getPosition() - pieces_[i]->getPosition();
        pieces_[i]->runAction(
            engine::EaseElasticOut::create(engine::MoveBy::create(kReturnSeconds, home), kElasticPeriod));
    }
}

// --- The win and the end buttons ----------------------------------------------------------------------

void EasyMode::winGame() {
    // One piece completes the board. A replay has to set the count back to 0, or the next hit
    // would make it 2 and no win would follow.
    if (placedCount_ != 1)
        return;
    if (!AudioManager::guideEasy)
        AudioManager::getInstance()->destoyGuide(SettingsKeys::kGuideEasy, correctPiece_, silhouette_, this);
    engine::log("CHIEN THANG");
    finished_ = true;
    for (Sprite* piece : pieces_) {
        dispatcher()->pauseEventListenersForTarget(piece);
        piece->setVisible(false);
    }
    // frames_ and dropShadows_ keep all three entries, unlike pieces_, so one index can serve both
    // here.
    for (size_t k = 0; k < frames_.size(); ++k) {
        frames_[k]->runAction(engine::FadeOut::create(kFrameFadeSeconds));
        dropShadows_[k]->setVisible(false);
    }
    BallEndGame* balls = BallEndGame::create();
    balls->setPosition(Vec2(0.f, 0.f));
    balls->startEasy();
    addChild(balls, kBallGameZ, kBallGameName);
}

void EasyMode::update(float dt) {
    if (zorvikManager_)
        zorvikManager_->update(dt);
    if (!finished_)
        return;
    Sprite* marker = endTimerMarkers_[kButtonTimer];
    // Multiplying by dt makes the wait independent of the frame rate: at 60 frames a second the
    // marker moves about 1.4 units a frame.
    marker->setPositionX(marker->getPositionX() - kEndTimerSpeed * dt);
    if (marker->getPositionX() >= 0.f)
        return;
    marker->setPositionX(getBoundingBox().getMaxX() + marker->getContentSize().width / 2.f);
    controlEndGame();
    nextButton_->setVisible(true);
    // Clearing the flag stops the timer; otherwise the marker would cross the screen again and add
    // a second pair of buttons.
    finished_ = false;
}

void EasyMode::controlEndGame() {
    const PuzzleButtons::EndButtons buttons = PuzzleButtons::addEndButtons(
        this, w_, h_, kNextRestWidths * w_, kReplayRestWidths * w_, kElasticPeriod);
    nextButton_ = buttons.next;
    replayButton_ = buttons.replay;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onEndButtonTouchBegan(touch, event->getCurrentTarget());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, nextButton_);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), replayButton_);
}

bool EasyMode::onEndButtonTouchBegan(engine::Touch* touch, engine::Node* button) {
    const engine::Size size = button->getContentSize();
    // The touch is converted into the button's own space, so the test stays correct while the
    // button is still sliding into place.
    if (!buttonGate_ || !engine::Rect(0.f, 0.f, size.width, size.height)
                             .containsPoint(button->convertToNodeSpace(touch->getLocation())))
        return false;
    // The gate closes before the handlers run because imagePlayAgain opens it again. Closing it
    // afterwards would leave the replayed level with dead buttons.
    buttonGate_ = false;
    if (button->getTag() == kReplayButtonTag)
        imagePlayAgain();
    else if (button->getTag() == kNextButtonTag)
        imageNextButton();
    return true;
}

// --- Leaving ------------------------------------------------------------------------------------------

void EasyMode::imageHomeButton() {
    // The gate is shared with the end buttons, so once one press is accepted, a second press or
    // another button does nothing.
    if (!buttonGate_)
        return;
    buttonGate_ = false;
    AudioManager::playEffect("Music/click.mp3");
    requestInterstitial(true, "ads_easy_to_home");
}

void EasyMode::imageNextButton() {
    AudioManager::playEffect("Music/click.mp3");
    // When countNextPress returns true, the ad request goes out in place of the level change, and
    // leaving is left to onAdmobInterstitialEvent.
    if (countNextPress(kEasyInterstitialEvery)) {
        requestInterstitial(false, "ads_easy_next_btn");
        return;
    }
    replaceWithNewLevel();
}

void EasyMode::replaceWithNewLevel() {
    // The factory function is passed, not a finished scene, so the next level isn't built before
    // the callee asks for it.
    purgeThenReplaceWithLevel(createScene, kNewLevelFadeSeconds);
}

void EasyMode::onAdmobInterstitialEvent(engine::EventCustom* event) {
    AdsScene::onAdmobInterstitialEvent(event);
    runAction(engine::Sequence::create(engine::DelayTime::create(kInterstitialDelay),
                                       engine::CallFunc::create([this] { leaveAfterInterstitial(); })));
}

// The empty body replaces the base class's handling, so releasing a key does nothing on this
// level.
void EasyMode::onKeyReleased(engine::EventKeyboard::KeyCode /*key*/, engine::Event* /*event*/) {}

// --- Replay -------------------------------------------------------------------------------------------

void EasyMode::imagePlayAgain() {
    buttonGate_ = true;
    AudioManager::playEffect("Music/click.mp3");
    scheduleUpdate();
    // effectSlot_ holds its own reference, so the emitter can be asked for its parent even after
    // it has left the scene.
    if (effectSlot_ && effectSlot_->getParent())
        effectSlot_->removeFromParent();
    placedCount_ = 0;
    finished_ = false;
    // The pointers are cleared along with the nodes, since controlEndGame creates a new pair at
    // the next win.
    for (Sprite** button : {&replayButton_, &nextButton_}) {
        if (*button)
            (*button)->removeFromParent();
        *button = nullptr;
    }
    removeChildByName(kBallGameName, true);
    // The full lists must be back before restorePiece is called with each index. The saved home
    // frames only bring that list to its full length, as restorePiece then overwrites each entry.
    pieces_ = savedPieces_;
    targetMarkers_ = savedTargetMarkers_;
    homeFrames_ = savedHomeFrames_;
    for (size_t i = 0; i < pieces_.size(); ++i)
        restorePiece(i);
    silhouette_->setVisible(true);
    // update left the clock marker beyond the right edge; moving it back to the centre gives the
    // next win the same wait as the first.
    for (Sprite* marker : endTimerMarkers_)
        marker->setPosition(layerCentre());
    dispatcher()->removeEventListenersForTarget(silhouette_);
}

void EasyMode::restorePiece(size_t index) {
    Sprite* piece = pieces_[index];
    frames_[index]->runAction(engine::FadeIn::create(kFrameFadeSeconds));
    // placeCorrectPiece paused the correct piece and winGame paused the distractors, so all three
    // need resuming.
    dispatcher()->resumeEventListenersForTarget(piece);
    piece->setVisible(true);
    // Reversed: the correct piece goes to the bottom frame, and springs back there after a miss.
    homeFrames_[index] = frames_[frames_.size() - 1 - index];
    piece->runAction(engine::MoveTo::create(kReplayMoveSeconds, homeFrames_[index]->getPosition()));
    const bool tall = h_ > kTallAfterReplayHeight;
    engine::log(tall ? "IPAD________________________________________SCALE"
                     : "IPHONE________________________________________SCALE");
    piece->runAction(engine::ScaleTo::create(kReplayMoveSeconds, tall ? kTallWaitingScale : kWaitingScale));
    dropShadows_[index]->setVisible(true);
}
