/*
 * Plays the princess scene of the updated hard mode on small layouts and pictures written into the
 * writable folder. The fixture puts the wanted princess at index 0 of the shared list and writes
 * her layout, and starting a level then reads both, so they must be set before the scene is
 * created. A level undresses her, presents one piece at a time under the veil, and goes on to the
 * next when a piece lands on its place; after the last come the ball game and the end buttons. The
 * remaining tests check drawing orders, wide screens, malformed layouts and the removal of a
 * sheet. The choice and the list are static and carry over between levels, so SetUp resets them.
 */
#include "dressup/HardModeUpdate.h"

#include <filesystem>
#include <fstream>

#include "engine/formats/CsbFile.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "game/puzzle/PuzzleFixture.h"
#include "puzzle/BallEndGame.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"

using engine::CsbImage;
using engine::CsbNodeData;
using engine::Vec2;

namespace {

// Where the fixture princess's dressed pieces sit (the layout is the screen's size, so its space is the
// scene's at 1334 × 750), and where their waiting twins stand.
struct FixturePiece {
    const char* name;
    // Only the dressed copy gets this tag; its waiting twin keeps the -1 that picture() gives by
    // default.
    int tag;
    Vec2 dressed;
    Vec2 waiting;
};
constexpr FixturePiece kPieces[] = {
    {"ao", 1, {700.f, 400.f}, {1100.f, 560.f}},
    {"giay", 0, {700.f, 150.f}, {1100.f, 360.f}},
    {"vay", 2, {700.f, 280.f}, {1100.f, 160.f}},
};
constexpr int kPieceSize = 60;

CsbNodeData picture(const std::string& name, const std::string& file, Vec2 position, int tag = -1) {
    CsbNodeData node;
    node.className = "Sprite";
    node.name = name;
    node.tag = tag;
    node.position = position;
    node.image = CsbImage::file(file);
    return node;
}

// Zero anchor and no position of its own mean that the group adds no shift, so the coordinates in
// kPieces hold unchanged for the children inside it.
CsbNodeData group(const std::string& name, std::vector<CsbNodeData> children) {
    CsbNodeData node;
    node.name = name;
    node.anchor = Vec2();
    node.children = std::move(children);
    return node;
}

// A princess layout with every part the scene expects; `sparkles` hint particles under "NodePar".
CsbNodeData princessLayout(int sparkles = 2) {
    CsbNodeData root;
    root.size = engine::Size(1334.f, 750.f);
    CsbNodeData background = picture("nen", "fixture/bg.png", {667.f, 375.f});
    // The one child that the background has on a normal screen; the wide-screen test counts from
    // it.
    background.children.push_back(picture("Sprite_1", "fixture/bg.png", {0.f, 0.f}));
    root.children.push_back(background);
    root.children.push_back(picture("body", "fixture/body.png", {700.f, 375.f}));
    root.children.push_back(picture("rem", "fixture/veil.png", {667.f, 375.f}));
    root.children.push_back(picture("spLight", "fixture/light.png", {0.f, 0.f}));
    std::vector<CsbNodeData> dressed;
    std::vector<CsbNodeData> waiting;
    // Both lists are filled in one pass, so a dressed piece and its waiting twin share the same
    // name and the same index.
    for (const FixturePiece& piece : kPieces) {
        dressed.push_back(picture(piece.name, "fixture/piece.png", piece.dressed, piece.tag));
        waiting.push_back(picture(piece.name, "fixture/piece.png", piece.waiting));
    }
    // The order of the root's children matters: the harp test reaches this group and the next by
    // their indices, 4 and 5. A child inserted before them would shift both.
    root.children.push_back(group("Pieces", dressed));
    root.children.push_back(group("PiecesMove", waiting));
    std::vector<CsbNodeData> hints;
    for (int i = 0; i < sparkles; ++i) {
        // Hints get neither name nor position here, since the level gives them those of their
        // pieces when it loads.
        CsbNodeData hint;
        hint.className = "ParticleSystem";
        hint.particleFile = "Particle/starParticle.plist";
        hints.push_back(hint);
    }
    root.children.push_back(group("NodePar", hints));
    return root;
}

}  // namespace

class HardModeUpdateTest : public PuzzleFixture {
protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        // Put at the front of the search paths, so the files written below are found by their
        // relative names before others of the same name.
        engine::FileUtils::getInstance()->addSearchPath(writableDir(), true);
        for (const char* name : {"bg", "body", "veil", "light", "piece"})
            writePng(std::string("fixture/") + name + ".png", kPieceSize, kPieceSize);
        ZorvikManager::getInstance()->setNumberOfPrincessPlayed(0);
        AudioManager::isRandom = true;  // the list keeps its order: index 0 is the first princess
        AudioManager::checkChooseCar = true;
        AudioManager::princessChoosed = 0;
        AudioManager::scaleForScreen = 1.f;
        princessIs("Prin1_Arabic");
    }

    // Starts from the full folder list each time and swaps the named princess to the front, where
    // princessChoosed = 0 finds her. The name must be in that list, because swapping with the end
    // iterator is undefined. Her layout file is written anew on each call.
    void princessIs(const std::string& name, const CsbNodeData& layout = princessLayout()) {
        AudioManager::_listPrincessHardest = AudioManager::princessFolderNames();
        auto& list = AudioManager::_listPrincessHardest;
        std::iter_swap(list.begin(), std::find(list.begin(), list.end(), name));
        writeFile("HardUpdate1/VexloUpdate1/" + name + ".csb", engine::CsbFile::encode(layout));
    }

    void writePng(const std::string& name, int width, int height) const {
        // Four bytes a pixel, so a 60 × 60 picture takes 14400 bytes. The width is widened first,
        // which makes the whole product a size_t calculation.
        engine::RgbaImage image{width, height,
                                std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
        std::filesystem::create_directories(std::filesystem::path(writableDir() + name).parent_path());
        ASSERT_TRUE(engine::ImageFile::savePng(image, writableDir() + name));
    }

    HardModeUpdate* start() {
        runScene(HardModeUpdate::createScene());
        return mainLayer<HardModeUpdate>();
    }

    // Waits for the first presentation, then drags piece `piece` to `to`.
    void dragPiece(HardModeUpdate* level, int piece, const Vec2& to) {
        // The drag starts from where the piece is now, so the caller must have let it be presented
        // first. Placed pieces stay in this list, so index i means the same piece throughout a
        // level.
        const engine::Node* node = level->getMovablePieces()[static_cast<std::size_t>(piece)];
        drag(node->getParent()->convertToWorldSpace(node->getPosition()), to, 0.2f);
    }
    // Covers the two waits of the first test: 4.2 s until the princess is undressed and 2 s until
    // the first piece is presented.
    void waitForTheFirstPiece() { step(6.2f); }
};

TEST_F(HardModeUpdateTest, ThePrincessUndressesAndTheFirstPieceIsPresentedUnderTheVeil) {
    HardModeUpdate* level = start();
    ASSERT_NE(level->getLayout(), nullptr);
    for (const char* line :
         {"REMOVE PLIST", "LIST PIECE CHECK: 3", "LIST PIECE: 3", "LIST ITEMS: 2", "LIST PAR: 2"})
        EXPECT_TRUE(logged(line)) << line;
    EXPECT_EQ(level->getTargets().front()->getOpacity(), 255);
    step(4.2f);
    for (const engine::Node* target : level->getTargets())
        EXPECT_EQ(target->getOpacity(), 0);
    const engine::Node* first = level->getMovablePieces().front();
    EXPECT_EQ(first->getPosition(), kPieces[0].waiting);
    step(2.f);
    EXPECT_EQ(level->getLayout()->getChildByName("rem")->getOpacity(), 100);
    EXPECT_EQ(first->getGlobalZOrder(), 100.f);
    // The piece is shown at half the height, 750 / 2 = 375, and 100 to 300 left of the centre at
    // 667, so x may lie between 367 and 567. The test accepts that range and not one fixed spot.
    EXPECT_NEAR(first->getPositionY(), 375.f, 1.f);
    EXPECT_GE(first->getPositionX(), 667.f - 300.f);
    EXPECT_LE(first->getPositionX(), 667.f - 100.f);
    // The hints took their pieces' names and places.
    EXPECT_EQ(level->getHintParticles()[1]->getName(), "vay");
    EXPECT_EQ(level->getHintParticles()[1]->getPosition(), kPieces[2].dressed);
}

TEST_F(HardModeUpdateTest, APieceDroppedOnItsPlaceDressesThePrincessAndTheNextIsPresented) {
    HardModeUpdate* level = start();
    waitForTheFirstPiece();
    dragPiece(level, 0, kPieces[0].dressed);
    EXPECT_TRUE(logged("RIGHT"));
    EXPECT_TRUE(logged("RIGHT ITEM: ao"));
    EXPECT_EQ(timesPlayed("Music/magic6.mp3"), 1);
    // A filled place gives up its piece's name, so a search for "ao" among the dressed pieces no
    // longer finds it.
    EXPECT_EQ(level->getTargets()[0]->getName(), "DONE_ITEM");
    EXPECT_EQ(level->getPlacedCount(), 1);
    EXPECT_EQ(level->getPresentedIndex(), 1);
    // One of the two hints goes with the piece it belonged to.
    EXPECT_EQ(level->getHintParticles().size(), 1u);
    // The dragged twin is not removed from the list. Its global order drops from 100 to -1, below
    // nodes that keep the default of 0, while the dressed copy fades in.
    EXPECT_EQ(level->getMovablePieces()[0]->getGlobalZOrder(), -1.f);
    EXPECT_FALSE(level->isStrongPulse());
    step(0.5f);
    EXPECT_EQ(level->getTargets()[0]->getOpacity(), 255);
    EXPECT_EQ(level->getMovablePieces()[1]->getGlobalZOrder(), 100.f);
}

TEST_F(HardModeUpdateTest, APieceDroppedOnAnotherPlaceGoesBackSilently) {
    HardModeUpdate* level = start();
    waitForTheFirstPiece();
    const Vec2 before = level->getMovablePieces()[0]->getPosition();
    // This is the place of giay, a real target but the wrong one for ao, so the test shows that
    // the piece has to match and not merely hit some place.
    dragPiece(level, 0, kPieces[1].dressed);
    EXPECT_FALSE(logged("RIGHT"));
    EXPECT_EQ(level->getPlacedCount(), 0);
    EXPECT_EQ(timesPlayed("Music/fail.mp3"), 0);
    EXPECT_EQ(level->getMovablePieces()[0]->getPosition(), before);
    EXPECT_EQ(level->getMovablePieces()[1]->getOpacity(), 255);
}

TEST_F(HardModeUpdateTest, DressingEveryPieceWinsOnceWithTheBallGameAndTheEndButtons) {
    HardModeUpdate* level = start();
    waitForTheFirstPiece();
    for (int i = 0; i < 3; ++i) {
        dragPiece(level, i, kPieces[i].dressed);
        step(1.2f);  // the next piece lands on its spot
    }
    // Both the log line and the sound are counted, so a win that fired again after the last piece
    // would show here.
    EXPECT_EQ(countLogged("WINN"), 1);
    EXPECT_EQ(timesPlayed("Music/magic1.mp3"), 1);
    ASSERT_NE(level->getChildByName("ballEndGame"), nullptr);
    step(10.f);
    EXPECT_NE(level->getChildByTag(HardModeUpdate::kNextButtonTag), nullptr);
    EXPECT_NE(level->getChildByTag(HardModeUpdate::kReplayButtonTag), nullptr);
    // The ball game outlasts the arrival of the end buttons. It has to be gone by 15 s after the
    // wait that follows the last drop.
    step(5.f);
    EXPECT_EQ(level->getChildByName("ballEndGame"), nullptr);
}

TEST_F(HardModeUpdateTest, NextAfterTheLastPrincessStartsAFreshRound) {
    AudioManager::princessChoosed = 17;
    // This call swaps the princess from index 17 to the front, and the swap after it puts her
    // back. The list ends in folder order, with a written layout for the entry that
    // princessChoosed = 17 selects.
    princessIs(AudioManager::princessFolderNames()[17]);
    // Index 17 of the list is the princess whose layout was just written.
    std::iter_swap(AudioManager::_listPrincessHardest.begin(),
                   AudioManager::_listPrincessHardest.begin() + 17);
    HardModeUpdate* level = start();
    // Goes straight to the end of the level without dressing, then waits 3.6 s for the next button
    // to be there.
    level->controlEndGame();
    step(3.6f);
    tap(level->getChildByTag(HardModeUpdate::kNextButtonTag)->getPosition());
    // Index 17 is the last one, so next wraps round to 0 and does not go on to 18. Clearing
    // isRandom also ends the state in which the list keeps its order.
    EXPECT_EQ(AudioManager::princessChoosed, 0);
    EXPECT_FALSE(AudioManager::isRandom);
}

TEST_F(HardModeUpdateTest, PrincessesWithAFixedOrderGetIt) {
    struct Case {
        const char* princess;
        float body;
        float ao;
        float vay;
    };
    const Case cases[] = {
        {"Prin8_Indo", 1.f, 4.f, 3.f},
        {"Prin16_Thailand", 2.f, 3.f, 4.f},
        {"Prin1_Arabic", 0.f, 0.f, 0.f},  // not in the table: the layout's own order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.princess);
        princessIs(c.princess);
        HardModeUpdate* level = start();
        engine::Node* layout = level->getLayout();
        engine::Node* dressed = layout->getChildByName("Pieces");
        // Lower global orders are drawn first. For Prin8_Indo the body (1) comes first, then vay
        // (3), then ao (4); for Prin16_Thailand the body (2) is followed by ao (3) and then vay
        // (4).
        EXPECT_EQ(layout->getChildByName("body")->getGlobalZOrder(), c.body);
        EXPECT_EQ(dressed->getChildByName("ao")->getGlobalZOrder(), c.ao);
        EXPECT_EQ(dressed->getChildByName("vay")->getGlobalZOrder(), c.vay);
        // The body's order tells the cases apart: 1 and 2 for princesses in the table, 0 for the
        // one outside it. For listed ones, veil, light and waiting pieces take 10, 11 and 15,
        // above the body and the dressed pieces.
        const bool listed = c.body != 0.f;
        EXPECT_EQ(layout->getChildByName("rem")->getGlobalZOrder(), listed ? 10.f : 0.f);
        // The layout file has spLight under its own root, but it is looked up on the level, which
        // takes the node over when it loads.
        EXPECT_EQ(level->getChildByName("spLight")->getGlobalZOrder(), listed ? 11.f : 0.f);
        EXPECT_EQ(layout->getChildByName("PiecesMove")->getGlobalZOrder(), listed ? 15.f : 0.f);
    }
}

TEST_F(HardModeUpdateTest, TheGreekHarpLeans) {
    CsbNodeData layout = princessLayout();
    // Index 1 is giay in both groups. It is renamed in both, so the dressed piece and its waiting
    // twin still match by name.
    layout.children[4].children[1].name = "dan";
    layout.children[5].children[1].name = "dan";
    princessIs("Prin6_Greece", layout);
    HardModeUpdate* level = start();
    // The layout gives no rotation, so the 30 degrees come from the level itself.
    EXPECT_EQ(level->getLayout()->getChildByName("Pieces")->getChildByName("dan")->getRotation(), 30.f);
}

TEST_F(HardModeUpdateTest, WideScreensShrinkThePrincessAndWidenTheBackground) {
    struct Case {
        float width, height;
        float scale;
        std::size_t backgroundChildren;
    };
    // What counts is height divided by width. 750 / 1334 is about 0.562, above 0.56, so the scale
    // stays 1; 750 / 1500 is 0.5, which gives 1 - 0.06 / 0.56, about 0.893, and two more children
    // on the background.
    const Case cases[] = {{1334.f, 750.f, 1.f, 1}, {1500.f, 750.f, 1.f - (0.56f - 0.5f) / 0.56f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        setScreenSize(c.width, c.height);
        HardModeUpdate* level = start();
        EXPECT_NEAR(level->getLayout()->getScale(), c.scale, 1e-4f);
        EXPECT_EQ(level->getLayout()->getChildByName("nen")->getChildrenCount(), c.backgroundChildren);
    }
}

TEST_F(HardModeUpdateTest, MalformedLayoutsAreCutToWhatFitsAndAMissingOneLeavesTheMenu) {
    // Five hints are written but only two can be matched to pieces, so the level keeps two and
    // drops the other three.
    princessIs("Prin1_Arabic", princessLayout(5));
    HardModeUpdate* level = start();
    EXPECT_TRUE(logged("LIST PAR: 2"));
    EXPECT_EQ(level->getHintParticles().size(), 2u);

    // Written straight into the list, because princessIs would look for the name among the real
    // folders and also write a layout for it. The point here is a name without a layout.
    AudioManager::_listPrincessHardest[0] = "Prin99_Nowhere";
    level = start();
    EXPECT_EQ(level->getLayout(), nullptr);
    EXPECT_NE(level->getChildByName("buttonMenu"), nullptr);
}

TEST_F(HardModeUpdateTest, RemovingAPrincessSheetDropsItsFramesAndTexture) {
    // The picture is 8 × 8, exactly the one frame that the sheet below describes, and lies beside
    // it under the name the sheet gives as its texture.
    writePng("HardUpdate1/Prin3_China/Prin3_China.png", 8, 8);
    writeFile(
        "HardUpdate1/Prin3_China/Prin3_China.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
        "<key>Prin3_China/ao.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
        "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
        "<key>sourceColorRect</key><string>{{0,0},{8,8}}</string><key>sourceSize</key><string>{8,8}</string>"
        "</dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>Prin3_China.png</string></dict></dict></plist>");
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("HardUpdate1/Prin3_China/Prin3_China.plist");
    // Asserted before the removal, so that the null further down proves that the frame was dropped
    // and not that it never loaded.
    ASSERT_NE(frames->getSpriteFrameByName("Prin3_China/ao.png"), nullptr);
    // A static call, so no level has to be running. It gets the sheet's path and must drop both
    // the frames and the texture they were cut from.
    HardModeUpdate::removePlistByName("HardUpdate1/Prin3_China/Prin3_China.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("Prin3_China/ao.png"), nullptr);
    EXPECT_EQ(
        engine::TextureCache::getInstance()->getTextureForKey("HardUpdate1/Prin3_China/Prin3_China.png"),
        nullptr);
}
