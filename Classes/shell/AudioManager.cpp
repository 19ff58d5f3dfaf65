/*
 * Holds the values that the screens hand to one another, and runs the guide hand that shows a
 * first-time player a move. The values are plain statics which other screens read and write
 * directly, while the guide's nodes and saved z-orders live in the single instance. guide() puts a
 * backdrop and a hand into the caller's layer and loops a stroke on the hand; each stroke calls
 * addParWhenMove() on reaching its goal, and destoyGuide() takes it all down and stores the key.
 * There is one set of guide members, so one guide must end before the next begins.
 */
#include "shell/AudioManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"

// Created at first use and never deleted, so the pointer, also where the stroke's callback has
// captured it, holds until the process ends.
AudioManager* AudioManager::getInstance() {
    static AudioManager* instance = new AudioManager();
    return instance;
}

// This value lasts until HomeScene finds stored settings or the player taps the sound switch; both
// set 1 or 0 instead.
float AudioManager::volume = 0.5f;
float AudioManager::volumeBgMusic = 0.7f;
bool AudioManager::bMusic = true;
// The invalid id means that no music has started in this run; the home screens start theirs only
// while it is still in place.
int AudioManager::_audioID = engine::AudioEngine::kInvalidAudioId;
std::string AudioManager::backgroundMusic = "Music/easy.mp3";
std::string AudioManager::backgroundMusic2 = "Music/normal.mp3";
std::string AudioManager::backgroundMusic3 = "Music/hard.mp3";

std::string AudioManager::languageCurrent;
bool AudioManager::guideEasy = true;
bool AudioManager::choosedHard = false;
bool AudioManager::choosedHardest = false;
bool AudioManager::loadResHard = false;

bool AudioManager::checkChooseCar = true;
int AudioManager::choosedCarHard = 0;
bool AudioManager::isChoosePrincess = false;
bool AudioManager::isDisableButton = false;

std::vector<int> AudioManager::_ranEasyAnimal;
int AudioManager::current_easy_index = 0;
std::vector<int> AudioManager::_ranNormalAnimal;
int AudioManager::current_normal_index = 0;
std::vector<int> AudioManager::_ranTrafic1;
int AudioManager::current_hard_index = 0;

// A copy, so it can be reordered without touching the fixed list. That list is a static inside the
// function and is therefore built by this very call, whatever order the files' statics are
// initialised in.
std::vector<std::string> AudioManager::_listPrincessHardest = AudioManager::princessFolderNames();
bool AudioManager::isRandom = false;
int AudioManager::princessChoosed = 0;
float AudioManager::scaleForScreen = 1.0f;
bool AudioManager::disableSetPosByAction = true;

const std::vector<std::string>& AudioManager::princessFolderNames() {
    static const std::vector<std::string> names = {
        "Prin1_Arabic",    "Prin2_Brazil",  "Prin3_China",   "Prin4_Egypt",         "Prin5_France",
        "Prin6_Greece",    "Prin7_India",   "Prin8_Indo",    "Prin9_Japan",         "Prin10_Korean",
        "Prin11_Mexico",   "Prin12_Portu",  "Prin13_Russia", "Prin14_SouthAfrican", "Prin15_Spain",
        "Prin16_Thailand", "Prin17_Turkey", "Prin18_Vietnam"};
    return names;
}

bool AudioManager::guideDone(const std::string& key) {
    return engine::UserDefault::getInstance()->getBoolForKey(key, false);
}

void AudioManager::guide(const std::string& key, const engine::Vec2& from, const engine::Vec2& to,
                         engine::Node* pieceImage, engine::Node* targetImage, engine::Node* layer,
                         float delay) {
    moveParticle_ = nullptr;
    if (guideDone(key) || !pieceImage || !targetImage || !layer)
        return;
    // Read before the piece is raised to 1001 below; destoyGuide() puts these values back, so it
    // must get the same two nodes.
    savedZOrderA_ = pieceImage->getLocalZOrder();
    savedZOrderB_ = targetImage->getLocalZOrder();
    guideBackdrop_ = engine::Sprite::create();
    guideBackdrop_->setOpacity(150);
    guideBackdrop_->setTag(kGuideBackdropTag);
    guideBackdrop_->setPosition(to);
    layer->addChild(guideBackdrop_);
    guideHand_ = engine::Sprite::create("Home/guide.png");
    // Tiny and transparent at first: the stroke itself fades the hand in and grows it to 0.8, and
    // ends by restoring this state at `from`, so that each round begins alike.
    guideHand_->setScale(0.01f);
    guideHand_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    guideHand_->setPosition(from);
    guideHand_->setTag(kGuideHandTag);
    guideHand_->setOpacity(0);
    layer->addChild(guideHand_);
    // Under the dress-up boards the backdrop must not cover the doll.
    guideBackdrop_->setLocalZOrder(choosedHard || choosedHardest ? 0 : 999);
    pieceImage->setLocalZOrder(1001);
    guideHand_->setLocalZOrder(1002);
    // The delay is part of the loop, so it comes before every stroke and not just the first. The
    // other steps add up to 2.76 s: with a delay of 0.5 a round takes 3.26 s.
    auto* stroke = engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::DelayTime::create(delay), engine::FadeIn::create(0.1f), engine::ScaleTo::create(0.2f, 0.8f),
        engine::DelayTime::create(1.f), engine::MoveTo::create(1.f, to),
        engine::CallFunc::create([this] { addParWhenMove(); }), engine::DelayTime::create(0.25f),
        engine::FadeOut::create(0.1f), engine::ScaleTo::create(0.01f, 0.01f),
        engine::MoveTo::create(0.1f, from)});
    guideHand_->runAction(engine::RepeatForever::create(stroke));
}

void AudioManager::addParWhenMove() {
    if (!guideHand_)
        return;
    // The endless stroke counts as one action. Any other count means that something else is moving
    // the hand too, and then the old particle goes and no new one comes.
    if (guideHand_->getNumberOfRunningActions() != 1) {
        guideHand_->removeChildByTag(kGuideParticleTag, true);
        return;
    }
    if (moveParticle_ && moveParticle_->getParent())
        moveParticle_->removeFromParentAndCleanup(true);
    moveParticle_ = engine::ParticleSystemQuad::create("Particle/parMove.plist");
    if (!moveParticle_)
        return;
    moveParticle_->setTag(kGuideParticleTag);
    moveParticle_->setColor(engine::Color3B::YELLOW);
    const engine::Size size = guideHand_->getContentSize();
    moveParticle_->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
    guideHand_->addChild(moveParticle_, kGuideParticleTag);
}

// Does nothing once the key is stored, so a repeated call cannot put old z-orders back over newer
// ones.
void AudioManager::destoyGuide(const std::string& key, engine::Node* pieceImage, engine::Node* targetImage,
                               engine::Node* layer) {
    if (guideDone(key))
        return;
    if (pieceImage)
        pieceImage->setLocalZOrder(savedZOrderA_);
    if (targetImage)
        targetImage->setLocalZOrder(savedZOrderB_);
    if (layer) {
        layer->removeChildByTag(kGuideHandTag, true);
        layer->removeChildByTag(kGuideBackdropTag, true);
    }
    // The layer has let go of these nodes, so the pointers must not outlive them: getGuideHand()
    // hands one out and addParWhenMove() tests it for null.
    guideHand_ = nullptr;
    guideBackdrop_ = nullptr;
    moveParticle_ = nullptr;
    engine::UserDefault::getInstance()->setBoolForKey(key, true);
    engine::UserDefault::getInstance()->flush();
}

// The callback also ends actions that were started on the image during the 0.15 s wait, so start a
// new one only after that.
void AudioManager::endMove(engine::Node* image) {
    if (!image)
        return;
    image->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.15f), engine::CallFunc::create([image] { image->stopAllActions(); })));
}

bool AudioManager::preloadSound(const std::vector<std::string>& names, const std::string& folder) {
    for (const std::string& name : names)
        engine::AudioEngine::preload(folder + "/" + name + ".mp3");
    return true;
}

bool AudioManager::existFileData(const std::string& path) const {
    return engine::FileUtils::getInstance()->isFileExist(path);
}

// Muting works through the volume alone: with sound off it is 0, and the effect is still played
// and still gets an id.
int AudioManager::playEffect(const std::string& file) {
    return engine::AudioEngine::play2d(file, false, volume);
}
