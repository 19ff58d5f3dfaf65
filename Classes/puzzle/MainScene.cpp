/*
 * Runs a puzzle level with three pieces and three silhouettes on the board at once. init builds a
 * content layer and a bottom bar, then randomSprite draws a picture and one of its piece triples
 * and places them by the screen's proportions. Each release looks for a loose piece that meets the
 * silhouette with the same index; placeRightDrop takes a match out of the lists, and the rest
 * gather again in the bar. After the third match winGame refills the lists from saved copies and
 * sets finished_, and update counts down to the end buttons. A replay reuses the same sprites.
 */
#include "puzzle/MainScene.h"

#include <cstdlib>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CurveEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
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
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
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

// These depths only compare nodes with the same parent. The bar, silhouettes, pieces and ball game
// are children of contentLayer_, while the overlay and the sparkle belong to the scene's own
// layer. That is why the overlay at 22 covers the ball game at 1001.
constexpr int kBarZ = 18;
constexpr int kSilhouetteZ = 20;
constexpr int kPieceZ = 21;
constexpr int kDraggedZ = 22;
constexpr int kOverlayZ = 22;
constexpr int kSparkleZ = 500;
constexpr int kBallGameZ = 1001;
constexpr float kWaitingScale = 0.45f;
// The silhouettes are drawn at this scale too, so a piece grows to its target's scale as soon as
// it is picked up.
constexpr float kHeldScale = 0.65f;
constexpr float kReturnSeconds = 0.6f;
constexpr float kElasticPeriod = 0.6f;
constexpr float kEndButtonPeriod = 1.2f;
constexpr float kInterstitialDelay = 0.4f;
constexpr int kInterstitialEvery = 3;
constexpr float kGravityUp = 15.f;
constexpr int kPiecesPerBoard = 3;
constexpr int kTripleChoices = 3;
constexpr int kLayoutVariants = 3;
// Screens narrower than this (height / width) show the board lower by the drop.
constexpr double kWideShape = 0.53;
constexpr float kWideScreenDrop = 80.f;
// Screens taller than this get the tall silhouette height and, for one picture, a taller background.
constexpr float kTallHeight = 900.f;
// Picture indexes count from 0, so this is the picture whose file is BG_N6.
constexpr int kTallStretchedPicture = 5;
constexpr float kTallStretchedScaleY = 1.25f;
// The picture is centred this far up the screen.
constexpr float kBackgroundHeightFraction = 0.7f;
constexpr float kBackgroundScaleY = 1.18f;
// Height / width bands by which the silhouettes and the waiting pieces stand.
constexpr double kSquarishShape = 0.65;
constexpr double kFourThreeTop = 0.68;
constexpr double kSixteenNineLow = 0.55;
constexpr double kSixteenNineHigh = 0.58;
constexpr float kTallSilhouetteFactor = 1.85f;
constexpr float kFourThreeSilhouetteFactor = 1.9f;
constexpr float kSilhouetteFactor = 1.5f;
constexpr float kSquarishWaitingFactor = 1.35f;
constexpr float kWaitingFactor = 1.4f;
constexpr float kSquarishBarScaleY = 1.25f;
constexpr float kBarScaleY = 1.15f;
// A right drop's win check waits this long; the sparkle lasts as long.
constexpr float kWinCheckDelay = 0.3f;
constexpr float kSparkleSeconds = 0.3f;
// The dim overlay covers a little more than the screen.
constexpr float kOverlayCover = 1.1f;
constexpr int kOverlayOpacity = 80;
constexpr float kNextRestWidths = 2.f / 3.f;
constexpr float kReplayRestWidths = 1.f / 3.f;
constexpr float kNewLevelFadeSeconds = 1.f;
constexpr float kReplayMoveSeconds = 0.4f;
constexpr float kDimAwaySeconds = 0.3f;
constexpr float kDimAwayScale = 0.001f;
// No piece can be picked up for this long after a replay.
constexpr float kReplayDragPause = 1.f;
// These are positions in the content layer, used as they stand and not scaled by the screen width.
// Silhouette 0 is on the right, 1 on the left and 2 between them.
constexpr float kSilhouetteX[3] = {1070.f, 225.f, 667.f};
// Where piece j waits in each layout variant.
constexpr float kWaitingX[3][3] = {{1070.f, 225.f, 667.f}, {225.f, 667.f, 1070.f}, {667.f, 1070.f, 225.f}};

engine::EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

// Height over width, so a wider screen gives a smaller number: 1334 by 750 is about 0.56.
double shapeOf(float width, float height) {
    return static_cast<double>(height) / static_cast<double>(width);
}

}  // namespace

engine::Scene* MainScene::createScene() {
    return createModeScene<MainScene>(kGravityUp);
}

MainScene* MainScene::create() {
    return engine::createAutoreleased<MainScene>();
}

// Each row belongs to a picture and holds three triples, one of which is picked at random.
// Out-of-range arguments are clamped: picture -1 reads row 0, and choice 7 reads entry 2. The
// upper limit holds only while kPictureCount is no larger than the 18 rows written here. The table
// is static, so the returned reference stays valid.
const std::vector<std::string>& MainScene::pieceTriple(int picture, int choice) {
    using Triple = std::vector<std::string>;
    static const std::vector<std::vector<Triple>> table = {
        {{"BG16_5", "BG16_6", "BG16_7"}, {"BG16_6", "BG16_7", "BG15_1"}, {"BG16_7", "BG16_6", "BG15_1"}},
        {{"BG9_2", "BG15_2", "BG16_2"}, {"BG15_2", "BG16_2", "BG16_3"}, {"BG16_2", "BG16_3", "BG15_2"}},
        {{"BG16_1", "BG16_4", "BG15_4"}, {"BG16_4", "BG15_4", "BG15_5"}, {"BG16_1", "BG15_5", "BG16_4"}},
        {{"BG13_1", "BG13_2", "BG7_6"}, {"BG7_6", "BG7_7", "BG7_8"}, {"BG13_2", "BG7_6", "BG7_7"}},
        {{"BG14_1", "BG13_3", "BG6_10"}, {"BG6_10", "BG5_5", "BG8_4"}, {"BG13_3", "BG6_10", "BG5_5"}},
        {{"BG8_5", "BG3_1", "BG3_2"}, {"BG14_3", "BG10_4", "BG5_3"}, {"BG13_4", "BG5_4", "BG1_2"}},
        {{"BG12_5", "BG12_6", "BG12_4"}, {"BG12_8", "BG10_2", "BG6_1"}, {"BG6_5", "BG4_1", "BG12_1"}},
        {{"BG12_2", "BG12_3", "BG12_7"}, {"BG12_3", "BG12_7", "BG9_5"}, {"BG12_7", "BG9_5", "BG12_2"}},
        {{"BG1_1", "BG11_1", "BG11_2"}, {"BG11_2", "BG6_6", "BG1_6"}, {"BG11_1", "BG11_2", "BG6_6"}},
        {{"BG7_2", "BG6_7", "BG6_8"}, {"BG10_3", "BG10_5", "BG7_4"}, {"BG10_5", "BG7_4", "BG7_5"}},
        {{"BG9_1", "BG9_4", "BG8_3"}, {"BG8_6", "BG8_7", "BG7_9"}, {"BG7_14", "BG6_3", "BG9_1"}},
        {{"BG14_4", "BG9_6", "BG9_7"}, {"BG9_7", "BG9_8", "BG7_3"}, {"BG9_6", "BG9_7", "BG9_8"}},
        {{"BG14_2", "BG14_5", "BG8_1"}, {"BG14_5", "BG8_1", "BG8_2"}, {"BG14_2", "BG14_5", "BG8_2"}},
        {{"BG11_3", "BG10_1", "BG9_3"}, {"BG7_10", "BG7_11", "BG6_4"}, {"BG7_11", "BG6_4", "BG6_9"}},
        {{"BG7_1", "BG7_12", "BG7_13"}, {"BG7_12", "BG7_13", "BG7_15"}, {"BG7_15", "BG7_1", "BG7_12"}},
        {{"BG4_3", "BG4_4", "BG4_7"}, {"BG4_6", "BG4_5", "BG4_2"}, {"BG4_5", "BG4_2", "BG6_2"}},
        {{"BG2_2", "BG2_3", "BG2_4"}, {"BG2_1", "BG2_5", "BG2_6"}, {"BG2_2", "BG2_3", "BG2_4"}},
        {{"BG5_2", "BG1_5", "BG1_4"}, {"BG5_1", "BG3_3", "BG3_4"}, {"BG3_3", "BG3_4", "BG1_3"}},
    };
    const auto row = static_cast<size_t>(std::clamp(picture, 0, kPictureCount - 1));
    return table[row][static_cast<size_t>(std::clamp(choice, 0, kTripleChoices - 1))];
}

// File names count from 1 and indexes from 0, so index 0 gives BG_N1.
std::string MainScene::pictureName(int picture) {
    return "BG_N" + std::to_string(picture + 1);
}

// The height is tested before the shape: 2048 by 1536 gets 1.85 whatever its proportions. Among
// lower screens, 960 by 640 has a shape of 0.667 and gets 1.9, while 1334 by 750 gets 1.5.
float MainScene::silhouetteHeightFactor(float width, float height) {
    if (height > kTallHeight)
        return kTallSilhouetteFactor;
    const double shape = shapeOf(width, height);
    return shape > kSquarishShape && shape < kFourThreeTop ? kFourThreeSilhouetteFactor : kSilhouetteFactor;
}

// The bar's height is divided by this factor, so a larger factor means a lower position: a bar of
// 210 units gives 150 with 1.4 and about 156 with 1.35.
float MainScene::waitingHeightFactor(float width, float height) {
    return shapeOf(width, height) > kSquarishShape ? kSquarishWaitingFactor : kWaitingFactor;
}

// Compares the quarter of a's box next to its origin with the whole box of b, so swapping the
// arguments can change the result. A box at (100, 100) of 80 by 60 is tested as 40 by 30 from the
// same corner. The corner is converted into the space of b's parent but the size is not, so both
// parents need the same scale. A null node or one without a parent never intersects.
bool MainScene::nodeIntersectsNode(const engine::Node* a, const engine::Node* b) {
    if (!a || !b || !a->getParent() || !b->getParent())
        return false;
    const engine::Rect box = a->getBoundingBox();
    const Vec2 corner = b->getParent()->convertToNodeSpace(a->getParent()->convertToWorldSpace(box.origin));
    const engine::Rect quarter(corner.x, corner.y, box.size.width / 2.f, box.size.height / 2.f);
    return b->getBoundingBox().intersectsRect(quarter);
}

// --- Set-up -------------------------------------------------------------------------------------------

bool MainScene::init() {
    if (!AdsScene::init())
        return false;
    engine::Random::seedCRandFromClock();
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    w_ = visible.width;
    h_ = visible.height;
    engine::log("width:%f, height:%f", w_, h_);
    // The content layer comes first because the bar, the pieces and the timer marker are added to
    // it. The bar comes before randomSprite, which works out the heights of the pieces from it.
    addContentLayer();
    addBottomBar();
    menuButton_ = PuzzleButtons::addMenuButton(this, w_, h_, [this] { imageHomeButton(); });
    randomSprite();
    endTimerMarker_ = Sprite::create("cham.png");
    // The marker starts at the right edge, so the wait after the first win lasts as long as
    // crossing the whole width.
    endTimerMarker_->setPosition(Vec2(w_, 0.f));
    endTimerMarker_->setVisible(false);
    contentLayer_->addChild(endTimerMarker_);
    guide();
    initAdsScene();
    return true;
}

void MainScene::addContentLayer() {
    contentLayer_ = engine::Layer::create();
    contentLayer_->setPosition(Vec2(0.f, 0.f));
    contentLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(contentLayer_);
    // Short, wide screens: the picture slides down so the silhouettes stay clear of the top edge.
    if (shapeOf(w_, h_) < kWideShape)
        contentLayer_->setPosition(Vec2(0.f, -kWideScreenDrop));
}

void MainScene::addBottomBar() {
    bottomBar_ = Sprite::create("NormalMode/bg_choose.png");
    const engine::Size size = bottomBar_->getContentSize();
    bottomBar_->setPosition(Vec2(w_ / 2.f, size.height / 2.f));
    // Only the horizontal scale is final here, as placeByHeights sets the vertical one. Neither
    // changes the content size, on which the piece heights are based.
    bottomBar_->setScale(size.width > 0.f ? w_ / size.width : 1.f, 1.f);
    bottomBar_->setAnchorPoint(Vec2(0.5f, 0.5f));
    contentLayer_->addChild(bottomBar_, kBarZ);
}

void MainScene::guide() {
    if (pieces_.empty() || silhouettes_.empty())
        return;
    // The hand lives in this layer, the pieces in the content layer, which slides down on wide screens.
    AudioManager::getInstance()->guide(SettingsKeys::kGuideNormal, inThisLayer(pieces_[0]),
                                       inThisLayer(silhouettes_[0]), pieces_[0], silhouettes_[0], this, 0.f);
}

// The point goes through world space, so the content layer's offset is included: with the layer 80
// units lower, a piece at y = 150 is at y = 70 here.
Vec2 MainScene::inThisLayer(const engine::Node* contentNode) const {
    return convertToNodeSpace(contentLayer_->convertToWorldSpace(contentNode->getPosition()));
}

void MainScene::randomSprite() {
    engine::Random::seedCRandFromClock();
    // The cycle reshuffles only after this board is built.
    std::vector<int>& bag = AudioManager::_ranNormalAnimal;
    int& position = AudioManager::current_normal_index;
    // A bag of the wrong size, such as an empty one, is filled with each picture index once and
    // shuffled, which starts a new cycle. Both references point to static data, so the cycle goes
    // on across levels.
    if (static_cast<int>(bag.size()) != kPictureCount) {
        bag.resize(kPictureCount);
        for (int i = 0; i < kPictureCount; ++i)
            bag[static_cast<size_t>(i)] = i;
        ShuffleBag::shuffle(bag);
        position = 0;
    }
    // A position outside the bag goes back to the start, so the lookup below can't read past its
    // end.
    if (position < 0 || position >= kPictureCount)
        position = 0;
    pictureIndex_ = bag[static_cast<size_t>(position)];
    // The triple is drawn independently of the bag: a picture waits its turn in the cycle, but its
    // triple may be the same as last time.
    tripleChoice_ = std::rand() % kTripleChoices;
    triple_ = pieceTriple(pictureIndex_, tripleChoice_);
    for (int j = 0; j < kPiecesPerBoard; ++j)
        addPiece(j, triple_[static_cast<size_t>(j)]);
    // The next two steps depend on the loop above: placeByHeights needs the background and all the
    // pieces, and copies the finished lists.
    addBackground();
    placeByHeights();
    if (++position >= kPictureCount) {
        ShuffleBag::shuffle(bag);
        position = 0;
    }
}

// Adds one entry to each of the parallel lists. Piece, silhouette, home marker and shadow must
// share an index, since a drop is tested only against the silhouette at the piece's own index.
void MainScene::addPiece(int index, const std::string& name) {
    Sprite* piece = GameUtils::frameSprite(name + ".png");
    Sprite* silhouette = Sprite::create("EasyMode/" + name + "_sd.png");
    for (Sprite* sprite : {piece, silhouette}) {
        sprite->setTag(pictureIndex_);
        sprite->setName(name);
    }
    contentLayer_->addChild(silhouette, kSilhouetteZ);
    contentLayer_->addChild(piece, kPieceZ);
    piece->setScale(kWaitingScale);
    silhouette->setScale(kHeldScale);
    // The marker will hold the piece's waiting slot, which would otherwise be lost when the piece
    // is dragged away.
    Sprite* marker = Sprite::create("cham.png");
    contentLayer_->addChild(marker, 0);
    pieces_.push_back(piece);
    silhouettes_.push_back(silhouette);
    homeMarkers_.push_back(marker);
    dropShadows_.push_back(DropShadow::addTo(piece, index));
    touchEvent(piece);
}

void MainScene::addBackground() {
    background_ = Sprite::create("Background/Normal/" + pictureName(pictureIndex_) + ".png");
    // On a screen 750 high the centre lies at y = 525, which leaves the lower part of the screen
    // to the bar.
    background_->setPosition(Vec2(w_ / 2.f, kBackgroundHeightFraction * h_));
    background_->setScale(1.f, kBackgroundScaleY);
    contentLayer_->addChild(background_);
}

// Measures both rows from the bar's unscaled content height. With a bar of 200 units and a factor
// of 1.5, the silhouettes stand at y = 300; with a factor of 1.4, the pieces wait at about y =
// 143.
void MainScene::placeByHeights() {
    const double shape = shapeOf(w_, h_);
    silhouetteFactor_ = silhouetteHeightFactor(w_, h_);
    if (h_ > kTallHeight) {
        if (pictureIndex_ == kTallStretchedPicture)
            background_->setScaleY(kTallStretchedScaleY);
    } else {
        engine::log(silhouetteFactor_ == kFourThreeSilhouetteFactor ? "Pos_off: Iphone4"
                                                                    : "Pos_off: Iphone6");
    }
    waitingFactor_ = waitingHeightFactor(w_, h_);
    if (shape > kSquarishShape) {
        bottomBar_->setScaleY(kSquarishBarScaleY);
        engine::log("ti le Iphone4");
    } else {
        bottomBar_->setScaleY(kBarScaleY);
        engine::log(shape > kSixteenNineLow && shape < kSixteenNineHigh ? "ti le Iphone5" : "ti le Iphone6");
    }
    engine::Random::seedCRandFromClock();
    // Variant 0 puts each piece straight below its own silhouette. The other two move all three
    // along: in variant 1, piece 0 waits at x = 225, below silhouette 1.
    layoutVariant_ = std::rand() % kLayoutVariants;
    const float barHeight = bottomBar_->getContentSize().height;
    waitingHeight_ = barHeight / waitingFactor_;
    silhouetteHeight_ = barHeight * silhouetteFactor_;
    for (size_t j = 0; j < pieces_.size(); ++j) {
        pieces_[j]->setPosition(Vec2(kWaitingX[layoutVariant_][j], waitingHeight_));
        silhouettes_[j]->setPosition(Vec2(kSilhouetteX[j], silhouetteHeight_));
        homeMarkers_[j]->setPosition(pieces_[j]->getPosition());
    }
    // Right drops shorten the working lists, so winGame restores them from these copies.
    // homeMarkers_ is never shortened and needs none.
    savedPieces_ = pieces_;
    savedSilhouettes_ = silhouettes_;
    savedDropShadows_ = dropShadows_;
}

// --- Dragging -----------------------------------------------------------------------------------------

void MainScene::touchEvent(Sprite* piece) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing the touch keeps a piece lying underneath from being picked up by the same finger.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onPieceTouchBegan(touch, static_cast<Sprite*>(event->getCurrentTarget()));
    };
    listener->onTouchMoved = [](engine::Touch* touch, engine::Event* event) {
        engine::Node* dragged = event->getCurrentTarget();
        dragged->setPosition(dragged->getPosition() + touch->getDelta());
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event* event) {
        onPieceTouchEnded(static_cast<Sprite*>(event->getCurrentTarget()));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, piece);
}

bool MainScene::onPieceTouchBegan(engine::Touch* touch, Sprite* piece) {
    // A closed dragGate_ refuses the touch before the piece is scaled or raised, so the board can
    // settle after a replay.
    if (!dragGate_ || !PuzzleButtons::touchInside(touch, piece))
        return false;
    piece->setScale(kHeldScale);
    piece->setLocalZOrder(kDraggedZ);
    // One piece at a time.
    for (Sprite* other : pieces_)
        dispatcher()->pauseEventListenersForTarget(other);
    // The loop has paused this piece as well; it needs its listener back to receive the rest of
    // the drag.
    dispatcher()->resumeEventListenersForTarget(piece);
    return true;
}

void MainScene::onPieceTouchEnded(Sprite* piece) {
    piece->setLocalZOrder(kPieceZ);
    // The scale is restored before the overlap test, so the test uses the smaller box of a waiting
    // piece.
    piece->setScale(kWaitingScale);
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (nodeIntersectsNode(pieces_[i], silhouettes_[i])) {
            placeRightDrop(i);
            // The lists have just lost entry i, so the loop can't go on with its index. One
            // release places one piece at most.
            break;
        }
    }
    setPosByAction();
    // The shadow of a piece just placed has already left this list, so it stays hidden.
    for (Sprite* shadow : dropShadows_)
        shadow->setVisible(true);
    // Undoes the pause set when the drag began. A placed piece is no longer in pieces_, so it
    // stays locked on its silhouette.
    resumeRemainingPieces();
}

void MainScene::placeRightDrop(size_t index) {
    AudioManager::playEffect("Music/magic1.mp3");
    AudioManager::playEffect("Music/magic6.mp3");
    // A replay doesn't reset this count, so the guide is taken down at the scene's first right
    // drop and not once per round. The saved lists still give the same first pair that guide() was
    // started with.
    if (placedCount_++ == 0)
        AudioManager::getInstance()->destoyGuide(SettingsKeys::kGuideNormal, savedPieces_[0],
                                                 savedSilhouettes_[0], this);
    Sprite* piece = pieces_[index];
    Sprite* silhouette = silhouettes_[index];
    silhouette->setVisible(false);
    piece->setAnchorPoint(Vec2(0.5f, 0.5f));
    piece->setScale(kHeldScale);
    piece->setPosition(silhouette->getPosition());
    dispatcher()->pauseEventListenersForTarget(piece);
    // The delayed check runs on the placed piece itself. It survives the stopAllActions in
    // setPosByAction because the piece is erased from pieces_ below, before that method runs.
    piece->runAction(engine::Sequence::create(engine::DelayTime::create(kWinCheckDelay),
                                              engine::CallFunc::create([this] { winGame(); })));
    dropShadows_[index]->setVisible(false);
    // A quick second drop can find the last sparkle still in the layer, so it is removed before
    // the slot takes a new one.
    if (effectSlot_ && effectSlot_->getParent())
        effectSlot_->removeFromParent();
    effectSlot_ = engine::ParticleSystemQuad::create("Particle/starParticle.plist");
    if (effectSlot_) {
        effectSlot_->setDuration(kSparkleSeconds);
        // In this layer, at the piece's content-layer position: above the piece where the content slid down.
        effectSlot_->setPosition(piece->getPosition());
        addChild(effectSlot_.get(), kSparkleZ);
    }
    engine::log("COLLISION!");
    // All three lists lose the same index, which keeps every remaining piece paired with its own
    // silhouette and shadow.
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
    silhouettes_.erase(silhouettes_.begin() + static_cast<std::ptrdiff_t>(index));
    dropShadows_.erase(dropShadows_.begin() + static_cast<std::ptrdiff_t>(index));
    engine::log("win : %d", placedCount_);
}

void MainScene::resumeRemainingPieces() {
    for (Sprite* piece : pieces_)
        dispatcher()->resumeEventListenersForTarget(piece);
}

// Spreads the loose pieces evenly over the bar. On a screen 1200 wide, two pieces go to x = 800
// and x = 400, and a single one goes to x = 600. The home markers keep all their entries, so their
// indexes match the loose pieces only while all three are loose.
float MainScene::gatheringX(size_t index, size_t looseCount) const {
    if (looseCount >= 3)
        return homeMarkers_[index]->getPositionX();
    if (looseCount == 2)
        return w_ / 3.f * static_cast<float>(2 - static_cast<int>(index));
    return w_ / 2.f;
}

void MainScene::setPosByAction() {
    if (finished_)
        return;
    AudioManager::playEffect("Music/fail.mp3");
    const size_t loose = pieces_.size();
    for (size_t i = 0; i < loose; ++i) {
        // An unfinished spring must be stopped first, or two moves would set the position at the
        // same time.
        pieces_[i]->stopAllActions();
        const Vec2 home(gatheringX(i, loose), waitingHeight_);
        // MoveTo aims at a fixed slot, so the remaining pieces also shift sideways when one is
        // placed and the slots change.
        pieces_[i]->runAction(
            engine::EaseElasticOut::create(engine::MoveTo::create(kReturnSeconds, home), kElasticPeriod));
    }
}

// --- The win and the end buttons ----------------------------------------------------------------------

void MainScene::winGame() {
    // Every right drop asks 0.3 s later; two quick drops both find the board full, and it wins once.
    if (placedCount_ == 0 || placedCount_ % kPiecesPerBoard != 0 || placedCount_ == wonAtPlacedCount_)
        return;
    // The count keeps growing over replays, so wins fall at 3, 6 and 9. Storing the winning count
    // keeps the second of two late checks from starting another celebration.
    wonAtPlacedCount_ = placedCount_;
    finished_ = true;
    // From here on the lists hold all three pieces in their first order, which imagePlayAgain
    // relies on when it loops over them.
    pieces_ = savedPieces_;
    silhouettes_ = savedSilhouettes_;
    dropShadows_ = savedDropShadows_;
    for (Sprite* shadow : dropShadows_)
        shadow->setVisible(false);
    particleWin();
}

void MainScene::particleWin() {
    BallEndGame* celebration = BallEndGame::create();
    celebration->setPosition(Vec2(0.f, 0.f));
    celebration->startNormal();
    // imagePlayAgain finds and removes the node by this name, so the two strings must stay the
    // same.
    contentLayer_->addChild(celebration, kBallGameZ, "ballEndGame");
}

void MainScene::update(float dt) {
    if (zorvikManager_)
        zorvikManager_->update(dt);
    if (!finished_)
        return;
    // The marker's position serves as the countdown: it moves left by speed times dt, and passing
    // 0 ends the wait, whatever the frame rate.
    endTimerMarker_->setPositionX(endTimerMarker_->getPositionX() - kEndTimerSpeed * dt);
    if (endTimerMarker_->getPositionX() >= 0.f)
        return;
    // The marker restarts just beyond the right edge, ready for a win after a replay. Clearing
    // finished_ below keeps it from crossing again and adding more buttons.
    endTimerMarker_->setPositionX(getBoundingBox().getMaxX() + endTimerMarker_->getContentSize().width / 2.f);
    controlEndGame();
    finished_ = false;
}

void MainScene::controlEndGame() {
    dimOverlay_ = Sprite::create("NormalMode/shadow_bg.png");
    const engine::Size size = dimOverlay_->getContentSize();
    // Scales the image to the screen plus a tenth: 667 by 375 on a screen of 1334 by 750 is scaled
    // by 2.2 each way. An image without a size is left alone to avoid a division by zero.
    if (size.width > 0.f && size.height > 0.f)
        dimOverlay_->setScale(w_ / size.width * kOverlayCover, h_ / size.height * kOverlayCover);
    dimOverlay_->setOpacity(kOverlayOpacity);
    dimOverlay_->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    addChild(dimOverlay_, kOverlayZ);
    // On a screen 1200 wide, the next button rests at x = 800 and the replay button at x = 400.
    const PuzzleButtons::EndButtons buttons = PuzzleButtons::addEndButtons(
        this, w_, h_, kNextRestWidths * w_, kReplayRestWidths * w_, kEndButtonPeriod);
    nextButton_ = buttons.next;
    replayButton_ = buttons.replay;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        engine::Node* button = event->getCurrentTarget();
        if (!buttonGate_ || !PuzzleButtons::touchInside(touch, button))
            return false;
        // Closing the gate first makes the order work for a replay, which opens it again inside
        // imagePlayAgain. After the next button it stays closed while the level is being left.
        buttonGate_ = false;
        engine::log("Clicked END GAME BTN");
        if (button->getTag() == kReplayButtonTag)
            imagePlayAgain();
        else if (button->getTag() == kNextButtonTag)
            imageNextButton();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, nextButton_);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), replayButton_);
}

// --- Leaving ------------------------------------------------------------------------------------------

void MainScene::imageHomeButton() {
    if (!buttonGate_)
        return;
    buttonGate_ = false;
    AudioManager::playEffect("Music/click.mp3");
    zorvikManager_->setNumberOfPrincessPlayed(0);
    requestInterstitial(true, "ads_medium_to_home");
}

void MainScene::imageNextButton() {
    AudioManager::playEffect("Music/click.mp3");
    // A true result sends an ad request and skips the direct change of level, so leaving then
    // depends on the interstitial event.
    if (countNextPress(kInterstitialEvery)) {
        requestInterstitial(false, "ads_medium_next_btn");
        return;
    }
    replaceWithNewLevel();
}

void MainScene::replaceWithNewLevel() {
    // The new scene is built right here, while this one still exists. Its randomSprite therefore
    // moves the shared picture cycle on before the fade begins.
    replaceWithLevel(createScene(), kNewLevelFadeSeconds);
}

void MainScene::onAdmobInterstitialEvent(engine::EventCustom* event) {
    AdsScene::onAdmobInterstitialEvent(event);
    leaveAfterInterstitialFromCarrier(kInterstitialDelay);
}

void MainScene::imagePlayAgain() {
    buttonGate_ = true;
    // Dragging stays blocked while the pieces move back, and dimAway opens the gate again.
    dragGate_ = false;
    AudioManager::playEffect("Music/click.mp3");
    finished_ = false;
    for (Sprite** button : {&replayButton_, &nextButton_}) {
        if (*button)
            (*button)->removeFromParent();
        *button = nullptr;
    }
    // The overlay must still exist at this point, as it carries the action that ends the drag
    // pause.
    dimAway();
    contentLayer_->removeChildByName("ballEndGame", true);
    engine::log("sprites_clone ::%d", static_cast<int>(savedPieces_.size()));
    engine::log("sprites ::%d", static_cast<int>(pieces_.size()));
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Sprite* piece = pieces_[i];
        // The pieces return to the slots of the first round, since the layout variant isn't drawn
        // again. Moving and scaling run side by side for 0.4 seconds.
        piece->runAction(engine::MoveTo::create(kReplayMoveSeconds,
                                                Vec2(homeMarkers_[i]->getPositionX(), waitingHeight_)));
        piece->setLocalZOrder(kSilhouetteZ);
        silhouettes_[i]->setVisible(true);
        silhouettes_[i]->setLocalZOrder(kSilhouetteZ);
        piece->runAction(engine::ScaleTo::create(kReplayMoveSeconds, kWaitingScale));
        // The old listener may be paused from the last round. Removing it before touchEvent adds a
        // new one gives the piece a single active listener.
        dispatcher()->removeEventListenersForTarget(piece);
        touchEvent(piece);
        dropShadows_[i]->setVisible(true);
    }
}

void MainScene::dimAway() {
    // Without an overlay nothing could carry the delayed action below, so the gate opens at once
    // instead of staying shut.
    if (!dimOverlay_) {
        dragGate_ = true;
        return;
    }
    dimOverlay_->stopAllActions();
    // The overlay is shrunk and then moved off the screen in no time, but it stays in the scene so
    // that its second action can finish.
    dimOverlay_->runAction(engine::Sequence::create(engine::ScaleTo::create(kDimAwaySeconds, kDimAwayScale),
                                                    engine::MoveTo::create(0.f, Vec2(-w_, -h_))));
    // No piece can be picked up for the first second of the replayed level.
    dimOverlay_->runAction(engine::Sequence::create(engine::DelayTime::create(kReplayDragPause),
                                                    engine::CallFunc::create([this] { dragGate_ = true; })));
}
