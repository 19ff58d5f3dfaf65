/*
 * Runs a drag-and-drop dressing level. The princess is first shown dressed, her clothes fade out,
 * and the waiting pieces are then presented one at a time to be dropped onto their hidden
 * counterparts. The set-up chain started by init() fills the parallel lists that the touch
 * handlers use, and a correct drop advances the counters, presents the next piece and finally
 * starts the win sequence. Which princess plays, and whether buttons respond, is kept in static
 * AudioManager fields, so that state outlives the scene and carries over into the next level.
 */
#include "dressup/HardModeUpdate.h"

#include <algorithm>

#include "dressup/HardListPrincess.h"
#include "dressup/PrincessSheet.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FileUtils.h"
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
#include "shell/ShuffleBag.h"

using engine::Director;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// --- The scene -------------------------------------------------------------------------------------------
constexpr float kGravityUp = 10.f;
constexpr int kLayoutZ = 1;
constexpr int kPickerZ = 2;
constexpr float kPickerGlobalZ = 1000.f;
// Screens wider than this (height / width below it) show the princess smaller, with the background
// widened on both sides.
constexpr double kWideShape = 0.56;
constexpr Vec2 kLeftExtension{-100.f, 385.f};
constexpr Vec2 kRightExtension{1435.f, 385.f};
constexpr float kExtensionRotation = 90.f;

// --- Drawing order ---------------------------------------------------------------------------------------
constexpr float kBackgroundGlobalZ = -1.f;
// Global z-orders decide what covers what across parents: the veil (10) dims the dressed pieces,
// whose table values stop at 9, the light (11) shines over the veil, and the presented piece
// (100), sparkles (200), edge trails (500) and picker (1000) stack above. Keep that order when
// changing any one of them.
constexpr float kSparkleGlobalZ = 200.f;
constexpr float kPresentedGlobalZ = 100.f;
constexpr float kPlacedGlobalZ = -1.f;
constexpr float kEdgeTrailGlobalZ = 500.f;
constexpr float kVeilGlobalZ = 10.f;
constexpr float kLightGlobalZ = 11.f;
constexpr float kWaitingPiecesGlobalZ = 15.f;

// --- The opening -----------------------------------------------------------------------------------------
constexpr float kDressedSeconds = 2.f;
constexpr float kUndressSeconds = 2.f;
// The veil starts at 3 s, while the clothes are still fading out (2 s to 4 s), reaches its opacity
// at 5 s, and the first piece is presented at 5.1 s, after the undressing has ended.
constexpr float kVeilDelay = 3.f;
constexpr float kVeilFadeSeconds = 2.f;
constexpr float kFirstPresentationDelay = 0.1f;
constexpr uint8_t kVeilOpacity = 100;
constexpr Vec2 kHintVariance{40.f, 40.f};

// --- Presenting a piece ----------------------------------------------------------------------------------
// The spot lies between 300 and 100 left of the centre.
constexpr float kSpotLeft = 300.f;
constexpr float kSpotSpread = 200.f;
constexpr float kJumpSeconds = 1.f;
constexpr float kJumpHeight = 200.f;
constexpr float kPulseStep = 0.2f;
constexpr float kLightTurnSeconds = 7.f;
// Slightly longer than the one-second jump, so the light begins to appear just after the piece has
// landed on the spot.
constexpr float kLightDelay = 1.1f;
constexpr float kLightFadeSeconds = 0.4f;
constexpr uint8_t kLightOpacity = 200;
constexpr float kHintRepeatSeconds = 5.f;
constexpr engine::Color4F kHintYellow{1.f, 1.f, 0.f, 1.f};

// --- Placing ---------------------------------------------------------------------------------------------
constexpr const char* kDoneName = "DONE_ITEM";
constexpr float kDressFadeSeconds = 0.4f;
constexpr float kEdgeInset = 5.f;
constexpr float kEdgeLegSeconds = 1.f;
constexpr float kEdgeStopDelay = 0.1f;

// --- Winning and leaving ---------------------------------------------------------------------------------
constexpr int kWinSparkleZ = 500;
constexpr float kWinSparkleStartSize = 3.f;
constexpr float kWinSparkleEndSize = 8.f;
constexpr int kBallGameZ = 1001;
constexpr float kBallGameStartDelay = 1.f;
constexpr float kEndButtonsDelay = 10.f;
constexpr float kBallGameLinger = 5.f;
constexpr float kEndButtonPeriod = 0.6f;
constexpr float kEndButtonGlobalZ = 100.f;
constexpr float kEndSparkleGlobalZ = 101.f;
constexpr float kAgainSparkleTurn = 40.f;
constexpr int kInterstitialEvery = 2;
constexpr float kInterstitialDelay = 0.4f;
constexpr float kNewLevelFadeSeconds = 1.f;

// The princesses whose layouts need a fixed drawing order: "rem" 10, "spLight" 11, "PiecesMove" 15, "body"
// as given, and the named children of "Pieces" at the given global z-orders.
struct PieceOrder {
    // Compared with the body's value: a lower number draws behind the princess, a higher one in
    // front. For "Prin5_France" the body is 6, so "ghe" at 5 is behind her and "vay" at 7 is in
    // front.
    float globalZ;
    std::vector<const char*> names;
};
struct PrincessLayering {
    const char* princess;
    float bodyGlobalZ;
    std::vector<PieceOrder> pieces;
};

// Built once, on the first call, and shared by later levels. The names must match the layout's
// node names exactly; a name that is not found is skipped without a message.
const std::vector<PrincessLayering>& layeringTable() {
    static const std::vector<PrincessLayering> table = {
        {"Prin2_Brazil",
         2,
         {{1, {"guong"}},
          {3, {"ke"}},
          {4, {"den_ng"}},
          {5, {"cay", "vay_2"}},
          {6, {"vay_1"}},
          {7, {"ao"}},
          {8, {"vong_co1", "vong_co2", "vong_tay", "vong_tay1", "day_lung", "giay", "hoa_tai", "mu"}}}},
        {"Prin5_France",
         6,
         {{1, {"tham", "rem", "tu"}},
          {2, {"ban", "giuong"}},
          {3, {"ke"}},
          {4, {"hoa"}},
          {5, {"ghe"}},
          {7, {"giay", "hoa_tai", "hoa_tai1", "khan", "vay"}},
          {8, {"ao", "tui"}},
          {9, {"vong_co"}}}},
        {"Prin7_India",
         1,
         {{2, {"ao", "quan", "giay", "hoa_tai", "khan", "khuyen_mui", "vong_co", "vong_dau"}},
          {3, {"khan_dau"}}}},
        {"Prin8_Indo",
         1,
         {{2, {"cai_dau", "giay", "hoa_tai", "quat1", "vuong_mien_hoa", "vuong_mien"}},
          {3, {"vay"}},
          {4, {"ao"}},
          {5, {"khan_quang"}},
          {6, {"vong_co"}}}},
        {"Prin10_Korean",
         2,
         {{1, {"cai_dau", "cai_dau1"}},
          {3, {"giay"}},
          {4, {"ao", "vay1"}},
          {5, {"quat1", "trang_suc1", "trang_suc2", "trang_suc3", "no", "ngoc_boi"}}}},
        {"Prin16_Thailand",
         2,
         {{3, {"vuong_mien", "vong_tay1", "vong_tay2", "vong_tay_cai", "hoa_tai", "ao", "giay"}},
          {4, {"hoa_cai", "vay"}},
          {5, {"day_lung"}},
          {6, {"khan"}},
          {9, {"vong_co"}}}},
        {"Prin17_Turkey",
         2,
         {{1, {"giuong", "tham"}},
          {3, {"quan", "ao", "giay", "hoa_tai", "khan"}},
          {4, {"ao1", "mu"}},
          {5, {"day_lung", "trang_suc_mu"}},
          {6, {"vong_co", "vong_tay"}}}},
        {"Prin18_Vietnam",
         3,
         {{1, {"Sprite", "ban"}},
          {4, {"de", "giay", "quan"}},
          {5, {"hoa_cai", "hoa_tai1", "ao1", "quat1", "tram_cai1", "ghe"}},
          {6, {"vong_co"}}}},
    };
    return table;
}

// The Greek princess's harp leans in her layout.
constexpr const char* kLeaningPrincess = "Prin6_Greece";
constexpr const char* kLeaningPiece = "dan";
constexpr float kLeaningRotation = 30.f;

engine::EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

// Builds one cycle of the presented piece's beat. The strong form swings between 1.1 and 1.4 in
// 0.4 s; the gentle one goes 0.95, 1.05, 1 in 0.6 s and so ends at normal size. The caller wraps
// it in RepeatForever.
engine::ActionInterval* pulse(bool strong) {
    if (strong)
        return engine::Sequence::create(engine::ScaleTo::create(kPulseStep, 1.1f),
                                        engine::ScaleTo::create(kPulseStep, 1.4f));
    return engine::Sequence::create(engine::ScaleTo::create(kPulseStep, 0.95f),
                                    engine::ScaleTo::create(kPulseStep, 1.05f),
                                    engine::ScaleTo::create(kPulseStep, 1.f));
}

}  // namespace

// --- Set-up ----------------------------------------------------------------------------------------------

engine::Scene* HardModeUpdate::createScene() {
    return createModeScene<HardModeUpdate>(kGravityUp);
}

HardModeUpdate* HardModeUpdate::create() {
    return engine::createAutoreleased<HardModeUpdate>();
}

// Builds the level and starts the per-frame update. A missing layout does not make it fail: the
// menu button is added first and still works.
bool HardModeUpdate::init() {
    if (!Layer::init())
        return false;
    // The flag is static and the button handlers leave it set on the way out, so a new level has
    // to clear it or its buttons would ignore taps.
    AudioManager::isDisableButton = false;
    const engine::Size visible = Director::getInstance()->getVisibleSize();
    w_ = visible.width;
    h_ = visible.height;
    // The handler reads menuButton_ through this when tapped, because the member is assigned only
    // after addMenuButton() returns. The shared flag makes a second tap do nothing.
    menuButton_ = PuzzleButtons::addMenuButton(this, w_, h_, [this] {
        if (AudioManager::isDisableButton)
            return;
        AudioManager::isDisableButton = true;
        menuButton_->setEnabled(false);
        imageHomeButton();
    });
    createContentGame();
    initAdsScene();
    scheduleUpdate();
    return true;
}

// The order matters. The list is shuffled before it is copied, and old sheets are dropped before
// loadLayout() adds the new one. Pieces are paired while they still sit in the layout, and only
// then moved out. The hints need the tagged targets, and checkZoder() needs veil_ and light_,
// which takeOutOfLayout() sets.
void HardModeUpdate::createContentGame() {
    shuffleOnce();
    princesses_ = AudioManager::_listPrincessHardest;
    removePlist();
    choosePrincess();
    if (!loadLayout())
        return;
    widenForScreen();
    addPicker();
    initParRight();
    collectPieces();
    if (Node* background = layout_->getChildByName("nen"))
        background->setGlobalZOrder(kBackgroundGlobalZ);
    takeOutOfLayout();
    collectHintParticles();
    engine::log("LIST PIECE CHECK: %i", static_cast<int>(movablePieces_.size()));
    engine::log("LIST PIECE: %i", static_cast<int>(targets_.size()));
    engine::log("LIST ITEMS: %i", static_cast<int>(taggedTargets_.size()));
    engine::log("LIST PAR: %i", static_cast<int>(hintParticles_.size()));
    startVeil();
    listenToPieces();
    checkZoder();
}

// Shuffles the shared list in place once per round, so princessChoosed can step through a fixed
// order from level to level. controlEndGame() clears isRandom after the last princess, which lets
// the next level shuffle again.
void HardModeUpdate::shuffleOnce() {
    if (AudioManager::isRandom)
        return;
    ShuffleBag::shuffle(AudioManager::_listPrincessHardest);
    AudioManager::isRandom = true;
}

// Drops the sheets of all the princesses in the list, including the one about to play, so it must
// run before loadLayout() adds hers back.
void HardModeUpdate::removePlist() {
    engine::log("REMOVE PLIST");
    for (const std::string& name : princesses_)
        removePlistByName(PrincessSheet::fileFor(name));
}

// Removes the sheet's frames first, then reads the plist to find which texture belongs to it. If
// the metadata is missing or is not a map, the frames are gone but the texture stays cached.
void HardModeUpdate::removePlistByName(const std::string& plistFile) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plistFile);
    const engine::ValueMap sheet = engine::FileUtils::getInstance()->getValueMapFromFile(plistFile);
    const auto metadata = sheet.find("metadata");
    if (metadata == sheet.end() || metadata->second.getType() != engine::Value::Type::Map)
        return;
    const engine::ValueMap& fields = metadata->second.asValueMap();
    const auto texture = fields.find("textureFileName");
    if (texture == fields.end())
        return;
    // The texture name is taken relative to the plist's folder: "a/b/x.plist" naming "x.png" gives
    // the key "a/b/x.png". A path without a slash leaves the folder empty and uses the bare name.
    const auto slash = plistFile.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1);
    engine::TextureCache::getInstance()->removeTextureForKey(folder + texture->second.asString());
}

void HardModeUpdate::choosePrincess() {
    // The first level after checkChooseCar was cleared takes its index from choosedCarHard. Later
    // levels keep princessChoosed, so the step made by the next button is not overwritten.
    if (!AudioManager::checkChooseCar) {
        AudioManager::princessChoosed = AudioManager::choosedCarHard;
        AudioManager::checkChooseCar = true;
    }
    const int count = static_cast<int>(princesses_.size());
    // With an empty list count is 0 and no index passes, so the index becomes 0 and the name stays
    // empty; the count > 0 test below keeps that 0 from being used on an empty vector.
    if (AudioManager::princessChoosed < 0 || AudioManager::princessChoosed >= count) {
        engine::log("hardest: princess %d out of 0..%d, the first one plays", AudioManager::princessChoosed,
                    count - 1);
        AudioManager::princessChoosed = 0;
    }
    princessName_ =
        count > 0 ? princesses_[static_cast<std::size_t>(AudioManager::princessChoosed)] : std::string();
}

// Returns false when the layout cannot be created, and createContentGame() then stops, since the
// steps after it use layout_ without checking it. The sheet is added first so that the layout can
// find its frames.
bool HardModeUpdate::loadLayout() {
    PrincessSheet::add(princessName_);
    layout_ =
        PrincessSheet::createLayout(GameUtils::filled("HardUpdate1/VexloUpdate1/%s.csb", princessName_));
    if (!layout_) {
        engine::log("hardest: no layout for %s; only the menu leads on", princessName_.c_str());
        return false;
    }
    // Anchoring at the middle keeps the princess centred when widenForScreen() shrinks the layout.
    layout_->setAnchorPoint(Vec2(0.5f, 0.5f));
    layout_->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
    addChild(layout_, kLayoutZ, "nodeMain");
    return true;
}

void HardModeUpdate::widenForScreen() {
    const double shape = static_cast<double>(h_) / static_cast<double>(w_);
    if (shape >= kWideShape)
        return;
    // This reduces to shape / 0.56. A screen whose height is 0.448 of its width gives 1 - 0.112 /
    // 0.56 = 0.8, so the layout is drawn at 80 percent. startVeil() reads the same value, so this
    // must run before it.
    AudioManager::scaleForScreen = static_cast<float>(1.0 - (kWideShape - shape) / kWideShape);
    engine::log("AudioManager::scaleForScreen: %f", static_cast<double>(AudioManager::scaleForScreen));
    layout_->setScale(AudioManager::scaleForScreen);
    Node* background = layout_->getChildByName("nen");
    auto* picture = background ? dynamic_cast<Sprite*>(background->getChildByName("Sprite_1")) : nullptr;
    if (!picture)
        return;
    // The strips are copies of the background picture, added as children of "nen" so they shrink
    // and move with the layout, and at local z -1 so they lie behind the picture itself. The
    // texture is used directly when the picture has no sprite frame.
    for (const Vec2& at : {kLeftExtension, kRightExtension}) {
        Sprite* extension = picture->getSpriteFrame()
                                ? Sprite::createWithSpriteFrame(picture->getSpriteFrame())
                                : Sprite::createWithTexture(picture->getTexture());
        if (!extension)
            continue;
        extension->setPosition(at);
        extension->setRotation(kExtensionRotation);
        background->addChild(extension, -1);
    }
}

// The picker gets a reference to this level. Its node name "hardList" is what showBoard() looks up
// to hide it during a drag.
void HardModeUpdate::addPicker() {
    HardListPrincess* picker = HardListPrincess::create();
    if (!picker)
        return;
    picker->createContentHardest(this);
    picker->clickOFFListHardest();
    HardListPrincess::setGlobalZOrderRecursive(picker, kPickerGlobalZ);
    addChild(picker, kPickerZ, "hardList");
}

// Prepares two empty sprites, each carrying a particle trail, that wait stopped until
// particleRight() sends them along the screen edges. The names given here are the ones
// runEdgeTrail() searches for, so both places must change together.
void HardModeUpdate::initParRight() {
    const char* carriers[] = {"spRight1", "spRight2"};
    const char* particles[] = {"par1", "par2"};
    for (int i = 0; i < 2; ++i) {
        Sprite* carrier = Sprite::create();
        addChild(carrier, -1, carriers[i]);
        carrier->setGlobalZOrder(kSparkleGlobalZ);
        engine::ParticleSystemQuad* trail =
            engine::ParticleSystemQuad::create("Particle/HardTiny/parSpecial.plist");
        if (!trail)
            continue;
        trail->setPosition(
            Vec2(carrier->getContentSize().width / 2.f, carrier->getContentSize().height / 2.f));
        carrier->addChild(trail, 1, particles[i]);
        trail->stopSystem();
        trail->setGlobalZOrder(kSparkleGlobalZ);
    }
}

// Pairs children by index: the i-th child of "Pieces" is the target and the i-th child of
// "PiecesMove" is the piece. Both lists get the same length. Matching on drop goes by name,
// however, so the index mainly fixes the order of presentation.
void HardModeUpdate::collectPieces() {
    Node* dressed = layout_->getChildByName("Pieces");
    Node* waiting = layout_->getChildByName("PiecesMove");
    if (!dressed || !waiting) {
        engine::log("hardest: %s has no \"Pieces\" or \"PiecesMove\"", princessName_.c_str());
        return;
    }
    // A layout with fewer waiting pieces than dressed ones is malformed: the extra dressed ones stay put.
    const std::size_t count = std::min(dressed->getChildrenCount(), waiting->getChildrenCount());
    for (std::size_t i = 0; i < count; ++i) {
        Node* target = dressed->getChildren()[i];
        Node* piece = waiting->getChildren()[i];
        target->setVisible(true);
        piece->setScale(1.f);
        targets_.push_back(target);
        movablePieces_.push_back(piece);
        // The target stays in place and only fades to opacity 0 after four seconds in all. place()
        // fades the same node back in, so the dragged piece never becomes part of the outfit.
        target->runAction(engine::Sequence::create(engine::DelayTime::create(kDressedSeconds),
                                                   engine::FadeOut::create(kUndressSeconds)));
        presentation_.push_back(static_cast<int>(i));
        // A non-zero tag marks a piece that gets a hint sparkle. The order of this list decides
        // which particle belongs to which target, and its first entry triggers the hint loop.
        if (target->getTag() != 0)
            taggedTargets_.push_back(target);
    }
}

void HardModeUpdate::takeOutOfLayout() {
    // The light and the waiting pieces move into this layer, keeping their positions as they are.
    std::vector<Node*> moving(movablePieces_);
    // The light is added to the local copy only, not to movablePieces_, so it cannot be dragged
    // and does not count towards winning.
    light_ = layout_->getChildByName("spLight");
    if (light_)
        moving.push_back(light_);
    for (Node* node : moving) {
        // Removing a node drops its parent's reference, which may be the last one; keep holds the
        // node alive until addChild() takes it over. Passing false leaves its actions in place.
        engine::RefPtr<Node> keep(node);
        node->removeFromParentAndCleanup(false);
        addChild(node);
    }
    veil_ = layout_->getChildByName("rem");
}

// Turns the particles under "NodePar" into hints, pairing the j-th particle with the j-th tagged
// target. With fewer particles than tagged targets, the later targets simply have no hint.
void HardModeUpdate::collectHintParticles() {
    Node* sparkles = layout_->getChildByName("NodePar");
    if (!sparkles)
        return;
    for (Node* child : sparkles->getChildren()) {
        auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(child);
        if (!particle)
            continue;
        particle->setPosVar(kHintVariance);
        particle->setGlobalZOrder(kSparkleGlobalZ);
        hintParticles_.push_back(particle);
    }
    // More sparkles than tagged pieces is malformed: the extra ones are not hints.
    if (hintParticles_.size() > taggedTargets_.size())
        hintParticles_.resize(taggedTargets_.size());
    // The position and name copied here are the key by which place() later finds the hint of a
    // filled target.
    for (std::size_t j = 0; j < hintParticles_.size(); ++j) {
        hintParticles_[j]->setPosition(taggedTargets_[j]->getPosition());
        hintParticles_[j]->setName(taggedTargets_[j]->getName());
        hintParticles_[j]->setTag(taggedTargets_[j]->getTag());
    }
}

void HardModeUpdate::startVeil() {
    if (!veil_)
        return;
    const engine::Size size = veil_->getContentSize();
    // A zero size would divide by zero, so it leaves the scale alone. The veil is still a child of
    // the layout and shrinks with it: at a screen scale of 0.8 it is stretched to 1.8 times the
    // screen, and 0.8 of that still covers 1.44 times.
    if (size.width > 0.f && size.height > 0.f)
        veil_->setScale(w_ / size.width * (AudioManager::scaleForScreen + 1.f),
                        h_ / size.height * (AudioManager::scaleForScreen + 1.f));
    veil_->setOpacity(0);
    // The end of this sequence makes the first call to resetPos(); after that each correct drop
    // presents the next piece.
    veil_->runAction(engine::Sequence::create(engine::DelayTime::create(kVeilDelay),
                                              engine::FadeTo::create(kVeilFadeSeconds, kVeilOpacity),
                                              engine::DelayTime::create(kFirstPresentationDelay),
                                              engine::CallFunc::create([this] { resetPos(); })));
}

// --- Drawing order ---------------------------------------------------------------------------------------

void HardModeUpdate::checkZoder() {
    if (!layout_)
        return;
    Node* dressed = layout_->getChildByName("Pieces");
    if (princessName_ == kLeaningPrincess) {
        if (Node* harp = dressed ? dressed->getChildByName(kLeaningPiece) : nullptr)
            harp->setRotation(kLeaningRotation);
        return;
    }
    const auto& table = layeringTable();
    const auto row = std::find_if(table.begin(), table.end(), [this](const PrincessLayering& entry) {
        return princessName_ == entry.princess;
    });
    if (row == table.end())
        return;
    const std::pair<Node*, float> fixed[] = {{veil_, kVeilGlobalZ},
                                             {light_, kLightGlobalZ},
                                             {layout_->getChildByName("PiecesMove"), kWaitingPiecesGlobalZ},
                                             {layout_->getChildByName("body"), row->bodyGlobalZ}};
    for (const auto& [node, z] : fixed)
        if (node)
            node->setGlobalZOrder(z);
    for (const PieceOrder& order : row->pieces)
        for (const char* name : order.names)
            if (Node* piece = dressed ? dressed->getChildByName(name) : nullptr)
                piece->setGlobalZOrder(order.globalZ);
}

// --- Presenting --------------------------------------------------------------------------------------------

void HardModeUpdate::resetPos() {
    const float u = std::uniform_real_distribution<float>(0.f, 1.f)(engine::Random::shared());
    const Vec2 spot(w_ / 2.f - kSpotLeft + kSpotSpread * u, h_ / 2.f);
    if (presentedIndex_ >= static_cast<int>(presentation_.size()) ||
        presentedIndex_ >= static_cast<int>(movablePieces_.size()))
        return;
    presentPiece(movablePieces_[static_cast<std::size_t>(presentedIndex_)], spot);
    if (!light_)
        return;
    // The previous spin repeats forever, so it has to be stopped, or each new piece would add
    // another rotation and the light would turn faster and faster.
    light_->stopAllActions();
    light_->setOpacity(0);
    light_->setPosition(spot);
    light_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360.f)));
    light_->runAction(engine::Sequence::create(engine::DelayTime::create(kLightDelay),
                                               engine::FadeTo::create(kLightFadeSeconds, kLightOpacity)));
}

// The jump and the pulse run side by side. The jump ends by itself after a second with a random
// height of up to 200, while the pulse goes on until place() stops the piece's actions.
void HardModeUpdate::presentPiece(Node* piece, const Vec2& spot) {
    const float v = std::uniform_real_distribution<float>(0.f, 1.f)(engine::Random::shared());
    piece->setGlobalZOrder(kPresentedGlobalZ);
    piece->runAction(engine::JumpTo::create(kJumpSeconds, spot, kJumpHeight * v, 1));
    piece->runAction(engine::RepeatForever::create(pulse(strongPulse_)));
}

// --- Dragging
// ------------------------------------------------------------------------------------------------

void HardModeUpdate::listenToPieces() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onPieceTouchBegan(touch, event->getCurrentTarget());
    };
    listener->onTouchMoved = [](engine::Touch* touch, engine::Event* event) {
        Node* piece = event->getCurrentTarget();
        piece->setPosition(piece->getPosition() + touch->getDelta());
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event* event) {
        onPieceTouchEnded(event->getCurrentTarget());
    };
    for (std::size_t i = 0; i < movablePieces_.size(); ++i)
        dispatcher()->addEventListenerWithSceneGraphPriority(i == 0 ? listener : listener->clone(),
                                                             movablePieces_[i]);
}

// Starts a drag when the touch lies on the piece, and clears the view by hiding the veil, the
// light, the menu button, the picker and the other waiting pieces. Returning false leaves the
// touch to other listeners.
bool HardModeUpdate::onPieceTouchBegan(engine::Touch* touch, Node* piece) {
    if (!PuzzleButtons::touchInside(touch, piece))
        return false;
    const engine::Size size = piece->getContentSize();
    engine::log("NAME: %s, WIDTH: %f, HEIGHT: %f", piece->getName().c_str(), static_cast<double>(size.width),
                static_cast<double>(size.height));
    // Remembered before the first move, since onPieceTouchEnded() puts the piece back here whether
    // or not it matched.
    pickUpPosition_ = piece->getPosition();
    if (veil_)
        veil_->setOpacity(0);
    for (Node* other : movablePieces_)
        other->setOpacity(0);
    piece->setOpacity(255);
    // Once that first tagged target is filled, place() has renamed it, so this comparison stops
    // matching and touches no longer restart the loop.
    if (!taggedTargets_.empty() && piece->getName() == taggedTargets_.front()->getName())
        startHintLoop();
    showBoard(false);
    if (light_)
        light_->setOpacity(0);
    return true;
}

// After the first touch of the first tagged piece, the hints sparkle yellow every few seconds.
void HardModeUpdate::startHintLoop() {
    strongPulse_ = false;
    Node* sparkles = layout_->getChildByName("NodePar");
    if (!sparkles)
        return;
    // The piece may be touched several times before it is placed; stopping the old loop keeps
    // several of them from running at once.
    sparkles->stopAllActions();
    sparkles->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::CallFunc::create([this] {
                                     // The list is read afresh on each round, so a hint erased by
                                     // place() stops being restarted while the others carry on.
                                     for (engine::ParticleSystemQuad* hint : hintParticles_) {
                                         hint->resetSystem();
                                         hint->setStartColor(kHintYellow);
                                     }
                                 }),
                                 engine::DelayTime::create(kHintRepeatSeconds))));
}

void HardModeUpdate::showBoard(bool visible) {
    for (const char* name : {"buttonMenu", "hardList"})
        if (Node* node = getChildByName(name))
            node->setVisible(visible);
}

// Finds the first target that overlaps the piece and has its name, or -1. When several targets
// share a name, a piece fits any of them; a filled one has been renamed and can no longer match.
int HardModeUpdate::matchingTarget(const Node* piece) const {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (nodeIntersectsNode(piece, targets_[i]) && targets_[i]->getName() == piece->getName())
            return static_cast<int>(i);
    return -1;
}

// Ends a drag. The match has to be tested before the piece is moved back, because the overlap is
// measured where it was dropped. The board is restored after a hit and a miss alike.
void HardModeUpdate::onPieceTouchEnded(Node* piece) {
    if (const int target = matchingTarget(piece); target >= 0)
        place(piece, target);
    if (veil_)
        veil_->setOpacity(kVeilOpacity);
    piece->setPosition(pickUpPosition_);
    showBoard(true);
    for (Node* other : movablePieces_)
        other->setOpacity(255);
    // Only place() raises placedCount_, once per piece. The veil was switched back on a few steps
    // above, so the win has to hide it again.
    if (placedCount_ == static_cast<int>(movablePieces_.size())) {
        engine::log("WINN");
        isWin();
        if (veil_)
            veil_->setOpacity(0);
    }
}

// Fills a target: it starts the celebration, retires the target's hint, shows the garment on the
// princess, takes the piece out of play and presents the next one.
void HardModeUpdate::place(Node* piece, int index) {
    Node* target = targets_[static_cast<std::size_t>(index)];
    engine::log("RIGHT");
    particleRight();
    AudioManager::playEffect("Music/magic6.mp3");
    // Name and position are compared together, so targets sharing a name still find their own
    // hint. This must happen before the target is renamed below.
    const auto hint =
        std::find_if(hintParticles_.begin(), hintParticles_.end(), [target](const Node* particle) {
            return particle->getName() == target->getName() &&
                   particle->getPosition() == target->getPosition();
        });
    if (hint != hintParticles_.end()) {
        engine::log("RIGHT ITEM: %s", target->getName().c_str());
        engine::log("REMOVE PAR ON RIGHT ITEM %s", target->getName().c_str());
        hintParticles_.erase(hint);
    }
    // The new name marks the target as filled for matchingTarget().
    target->setName(kDoneName);
    piece->setGlobalZOrder(kPlacedGlobalZ);
    piece->stopAllActions();
    target->runAction(engine::FadeIn::create(kDressFadeSeconds));
    // A placed piece stays in movablePieces_ and is made opaque again after later drags, so
    // pausing its listener is what keeps it from being picked up and counted twice.
    dispatcher()->pauseEventListenersForTarget(piece);
    // The index must move on before resetPos(), which would otherwise present the piece just
    // placed again.
    ++presentedIndex_;
    ++placedCount_;
    resetPos();
}

// The two nodes have different parents, and the target's may be scaled, so the first box's corner
// goes through world space into the second node's parent space before the boxes are compared. A
// null node or one without a parent counts as not touching.
bool HardModeUpdate::nodeIntersectsNode(const Node* a, const Node* b) {
    if (!a || !b || !a->getParent() || !b->getParent())
        return false;
    const engine::Rect box = a->getBoundingBox();
    const Vec2 corner = b->getParent()->convertToNodeSpace(a->getParent()->convertToWorldSpace(box.origin));
    return b->getBoundingBox().intersectsRect(engine::Rect(corner, box.size));
}

// --- Celebrating
// -----------------------------------------------------------------------------------------------

void HardModeUpdate::particleRight() {
    runEdgeTrail("spRight1", "par1", kEdgeInset);
    runEdgeTrail("spRight2", "par2", w_ - kEdgeInset);
}

// A sparkle trail from the top centre along the top edge to a corner and down that side.
void HardModeUpdate::runEdgeTrail(const std::string& carrierName, const std::string& particleName,
                                  float cornerX) {
    Node* carrier = getChildByName(carrierName);
    if (!carrier)
        return;
    auto* trail = dynamic_cast<engine::ParticleSystemQuad*>(carrier->getChildByName(particleName));
    if (trail)
        trail->resetSystem();
    carrier->setGlobalZOrder(kEdgeTrailGlobalZ);
    // A second correct drop may come within the 2.1 s that a run lasts. Stopping the old run
    // restarts the trail from the centre and prevents the old callback from switching the new
    // trail off early.
    carrier->stopAllActions();
    carrier->setPosition(Vec2(w_ / 2.f, h_ - kEdgeInset));
    carrier->runAction(
        engine::Sequence::create(engine::MoveTo::create(kEdgeLegSeconds, Vec2(cornerX, h_ - kEdgeInset)),
                                 engine::MoveTo::create(kEdgeLegSeconds, Vec2(cornerX, -kEdgeInset)),
                                 engine::DelayTime::create(kEdgeStopDelay), engine::CallFunc::create([trail] {
                                     if (trail)
                                         trail->stopSystem();
                                 })));
}

// Puts out the light, which would otherwise keep turning, adds a sparkle in the middle of the
// screen and hands over to the end sequence.
void HardModeUpdate::isWin() {
    AudioManager::playEffect("Music/magic1.mp3");
    if (light_) {
        light_->stopAllActions();
        light_->setOpacity(0);
    }
    if (engine::ParticleSystemQuad* sparkle =
            engine::ParticleSystemQuad::create("Particle/AboutSparkle.plist")) {
        sparkle->setStartSize(kWinSparkleStartSize);
        sparkle->setEndSize(kWinSparkleEndSize);
        sparkle->setPosition(Vec2(w_ / 2.f, h_ / 2.f));
        addChild(sparkle, kWinSparkleZ);
    }
    ballEndGame();
}

void HardModeUpdate::ballEndGame() {
    BallEndGame* balls = BallEndGame::create();
    if (!balls)
        return;
    balls->setPosition(Vec2());
    balls->phaoHoaHard();
    addChild(balls, kBallGameZ, "ballEndGame");
    // Counted from the win, the balls start at 1 s, the end buttons appear at 11 s and the ball
    // game removes itself at 16 s. The buttons belong to this layer, so they stay when the ball
    // game goes.
    balls->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBallGameStartDelay),
        engine::CallFunc::create([balls] { balls->startEasy(); }),
        engine::DelayTime::create(kEndButtonsDelay), engine::CallFunc::create([this] { controlEndGame(); }),
        engine::DelayTime::create(kBallGameLinger), engine::RemoveSelf::create()));
}

// Shows the next and replay buttons. Both lead to imageNextButton(); they differ only in that next
// first advances princessChoosed, while replay leaves it alone and the same princess loads again.
void HardModeUpdate::controlEndGame() {
    const PuzzleButtons::EndButtons buttons =
        PuzzleButtons::addEndButtons(this, w_, h_, 8.f * w_ / 9.f, w_ / 9.f, kEndButtonPeriod);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, buttons](engine::Touch* touch, engine::Event* event) {
        Node* button = event->getCurrentTarget();
        if (AudioManager::isDisableButton || !PuzzleButtons::touchInside(touch, button))
            return false;
        AudioManager::isDisableButton = true;
        const int tag = button->getTag();
        if (tag != kNextButtonTag && tag != kReplayButtonTag)
            return true;
        // Both listeners are paused, not just the tapped one, so the level cannot be left twice.
        dispatcher()->pauseEventListenersForTarget(buttons.next);
        dispatcher()->pauseEventListenersForTarget(buttons.replay);
        // The increment stands after the tag test and so is skipped for replay. When the index
        // reaches kPrincessCount it wraps to 0.
        if (tag == kNextButtonTag && ++AudioManager::princessChoosed >= kPrincessCount) {
            // After the last princess a fresh shuffle starts the round again.
            AudioManager::princessChoosed = 0;
            AudioManager::isRandom = false;
        }
        imageNextButton();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, buttons.next);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), buttons.replay);
    const std::pair<Sprite*, const char*> sparkles[] = {{buttons.next, "parNext"},
                                                        {buttons.replay, "parAgain"}};
    for (const auto& [button, name] : sparkles) {
        button->setGlobalZOrder(kEndButtonGlobalZ);
        engine::ParticleSystemQuad* sparkle =
            engine::ParticleSystemQuad::create("Particle/HardTiny/parNext.plist");
        if (!sparkle)
            continue;
        if (button == buttons.replay)
            sparkle->setRotatePerSecond(kAgainSparkleTurn);
        sparkle->setPosition(
            Vec2(button->getContentSize().width / 2.f, button->getContentSize().height / 2.f));
        sparkle->setGlobalZOrder(kEndSparkleGlobalZ);
        button->addChild(sparkle, 1, name);
    }
}

// --- Leaving
// ---------------------------------------------------------------------------------------------------

void HardModeUpdate::imageNextButton() {
    AudioManager::playEffect("Music/click.mp3");
    homeRequested = false;
    if (countNextPress(kInterstitialEvery))
        requestInterstitial(false, "asd_hard_next_btn");
    else
        onAdmobInterstitialEvent(nullptr);
}

void HardModeUpdate::imageHomeButton() {
    AudioManager::playEffect("Music/click.mp3");
    zorvikManager_->setNumberOfPrincessPlayed(0);
    requestInterstitial(true, "ads_hardest_to_home");
}

// Runs the base class's handling first, then schedules the departure 0.4 s later. The event may be
// null, as when imageNextButton() calls this without an ad.
void HardModeUpdate::onAdmobInterstitialEvent(engine::EventCustom* event) {
    AdsScene::onAdmobInterstitialEvent(event);
    leaveAfterInterstitialFromCarrier(kInterstitialDelay);
}

// createScene() takes no arguments; the new level finds its princess through the AudioManager
// fields read in choosePrincess(), so those must be set before this runs.
void HardModeUpdate::replaceWithNewLevel() {
    replaceWithLevel(createScene(), kNewLevelFadeSeconds);
}

void HardModeUpdate::update(float dt) {
    if (zorvikManager_)
        zorvikManager_->update(dt);
    // A choice of princess arrives as a static flag that is polled each frame. It is cleared
    // before leaving, so one choice causes one change of level even though frames keep coming
    // until the scene is replaced.
    if (!AudioManager::isChoosePrincess)
        return;
    AudioManager::isChoosePrincess = false;
    imageNextButton();
}
