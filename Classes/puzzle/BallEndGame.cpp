/*
 * Plays one of three shows on a layer, each begun by its own start method once init has cached the
 * visible size. startEasy pairs each physics ball with a separate picture, and update copies
 * positions from one to the other until a tap pops the ball. startNormal builds the buttons and
 * launches a random first show; the par methods behind the buttons pass through startShow, which
 * counts them and ends the series. phaoHoaHard sets up two poppers that fire through firePopper.
 * The last two shows share the slots burstA_ and burstB_, which replaceBurst empties and refills.
 * The button shows need startNormal first, and the popper shots need phaoHoaHard.
 */
#include "puzzle/BallEndGame.h"

#include <cstdlib>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CardinalSplineBy.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/layout/CsbReader.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "shell/AudioManager.h"
#include "shell/GameUtils.h"

using engine::Color3B;
using engine::ParticleSystemQuad;
using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr float kBallRadius = 135.f;
// Global z decides drawing order across the whole scene, ahead of parentage. The poppers at 160
// therefore cover their own bursts at 151, so the confetti seems to come out from behind them.
constexpr float kBallGlobalZ = 200.f;
constexpr float kPopperGlobalZ = 160.f;
constexpr float kPopperBurstGlobalZ = 151.f;
constexpr int kBurstZ = 500;
constexpr int kLeftPopperTag = 5;
constexpr int kRightPopperTag = 6;
// Tags of the marker nodes in the road layout, in the order the ball passes them.
constexpr int kLeftPathTags[3] = {1, 2, 3};
constexpr int kRightPathTags[3] = {11, 12, 13};

// The values index both kEffectLooks and effectItems_, so the order here, the table's rows and the
// button list in startNormal must change together.
enum EffectKind { kStar, kFlower, kButterfly, kHeart };

// One button's two pictures, and the names under which addFrameSources stores a hidden sprite of
// each for startShow to look up.
struct EffectLook {
    const char* plain;
    const char* highlighted;
    const char* plainName;
    const char* highlightedName;
};

constexpr EffectLook kEffectLooks[4] = {
    {"NormalMode/sao1.png", "NormalMode/sao2.png", "sMenu", "sMenu2"},
    {"NormalMode/hoa1.png", "NormalMode/hoa2.png", "hMenu", "hMenu2"},
    {"NormalMode/buom1.png", "NormalMode/buom2.png", "bMenu", "bMenu2"},
    {"NormalMode/tim1.png", "NormalMode/tim2.png", "tMenu", "tMenu2"},
};

// Moves out and back by the same offset in 2.6 s a round, so the node returns to its place and
// doesn't wander. upFirst picks the direction of the first half, which lets neighbouring buttons
// move against each other.
engine::Action* floatForever(bool upFirst) {
    const Vec2 first = upFirst ? Vec2(5.f, 7.f) : Vec2(-5.f, -7.f);
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(1.3f, first), engine::MoveBy::create(1.3f, first * -1.f)));
}

// The two turns cancel out: with -17 the node turns by -17 degrees, waits 0.2 s, then turns by +17
// back to where it began.
engine::Action* swayForever(float firstDegrees) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(3.f, firstDegrees), engine::DelayTime::create(0.2f),
                                 engine::RotateBy::create(3.f, -firstDegrees)));
}

// The touch is converted into the node's own space, so the test still fits while the node is
// moved, scaled or rotated by its actions. That is why the rectangle starts at 0, 0 and uses the
// unscaled content size.
bool touchInside(engine::Touch* touch, engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Rect(0.f, 0.f, size.width, size.height)
        .containsPoint(node->convertToNodeSpace(touch->getLocation()));
}

// Particle colours take channels from 0 to 1, so each byte is divided by 255: 255 becomes 1 and 51
// becomes 0.2.
engine::Color4F opaque(const Color3B& colour) {
    return engine::Color4F{colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, 1.f};
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

BallEndGame* BallEndGame::create() {
    return engine::createAutoreleased<BallEndGame>();
}

// The start methods take their layout from the size cached here, so a later change of the visible
// size has no effect on them.
bool BallEndGame::init() {
    if (!Layer::init())
        return false;
    const engine::Director* director = engine::Director::getInstance();
    w_ = director->getVisibleSize().width;
    h_ = director->getVisibleSize().height;
    origin_ = director->getVisibleOrigin();
    return true;
}

// Gives 12 to 14 balls, or 16 to 18 on squarer screens. At 1024 x 768 the shape is 0.75, so a draw
// of 7 gives 7 % 3 + 16 = 17. The draw must not be negative, or the remainder would lower the
// count.
int BallEndGame::ballCount(float width, float height, int draw) {
    const double shape = static_cast<double>(height) / static_cast<double>(width);
    return draw % 3 + (shape > 0.7 ? 16 : 12);
}

// 1136 x 640 has a shape of about 0.56 and gets 222.5; 960 x 640 has about 0.67 and gets 237.33.
float BallEndGame::effectButtonHeight(float width, float height) {
    return static_cast<double>(height) / static_cast<double>(width) <= 0.65 ? 222.5f : 237.33333f;
}

// Copies only the position, so a picture doesn't share its ball's sway or scale. Entries pair up
// by index, and a popped ball keeps its entry so that the later pairs stay aligned. startNormal
// schedules this too, but followBalls_ is set by startEasy alone.
void BallEndGame::update(float /*dt*/) {
    if (!followBalls_)
        return;
    for (size_t i = 0; i < ballPictures_.size() && i < balls_.size(); ++i)
        ballPictures_[i]->setPosition(balls_[i]->getPosition());
}

// --- Balls --------------------------------------------------------------------------------------------

void BallEndGame::startEasy() {
    followBalls_ = true;
    floorHeight_ = 0;
    engine::Random::seedCRandFromClock();
    numberOfBalls_ = ballCount(w_, h_, std::rand());
    addBoundaryAndFloor();
    // addBall picks a name with a draw modulo 8, so this list must hold exactly eight names.
    // Clearing it first keeps that true on a second start.
    ballPictureNames_.clear();
    for (int i = 1; i <= 8; ++i)
        ballPictureNames_.push_back("star_item" + std::to_string(i) + ".png");
    // This listener is a pattern and isn't registered itself: addBall registers a clone for each
    // ball. The clones share the callback, which learns from the event's current target which ball
    // it is serving.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onBallTouchBegan(touch, static_cast<Sprite*>(event->getCurrentTarget()));
    };
    engine::log("_ballsDeal.size() 000 :%ld", static_cast<long>(ballPictures_.size()));
    engine::log("randomNumBall _%ld", static_cast<long>(numberOfBalls_));
    for (int i = 0; i < numberOfBalls_; ++i)
        addBall(i, listener);
    scheduleUpdate();
}

// The boundary is a hollow box centred on the screen, 5 widths by 7 heights, so its walls stand 2
// widths beyond each side and 3 heights beyond the top and bottom. Balls can leave the view before
// they meet it.
void BallEndGame::addBoundaryAndFloor() {
    const engine::PhysicsMaterial material(density_, 200.f, 200.f);
    engine::Node* boundary = engine::Node::create();
    boundary->setPhysicsBody(
        engine::PhysicsBody::createEdgeBox(engine::Size(5.f * w_, 7.f * h_), material, 1.f));
    boundary->setPosition(Vec2(origin_.x + w_ / 2.f, origin_.y + h_ / 2.f));
    addChild(boundary);
    engine::Node* floor = engine::Node::create();
    engine::PhysicsBody* floorBody =
        engine::PhysicsBody::createBox(engine::Size(5.f * w_, static_cast<float>(floorHeight_)), material);
    // A static body stays put when balls land on it.
    floorBody->setDynamic(false);
    floor->setPhysicsBody(floorBody);
    floor->setPosition(Vec2(origin_.x + w_ / 2.f, 85.f));
    addChild(floor);
}

// Builds a pair: the ball carries the physics body, the path and the touch listener, while the
// picture merely follows it through update. Even indices take the left path and odd ones the
// right.
void BallEndGame::addBall(int index, engine::EventListenerTouchOneByOne* listener) {
    const int pictureDraw = std::rand();
    const int scaleDraw = std::rand() % 3;
    Sprite* ball = GameUtils::frameSprite("star.png");
    Sprite* picture = GameUtils::frameSprite(ballPictureNames_[static_cast<size_t>(pictureDraw % 8)]);
    ball->setPosition(Vec2(w_ / 2.f, 150.f));
    if (index % 2 == 0) {
        ball->runAction(swayForever(-17.f));
        leftBall(ball);
    } else {
        ball->runAction(swayForever(17.f));
        rightBall(ball);
    }
    const float pictureScales[3] = {0.8f, 1.f, 0.9f};
    picture->setScale(pictureScales[scaleDraw]);
    ball->setScale(1.02f);
    if (static_cast<int>(ballPictures_.size()) < numberOfBalls_)
        ballPictures_.emplace_back(picture);
    else
        engine::log("push back error");
    balls_.emplace_back(ball);
    addChild(ball);
    addChild(picture);
    // The shared tag is how popBall finds the picture that belongs to a ball, so it must be unique
    // among the balls.
    ball->setTag(index);
    picture->setTag(index);
    engine::PhysicsBody* body =
        engine::PhysicsBody::createCircle(kBallRadius, engine::PhysicsMaterial(density_, 0.f, 15.f));
    body->setDynamic(true);
    // Collisions may push the ball but not spin it, which leaves its rotation to the sway action.
    body->setRotationEnable(false);
    body->setCollisionBitmask(1);
    ball->setPhysicsBody(body);
    // Both stay hidden for 0.2 s and are fully shown at 0.3 s. The path starts after 0.1 s, so a
    // ball is already moving when it appears.
    for (Sprite* node : {ball, picture}) {
        node->setOpacity(0);
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeIn::create(0.1f)));
        node->setGlobalZOrder(kBallGlobalZ);
    }
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), ball);
}

void BallEndGame::leftBall(Sprite* ball) {
    runPath(ball, kLeftPathTags);
}

void BallEndGame::rightBall(Sprite* ball) {
    runPath(ball, kRightPathTags);
}

// Loads the road layout afresh for each ball and uses its three markers as spline points, taken as
// offsets from where the ball starts. Without the layout the ball simply gets no path. The road
// stays a child of the layer.
void BallEndGame::runPath(Sprite* ball, const int (&tags)[3]) {
    engine::Node* road = engine::CsbReader::createNode("res/ballEndRoad.csb");
    if (!road)
        return;
    addChild(road);
    std::vector<Vec2> points;
    for (const int tag : tags) {
        engine::Node* point = road->getChildByTag(tag);
        // A missing marker counts as 0, 0. Each point is raised by its own draw of 0 to 499, so
        // balls on one side take different paths: a marker at y 300 with a draw of 1234 ends at
        // 300 + 234 = 534.
        const Vec2 at = point ? point->getPosition() : Vec2();
        points.emplace_back(at.x, at.y + static_cast<float>(std::rand() % 500));
    }
    ball->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                             engine::CardinalSplineBy::create(1.5f, points, 0.f)));
}

bool BallEndGame::onBallTouchBegan(engine::Touch* touch, Sprite* ball) {
    // A popped ball grows for a tenth of a second before it shrinks away: a tap then must not pop it again.
    if (poppedBalls_.contains(ball) || !touchInside(touch, ball))
        return false;
    // The set holds plain pointers. They stay unambiguous because balls_ keeps each ball alive, so
    // its address can't be reused by another one.
    poppedBalls_.insert(ball);
    popBall(ball);
    return true;
}

// Swells the ball for 0.1 s, shrinks it almost to nothing and lets it sink, with update drawing
// the picture down after it. The sinking covers 1500 units in 10 s, so by the removal at 2.5 s the
// pair has dropped about 360.
void BallEndGame::popBall(Sprite* ball) {
    ball->setLocalZOrder(0);
    // Out of the physics world the popped ball no longer pushes the others, and the actions below
    // move it without interference.
    if (engine::PhysicsBody* body = ball->getPhysicsBody())
        body->removeFromWorld();
    ball->runAction(engine::Sequence::create(
        engine::ScaleBy::create(0.1f, 1.3f), engine::ScaleTo::create(0.001f, 0.001f),
        engine::MoveBy::create(10.f, Vec2(0.f, -1500.f)), engine::FadeOut::create(1.f)));
    ball->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f), engine::RemoveSelf::create()));
    for (const RefPtr<Sprite>& picture : ballPictures_) {
        if (picture->getTag() != ball->getTag())
            continue;
        // The 1.5 s wait and 1 s fade end at 2.5 s, the moment the ball itself is removed.
        picture->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5f), engine::FadeOut::create(1.f), engine::RemoveSelf::create()));
    }
    // The member refers to the latest burst only. Earlier ones aren't removed here, so several
    // pops can sparkle at once.
    starBurst_ = ParticleSystemQuad::create("Particle/star.plist");
    if (starBurst_) {
        starBurst_->setPosition(ball->getPosition());
        starBurst_->setDuration(0.9f);
        starBurst_->setEndSpinVar(200.f);
        starBurst_->setEmissionRate(60.f);
        starBurst_->setEndSizeVar(50.f);
        starBurst_->setSpeed(300.f);
        starBurst_->setBlendAdditive(true);
        starBurst_->setGlobalZOrder(kBallGlobalZ);
        addChild(starBurst_.get(), 21);
    }
    AudioManager::playEffect("Music/clickBong.mp3");
}

// --- Effect buttons -----------------------------------------------------------------------------------

void BallEndGame::startNormal() {
    burstA_.reset();
    burstB_.reset();
    visibleWidth_ = static_cast<int>(w_);
    visibleHeight_ = static_cast<int>(h_);
    // The hidden sprites must exist before the first show at the end of this method, since
    // startShow fetches its button pictures from them by name.
    addFrameSources();
    const bool wide = static_cast<double>(h_) / static_cast<double>(w_) <= 0.65;
    engine::log(wide ? "Man trung binh Normal BallEndGame ### ip6" : "Man trung binh Normal BallEndGame ip4");
    const float y = effectButtonHeight(w_, h_);
    effectItems_ = {
        addEffectItem(kEffectLooks[kStar].plain, kEffectLooks[kStar].highlighted, &BallEndGame::parSao,
                      w_ / 5.f, y, true),
        addEffectItem(kEffectLooks[kFlower].plain, kEffectLooks[kFlower].highlighted, &BallEndGame::parHoa,
                      2.f * w_ / 5.f, y, false),
        addEffectItem(kEffectLooks[kButterfly].plain, kEffectLooks[kButterfly].highlighted,
                      &BallEndGame::parBuom, 3.f * w_ / 5.f, y, true),
        addEffectItem(kEffectLooks[kHeart].plain, kEffectLooks[kHeart].highlighted, &BallEndGame::parTim,
                      4.f * w_ / 5.f, y, false),
    };
    engine::Menu* menu = engine::Menu::createWithItems(
        std::vector<engine::MenuItem*>(effectItems_.begin(), effectItems_.end()));
    // With the menu at the origin, the items' positions are also positions in the layer.
    menu->setPosition(Vec2(0.f, 0.f));
    addChild(menu, kBurstZ, "menu");
    engine::Random::seedCRandFromClock();
    // The opening show runs the same method as a tap, so it uses up one of the shows that
    // startShow allows.
    switch (std::rand() % 4) {
        case 0:
            parHoa();
            break;
        case 1:
            parBuom();
            break;
        case 2:
            parTim();
            break;
        default:
            parSao();
            break;
    }
    scheduleUpdate();
}

// Adds eight invisible sprites, one for each picture of each button. As children of the layer they
// stay alive, which keeps the plain pointers in frameSources_ valid.
void BallEndGame::addFrameSources() {
    frameSources_.clear();
    for (const bool highlighted : {true, false}) {
        for (const EffectLook& look : kEffectLooks) {
            Sprite* source = Sprite::create(highlighted ? look.highlighted : look.plain);
            source->setName(highlighted ? look.highlightedName : look.plainName);
            source->setVisible(false);
            addChild(source);
            frameSources_.push_back(source);
        }
    }
}

engine::MenuItemImage* BallEndGame::addEffectItem(const char* normal, const char* pressed,
                                                  void (BallEndGame::*show)(), float x, float y,
                                                  bool upFirst) {
    auto* item =
        engine::MenuItemImage::create(normal, pressed, [this, show](engine::MenuItem*) { (this->*show)(); });
    item->runAction(floatForever(upFirst));
    item->setScale(1.f);
    item->setPosition(Vec2(x, y));
    return item;
}

// The gate in front of each show: on false the caller must return without touching the bursts. It
// also marks the pressed button and puts the others back to their plain picture. effectItems_ is
// indexed by kind unchecked, so startNormal must have filled it.
bool BallEndGame::startShow(int kind, const char* logLine) {
    const int before = effectTapCount_++;
    // The count before this call may be 0 to 3, which allows four shows: the opening one and three
    // taps. The next tap fades the menu out over 2 s instead.
    if (before > 3) {
        if (engine::Node* menu = getChildByName("menu"))
            menu->runAction(engine::FadeOut::create(2.f));
        return false;
    }
    AudioManager::playEffect("Music/princessClick.mp3");
    for (size_t item = 0; item < effectItems_.size(); ++item) {
        const bool pressed = static_cast<int>(item) == kind;
        const EffectLook& look = kEffectLooks[item];
        auto* source = static_cast<Sprite*>(getChildByName(pressed ? look.highlightedName : look.plainName));
        // Only the frame of the button's existing picture is swapped, so the item keeps its place,
        // its floating and its callback.
        if (auto* picture = dynamic_cast<Sprite*>(effectItems_[item]->getNormalImage()); picture && source)
            picture->setSpriteFrame(source->getSpriteFrame());
    }
    effectItems_[static_cast<size_t>(kind)]->runAction(GameUtils::scaleSteps(0.95f, 1.05f, 1.f, 0.1f));
    engine::log("%s", logLine);
    return true;
}

// Particles start at up to this distance either side of the emitter. For a burst at the centre of
// a screen 1000 wide, that spans x from -500 to 1500. startNormal sets the two numbers, dropping
// any fraction.
Vec2 BallEndGame::screenVariance() const {
    return Vec2(static_cast<float>(visibleWidth_), static_cast<float>(visibleHeight_));
}

// Detaches the burst the slot held and loads a new one, so a slot never has two on screen. An
// empty texture name keeps the picture the particle file brings. The slot owns the result, which
// is null if loading failed, so callers check it, and they add it to a parent themselves.
ParticleSystemQuad* BallEndGame::replaceBurst(RefPtr<ParticleSystemQuad>& slot, const std::string& file,
                                              const std::string& texture) {
    if (slot && slot->getParent())
        slot->removeFromParent();
    slot = ParticleSystemQuad::create(file);
    if (slot && !texture.empty())
        slot->setTexture(engine::TextureCache::getInstance()->addImage(texture));
    return slot.get();
}

// Accepts null, so callers can pass on a failed load. With a parent given, the position is left as
// the caller set it; otherwise the burst goes to the centre of the screen.
void BallEndGame::addBurst(ParticleSystemQuad* burst, engine::Node* parent) {
    if (!burst)
        return;
    if (parent) {
        parent->addChild(burst);
        return;
    }
    burst->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    addChild(burst, kBurstZ);
}

// Alternates between a burst across the screen and a rocket. Only slot A is refilled, so a second
// burst from an earlier show isn't removed here.
void BallEndGame::parSao() {
    if (!startShow(kStar, "Par Sao"))
        return;
    engine::Random::seedCRandFromClock();
    const int draw = std::rand();
    if (starState_ == 0) {
        starState_ = 1;
        if (ParticleSystemQuad* a = replaceBurst(burstA_, "Particle/Normal/normal2.plist")) {
            a->setEmissionRate(1000.f);
            a->setPosVar(screenVariance());
            a->setDuration(2.f);
            a->setGravity(Vec2(-20.f, 80.f));
            a->setEndSize(10.f);
            a->setEndSizeVar(15.f);
            a->setStartSize(20.f);
            a->setStartSizeVar(10.f);
            a->setBlendAdditive(true);
            a->setSpeed(300.f);
            // Gives 180 to 359 degrees, the downward half of the circle: a draw of 400 gives 400 %
            // 180 + 180 = 220.
            a->setAngle(static_cast<float>(draw % 180 + 180));
            a->setStartSpin(20.f);
            addBurst(a);
        }
    } else {
        starState_ = 0;  // the state goes through 2 and straight back to 0
        starRocket();
    }
    // Must follow the replacement above, because it recolours whatever slot A holds now.
    colourStarOrButterfly();
}

// A fully transparent sprite carries the burst from the bottom edge to 1.3 heights, above the top
// of the screen, in 1 s. An earlier carrier is removed first so that the name refers to one child.
void BallEndGame::starRocket() {
    removeChildByName("spSao", false);
    Sprite* rocket = GameUtils::frameSprite("shadow_bg.png");
    rocket->setOpacity(0);
    rocket->setPosition(Vec2(w_ / 2.f, 0.f));
    addChild(rocket, kBurstZ, "spSao");
    ParticleSystemQuad* a = replaceBurst(burstA_, "Particle/Normal/parSao2.plist");
    if (!a)
        return;
    a->setPosition(Vec2(0.f, 0.f));
    a->setEndSize(40.f);
    a->setStartSize(30.f);
    addBurst(a, rocket);
    // The callback holds its own reference: another tap during the climb may empty the slot, and
    // the burst must still exist when the callback runs.
    RefPtr<ParticleSystemQuad> climbing(a);
    const Vec2 variance = screenVariance();
    rocket->runAction(engine::Sequence::create(
        engine::MoveTo::create(1.f, Vec2(w_ / 2.f, 1.3f * h_)),
        engine::CallFunc::create([climbing, variance] { climbing->setPosVar(variance); })));
}

// Two bursts from one particle file overlap, the second with another texture, so two kinds of
// particle mix.
void BallEndGame::parHoa() {
    if (!startShow(kFlower, "Par Hoa"))
        return;
    ParticleSystemQuad* a = replaceBurst(burstA_, "Particle/Normal/parHoa.plist");
    ParticleSystemQuad* b = replaceBurst(burstB_, "Particle/Normal/parHoa.plist", "Particle/Normal/1.png");
    for (ParticleSystemQuad* burst : {a, b}) {
        if (!burst)
            continue;
        burst->setEmissionRate(500.f);
        burst->setLife(2.f);
        burst->setPosVar(screenVariance());
        burst->setEndSize(10.f);
        burst->setStartSize(20.f);
        addBurst(burst);
    }
}

// Alternates between two particle files. Slot B is tuned in both cases, while slot A is tuned in
// the first and otherwise keeps the values of its file.
void BallEndGame::parBuom() {
    if (!startShow(kButterfly, "Par Buom"))
        return;
    const bool first = butterflyState_ == 0;
    butterflyState_ = first ? 1 : 0;
    const char* file = first ? "Particle/Normal/normal4.plist" : "Particle/Normal/parBuom1.plist";
    ParticleSystemQuad* a = replaceBurst(burstA_, file);
    ParticleSystemQuad* b = replaceBurst(burstB_, file, "Particle/Normal/9.png");
    if (a && first) {
        a->setEmissionRate(700.f);
        a->setStartSize(25.f);
        a->setStartSizeVar(60.f);
        a->setPosVar(screenVariance());
        a->setSpeed(300.f);
        a->setEndSize(35.f);
        a->setEndSizeVar(40.f);
    }
    if (b) {
        b->setEmissionRate(400.f);
        b->setStartSize(25.f);
        b->setStartSizeVar(50.f);
        b->setPosVar(screenVariance());
        b->setSpeed(300.f);
        b->setEndSize(45.f);
        b->setEndSizeVar(50.f);
    }
    addBurst(a);
    addBurst(b);
    colourStarOrButterfly();
}

void BallEndGame::parTim() {
    if (!startShow(kHeart, "Par Tim"))
        return;
    ++heartState_;
    // The counter goes 0 to 1 for the first look, then 1 to 2 and back to 0 for the second, so the
    // looks alternate.
    const bool first = heartState_ == 1;
    if (!first)
        heartState_ = 0;
    const char* file = first ? "Particle/Normal/parTim1.plist" : "Particle/Normal/parTim2.plist";
    ParticleSystemQuad* a = replaceBurst(burstA_, file);
    ParticleSystemQuad* b = replaceBurst(burstB_, file, "Particle/Normal/heart.png");
    for (ParticleSystemQuad* burst : {a, b}) {
        // In the second look slot A keeps its file's own spread and sizes.
        if (!burst || (burst == a && !first))
            continue;
        burst->setPosVar(screenVariance());
        burst->setEndSize(40.f);
        burst->setEndSizeVar(30.f);
    }
    addBurst(a);
    addBurst(b);
    colourHeart();
}

// Draws 0 to 5, where 0 and 5 keep the file's own colours. For example, 1 fades from orange to
// yellow and 3 from white to blue. The check must come before the tables, which end at index 4.
void BallEndGame::colourStarOrButterfly() {
    engine::Random::seedCRandFromClock();
    lastColour_ = std::rand() % 6;
    if (!burstA_ || lastColour_ == 0 || lastColour_ == 5)
        return;
    const Color3B starts[] = {Color3B::WHITE, Color3B::ORANGE, Color3B::WHITE, Color3B::WHITE,
                              Color3B::WHITE};
    const Color3B ends[] = {Color3B::WHITE, Color3B::YELLOW, Color3B::YELLOW, Color3B::BLUE,
                            Color3B::MAGENTA};
    burstA_->setStartColor(opaque(starts[lastColour_]));
    burstA_->setEndColor(opaque(ends[lastColour_]));
}

// Draws as colourStarOrButterfly does, but each recoloured burst ends in magenta. Yellow fills two
// entries, so it comes up as a start colour twice as often as blue or green.
void BallEndGame::colourHeart() {
    engine::Random::seedCRandFromClock();
    lastColour_ = std::rand() % 6;
    if (!burstA_ || lastColour_ == 0 || lastColour_ == 5)
        return;
    const Color3B starts[] = {Color3B::WHITE, Color3B::YELLOW, Color3B::YELLOW, Color3B::BLUE,
                              Color3B::GREEN};
    burstA_->setStartColor(opaque(starts[lastColour_]));
    burstA_->setEndColor(opaque(Color3B::MAGENTA));
}

// --- Poppers ------------------------------------------------------------------------------------------

void BallEndGame::phaoHoaHard() {
    burstA_.reset();
    burstB_.reset();
    leftPopper_ = addPopper("HardMode/Res/party1.png", kLeftPopperTag, 0.f);
    rightPopper_ = addPopper("HardMode/Res/party2.png", kRightPopperTag, w_);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        engine::Node* popper = event->getCurrentTarget();
        if (!touchInside(touch, popper))
            return false;
        if (popper->getTag() == kRightPopperTag)
            parEndHardPhai();
        else if (popper->getTag() == kLeftPopperTag)
            parEndHardTrai();
        return true;
    };
    // Each popper needs a listener object of its own, hence the clone for the second. The tag then
    // tells the shared callback which side was tapped.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, leftPopper_);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), rightPopper_);
    // Both poppers must exist by now, since the shots read their positions.
    parEndHardTrai();
    parEndHardPhai();
}

// An edge of 0 means the left side; any other value is the x of the right edge. A picture 360 wide
// is inset by 360 / 1.8 = 200, so on a screen 1136 wide the poppers stand at 200 and 936.
Sprite* BallEndGame::addPopper(const char* file, int tag, float edge) {
    Sprite* popper = Sprite::create(file);
    popper->setTag(tag);
    popper->runAction(floatForever(false));
    popper->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 0.9f))));
    popper->setScale(1.f);
    const engine::Size size = popper->getContentSize();
    const float inset = size.width / 1.8f;
    popper->setPosition(Vec2(edge == 0.f ? inset : edge - inset, 0.7f * size.height));
    popper->setGlobalZOrder(kPopperGlobalZ);
    addChild(popper);
    return popper;
}

// The popper keeps floating, so its position is read anew at each shot.
void BallEndGame::parEndHardTrai() {
    firePopper(leftState_, leftPopper_->getPosition() + Vec2(15.f, 10.f), "Particle/Normal/3.png", false);
}

void BallEndGame::parEndHardPhai() {
    firePopper(rightState_, rightPopper_->getPosition() + Vec2(-15.f, -10.f), "Particle/Normal/9.png", true);
}

// Alternates between a single burst and a retuned pair. state refers to the caller's own member,
// so each side alternates by itself, and as both members begin at 1, a side's first shot is the
// pair.
void BallEndGame::firePopper(int& state, const Vec2& at, const char* doubleTexture, bool right) {
    engine::log("Par End Hard");
    // Stopping the previous sound first keeps quick taps from piling up copies of it.
    engine::AudioEngine::stop(popperSound_);
    popperSound_ = engine::AudioEngine::play2d("Music/princessClick.mp3", false, AudioManager::volume);
    std::vector<ParticleSystemQuad*> fired;
    if (state == 0) {
        state = 1;
        if (ParticleSystemQuad* a = replaceBurst(burstA_, "Particle/parEndHard.plist")) {
            a->setDuration(0.5f);
            fired.push_back(a);
        }
    } else {
        state = 0;
        if (ParticleSystemQuad* a =
                replaceBurst(burstA_, "Particle/parEndHard.plist", "Particle/Normal/1.png")) {
            a->setEmissionRate(50.f);
            a->setBlendAdditive(false);
            a->setStartSpin(250.f);
            a->setEndSize(20.f);
            a->setEndSizeVar(10.f);
            a->setStartSize(50.f);
            a->setStartSizeVar(20.f);
            a->setDuration(0.5f);
            fired.push_back(a);
        }
        if (ParticleSystemQuad* b = replaceBurst(burstB_, "Particle/parEndHard.plist", doubleTexture)) {
            b->setEmissionRate(50.f);
            b->setDuration(0.5f);
            fired.push_back(b);
        }
    }
    for (ParticleSystemQuad* burst : fired) {
        burst->setPosition(at);
        burst->setGlobalZOrder(kPopperBurstGlobalZ);
        // Angles run anticlockwise from the right, so 145 sends the confetti up and to the left,
        // into the screen. The left side keeps the angle from the particle file.
        if (right)
            burst->setAngle(145.f);
        addChild(burst, kBurstZ);
    }
}
