#pragma once

#include <string>
#include <vector>

#include "shell/AdsScene.h"

namespace engine {
class Button;
class Node;
class ParticleSystemQuad;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The hardest puzzle: a princess of one of eighteen countries stands dressed, her clothes fade away, and
// one piece at a time is presented under a dim veil with a turning light; the child drags pieces back onto
// her. The princess's layout file holds everything: "nen" (background), "body", "rem" (the veil),
// "spLight", "Pieces" (the dressed pieces in place), "PiecesMove" (the same pieces, waiting) and
// "NodePar" (hint sparkles for the tagged pieces); her body and pieces are frames of her sheet, added just
// before the layout is read (PrincessSheet).
class HardModeUpdate : public AdsScene {
public:
    static constexpr int kPrincessCount = 18;
    static constexpr int kNextButtonTag = 5;
    static constexpr int kReplayButtonTag = 6;

    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static HardModeUpdate* create();
    bool init() override;

    void createContentGame();
    // Drops the sprite sheets of all eighteen princesses, so only the one on screen stays loaded.
    void removePlist();
    // Drops one sheet's frames and, when the sheet names one, its texture.
    static void removePlistByName(const std::string& plistFile);
    void initParRight();
    // Gives the layout's nodes the fixed drawing order of the princess on screen.
    void checkZoder();
    // Presents the piece at the presented index.
    void resetPos();
    // Whether b's bounding box meets a's bounding box, a's corner carried across their parents.
    [[nodiscard]] static bool nodeIntersectsNode(const engine::Node* a, const engine::Node* b);
    void particleRight();
    void isWin();
    void ballEndGame();
    void controlEndGame();
    void imageNextButton();
    void imageHomeButton();
    void onAdmobInterstitialEvent(engine::EventCustom* event) override;
    void update(float dt) override;

    [[nodiscard]] const std::string& getPrincessName() const { return princessName_; }
    [[nodiscard]] engine::Node* getLayout() const { return layout_; }
    [[nodiscard]] const std::vector<engine::Node*>& getTargets() const { return targets_; }
    [[nodiscard]] const std::vector<engine::Node*>& getMovablePieces() const { return movablePieces_; }
    [[nodiscard]] const std::vector<engine::Node*>& getTaggedTargets() const { return taggedTargets_; }
    [[nodiscard]] const std::vector<engine::ParticleSystemQuad*>& getHintParticles() const {
        return hintParticles_;
    }
    [[nodiscard]] int getPresentedIndex() const { return presentedIndex_; }
    [[nodiscard]] int getPlacedCount() const { return placedCount_; }
    [[nodiscard]] bool isStrongPulse() const { return strongPulse_; }

protected:
    HardModeUpdate() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void shuffleOnce();
    void choosePrincess();
    bool loadLayout();
    void widenForScreen();
    void addPicker();
    void collectPieces();
    void takeOutOfLayout();
    void collectHintParticles();
    void startVeil();
    void listenToPieces();
    void presentPiece(engine::Node* piece, const engine::Vec2& spot);
    bool onPieceTouchBegan(engine::Touch* touch, engine::Node* piece);
    void onPieceTouchEnded(engine::Node* piece);
    [[nodiscard]] int matchingTarget(const engine::Node* piece) const;
    void place(engine::Node* piece, int target);
    void startHintLoop();
    void runEdgeTrail(const std::string& carrier, const std::string& particle, float cornerX);
    void showBoard(bool visible);
    void replaceWithNewLevel() override;

    float w_ = 0.f;
    float h_ = 0.f;
    std::vector<std::string> princesses_;
    std::string princessName_;
    engine::Node* layout_ = nullptr;
    engine::Node* veil_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Button* menuButton_ = nullptr;
    std::vector<engine::Node*> targets_;
    std::vector<engine::Node*> movablePieces_;
    std::vector<engine::Node*> taggedTargets_;
    std::vector<engine::ParticleSystemQuad*> hintParticles_;
    // One entry per target: it bounds the presentation.
    std::vector<int> presentation_;
    int presentedIndex_ = 0;
    int placedCount_ = 0;
    bool strongPulse_ = true;
    engine::Vec2 pickUpPosition_;
};
