// Hardest mode's part of the generated asset pack, read back the way the game reads it: the princess
// layouts through the engine's layout reader with their sheets, the files and frames they name, where their
// waiting pieces stand on each screen shape, and one princess dressed in the real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dressup/HardModeUpdate.h"
#include "dressup/PrincessSheet.h"
#include "engine/formats/CsbFile.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "game/puzzle/PuzzleFixture.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "tools/PackFiles.h"

using engine::CsbNodeData;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kWidth = 1334.f;
// The height the layouts are made for. On other screens the scene centres the layout, as onScreen
// works out.
constexpr float kLayoutHeight = 750.f;
// The widest phone, the usual shape and a 4:3 tablet, all 1334 wide.
constexpr float kHeights[] = {601.f, 750.f, 1001.f};
// The picker's list button sits in the top-left corner, the menu button in the top-right one.
constexpr float kCornerButton = 160.f;
// How much bigger than her pictures together a princess's sheet may be: room between frames and at the
// ragged edge of the packing, no power-of-two rounding.
constexpr float kTightSheet = 1.3f;
// Direct children that each layout's root must have. The tests below read the worn pieces from
// Pieces, the waiting ones from PiecesMove, the setting from nen and the hint particles from
// NodePar.
constexpr const char* kSceneNodes[] = {"nen", "body", "rem", "spLight", "Pieces", "PiecesMove", "NodePar"};

std::string layoutFile(const std::string& princess) {
    return "HardUpdate1/VexloUpdate1/" + princess + ".csb";
}

// The layout as plain data, without building nodes, so the names of its files and frames can be
// read. A layout that can't be decoded is reported and comes back empty; an ASSERT can't be used
// here because it returns no value.
CsbNodeData decoded(const std::string& princess) {
    const std::vector<uint8_t> bytes = packfiles::readBytes(packfiles::kResources + layoutFile(princess));
    std::optional<CsbNodeData> layout =
        engine::CsbFile::decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_TRUE(layout.has_value()) << princess;
    return layout.value_or(CsbNodeData{});
}

// The files and the sheet frames a layout names.
void collectPictures(const CsbNodeData& node, std::set<std::string>& files, std::set<std::string>& frames) {
    // Walks the whole tree and looks at all three images of a node, skipping those that name
    // neither a file nor a frame. Collecting into sets matters: a frame used by both the worn and
    // the waiting piece must count once, or it would be found to overlap itself.
    for (const engine::CsbImage* image : {&node.image, &node.pressedImage, &node.disabledImage}) {
        if (image->source == engine::CsbImage::Source::File)
            files.insert(image->name);
        else if (image->source == engine::CsbImage::Source::Frame)
            frames.insert(image->name);
    }
    if (!node.particleFile.empty())
        files.insert(node.particleFile);
    for (const CsbNodeData& child : node.children)
        collectPictures(child, files, frames);
}

// Keeps the order of the children, so comparing two results checks the order as well as the names.
// The group must not be null.
std::vector<std::string> namesOf(const Node* group) {
    std::vector<std::string> names;
    for (const Node* child : group->getChildren())
        names.push_back(child->getName());
    return names;
}

// How the scene scales the layout on a screen `h` high.
float sceneScale(float h) {
    // Only screens flatter than 0.56 shrink the layout. At 601 the shape is about 0.451 and the
    // scale about 0.80; at 750 (0.562) and 1001 (0.75) it stays 1.
    constexpr float kWideShape = 0.56f;
    const float shape = h / kWidth;
    return shape < kWideShape ? 1.f - (kWideShape - shape) / kWideShape : 1.f;
}

// A box of the layout where a screen `h` high shows it, in the scene's coordinates.
Rect onScreen(const Rect& box, float h) {
    // Scales about the middle of the layout and puts that middle in the middle of the screen. At
    // 1001 the scale is 1 and a box just moves up by 125.5; at 601 the layout's left edge comes in
    // to about x = 130.
    const float s = sceneScale(h);
    return {kWidth / 2 + (box.getMinX() - kWidth / 2) * s, h / 2 + (box.getMinY() - kLayoutHeight / 2) * s,
            box.size.width * s, box.size.height * s};
}

// The smallest box around both, used to grow one box over the body and all the worn pieces.
Rect unite(const Rect& a, const Rect& b) {
    const float left = std::min(a.getMinX(), b.getMinX()), bottom = std::min(a.getMinY(), b.getMinY());
    return {left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left,
            std::max(a.getMaxY(), b.getMaxY()) - bottom};
}

// The names are those allowed for the princess. A piece outside the set fails the test, while a
// name that no piece uses does not.
struct Layering {
    const char* princess;
    std::set<std::string> names;
};

// The piece names the scene gives a fixed drawing order, per princess.
const Layering kLayering[] = {
    {"Prin2_Brazil",
     {"guong", "ke", "den_ng", "cay", "vay_2", "vay_1", "ao", "vong_co1", "vong_co2", "vong_tay", "vong_tay1",
      "day_lung", "giay", "hoa_tai", "mu"}},
    {"Prin5_France",
     {"tham", "rem", "tu", "ban", "giuong", "ke", "hoa", "ghe", "giay", "hoa_tai", "hoa_tai1", "khan", "vay",
      "ao", "tui", "vong_co"}},
    {"Prin7_India",
     {"ao", "quan", "giay", "hoa_tai", "khan", "khuyen_mui", "vong_co", "vong_dau", "khan_dau"}},
    {"Prin8_Indo",
     {"cai_dau", "giay", "hoa_tai", "quat1", "vuong_mien_hoa", "vuong_mien", "vay", "ao", "khan_quang",
      "vong_co"}},
    {"Prin10_Korean",
     {"cai_dau", "cai_dau1", "giay", "ao", "vay1", "quat1", "trang_suc1", "trang_suc2", "trang_suc3", "no",
      "ngoc_boi"}},
    {"Prin16_Thailand",
     {"vuong_mien", "vong_tay1", "vong_tay2", "vong_tay_cai", "hoa_tai", "ao", "giay", "hoa_cai", "vay",
      "day_lung", "khan", "vong_co"}},
    {"Prin17_Turkey",
     {"giuong", "tham", "quan", "ao", "giay", "hoa_tai", "khan", "ao1", "mu", "day_lung", "trang_suc_mu",
      "vong_co", "vong_tay"}},
    {"Prin18_Vietnam",
     {"Sprite", "ban", "de", "giay", "quan", "hoa_cai", "hoa_tai1", "ao1", "quat1", "tram_cai1", "ghe",
      "vong_co"}},
};

}  // namespace

class HardestAssetPack : public PuzzleFixture {
protected:
    // The sheet goes in before the layout is created, so that the frames the layout names can be
    // found while its nodes are built.
    engine::RefPtr<Node> load(const std::string& princess) {
        PrincessSheet::add(princess);
        return engine::RefPtr<Node>(PrincessSheet::createLayout(layoutFile(princess)));
    }
};

TEST_F(HardestAssetPack, EveryPrincessLayoutHasTheNodesTheSceneNeeds) {
    for (const std::string& princess : AudioManager::princessFolderNames()) {
        SCOPED_TRACE(princess);
        const engine::RefPtr<Node> layout = load(princess);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->getContentSize(), engine::Size(kWidth, kLayoutHeight));
        for (const char* name : kSceneNodes)
            EXPECT_NE(layout->getChildByName(name), nullptr) << name;
        const Node* background = layout->getChildByName("nen");
        ASSERT_NE(background, nullptr);
        // The background has to be a sprite under exactly this name; the test of the waiting
        // places measures it as the strip repeated at the sides.
        EXPECT_NE(dynamic_cast<const engine::Sprite*>(background->getChildByName("Sprite_1")), nullptr);
        const Node* dressed = layout->getChildByName("Pieces");
        const Node* waiting = layout->getChildByName("PiecesMove");
        ASSERT_TRUE(dressed && waiting);
        EXPECT_GE(dressed->getChildrenCount(), 3u);
        // Same names in the same order, so a piece and its waiting copy can be matched by position
        // in their groups.
        EXPECT_EQ(namesOf(dressed), namesOf(waiting));
        // With the group at the origin, the bounding boxes of its children are already in the
        // layout's coordinates. The test of the waiting places uses them without converting.
        EXPECT_EQ(waiting->getPosition(), Vec2());
        // A tag other than 0 marks a piece that counts here. There must be at least one, and no
        // more hint particles than there are such pieces.
        std::size_t tagged = 0;
        for (const Node* piece : dressed->getChildren())
            tagged += piece->getTag() != 0 ? 1 : 0;
        std::size_t hints = 0;
        for (const Node* child : layout->getChildByName("NodePar")->getChildren())
            hints += dynamic_cast<const engine::ParticleSystemQuad*>(child) ? 1 : 0;
        EXPECT_GT(tagged, 0u);
        EXPECT_LE(hints, tagged);
    }
}

TEST_F(HardestAssetPack, EveryFileALayoutNamesIsInThePackAndAPieceWaitsAsItSits) {
    for (const std::string& princess : AudioManager::princessFolderNames()) {
        SCOPED_TRACE(princess);
        const CsbNodeData layout = decoded(princess);
        // The body's own file is added by hand, so it is looked for even when the layout takes the
        // body from the sheet and never names the file.
        std::set<std::string> files = {"HardUpdate1/" + princess + "/body.png"}, frames;
        collectPictures(layout, files, frames);
        EXPECT_FALSE(frames.empty()) << "her body and pieces come from her sheet";
        PrincessSheet::add(princess);
        std::set<const engine::Texture2D*> textures;
        float framesArea = 0;
        std::vector<Rect> placed;
        for (const std::string& frame : frames) {
            const engine::SpriteFrame* inSheet =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
            ASSERT_NE(inSheet, nullptr) << frame << " is not in " << PrincessSheet::fileFor(princess);
            textures.insert(inSheet->getTexture());
            framesArea += inSheet->getRect().size.width * inSheet->getRect().size.height;
            // Each frame is held against all those before it, which covers every pair once.
            for (const Rect& other : placed)
                EXPECT_FALSE(other.intersectsRect(inSheet->getRect())) << frame << " overlaps another frame";
            placed.push_back(inSheet->getRect());
            // The file of the frame's name stands in when the sheet is missing: the same picture.
            const engine::RgbaImage file = packfiles::loadImage(frame);
            // The original size is compared rather than the frame's rectangle, because a packed
            // frame may have had its empty margin trimmed off.
            EXPECT_EQ(inSheet->getOriginalSize(),
                      engine::Size(static_cast<float>(file.width), static_cast<float>(file.height)))
                << frame;
        }
        // Frames cut from the same sheet share one texture pointer, so the set must end with a
        // single entry. The ASSERT also guards the dereference just below.
        ASSERT_EQ(textures.size(), 1u) << "one texture for all her pictures";
        const engine::Texture2D* texture = *textures.begin();
        // Compares areas in pixels: pictures that cover 1,000,000 pixels together may sit in a
        // texture of at most 1,300,000.
        EXPECT_LE(static_cast<float>(texture->getPixelsWidth() * texture->getPixelsHeight()),
                  kTightSheet * framesArea)
            << "her sheet is packed tight";
        for (const std::string& file : files)
            EXPECT_TRUE(std::filesystem::is_regular_file(packfiles::kResources + file)) << file;
        // The children of a top-level group, or an empty list if there is none. Two missing groups
        // would compare as equal here; that both exist is checked by the test of the scene's
        // nodes.
        const auto group = [&](const char* name) {
            const auto found = std::find_if(layout.children.begin(), layout.children.end(),
                                            [name](const CsbNodeData& child) { return child.name == name; });
            return found == layout.children.end() ? std::vector<CsbNodeData>{} : found->children;
        };
        const std::vector<CsbNodeData> dressed = group("Pieces"), waiting = group("PiecesMove");
        ASSERT_EQ(dressed.size(), waiting.size());
        for (std::size_t i = 0; i < dressed.size(); ++i)
            EXPECT_EQ(dressed[i].image, waiting[i].image) << dressed[i].name;
    }
}

TEST_F(HardestAssetPack, WaitingPiecesStandApartAndClearOfThePrincessAndTheCornersOnEveryScreen) {
    for (const std::string& princess : AudioManager::princessFolderNames()) {
        SCOPED_TRACE(princess);
        const engine::RefPtr<Node> layout = load(princess);
        ASSERT_TRUE(layout);
        // Grown from the body over every worn piece, so a waiting piece has to stay clear of the
        // princess fully dressed, not just of her body.
        Rect dressedBox = layout->getChildByName("body")->getBoundingBox();
        for (const Node* piece : layout->getChildByName("Pieces")->getChildren())
            dressedBox = unite(dressedBox, piece->getBoundingBox());
        std::vector<Rect> waiting;
        for (const Node* piece : layout->getChildByName("PiecesMove")->getChildren())
            waiting.push_back(piece->getBoundingBox());
        // The copies of the setting's strip the scene puts beside it on wide screens, turned a quarter.
        const Node* setting = layout->getChildByName("nen");
        const Node* strip = setting->getChildByName("Sprite_1");
        ASSERT_NE(strip, nullptr);
        // Turned a quarter, the strip is as wide as it was high, so half its height reaches to
        // each side of its centre. A strip 400 high would block 200 on either side. The boxes run
        // from -1000 to 2000 in y, well past the top and bottom of every screen tested.
        const float stripHalf = strip->getContentSize().height / 2;
        const Rect strips[] = {
            {setting->getBoundingBox().getMinX() - 100 - stripHalf, -1000, 2 * stripHalf, 3000},
            {setting->getBoundingBox().getMinX() + 1435 - stripHalf, -1000, 2 * stripHalf, 3000}};
        for (const float h : kHeights) {
            SCOPED_TRACE(h);
            // Only the princess and the strips go through onScreen. The waiting boxes are compared
            // as they stand in the layout, as places that neither move nor shrink with the screen.
            const Rect princessBox = onScreen(dressedBox, h);
            const Rect corners[] = {
                {0, h - kCornerButton, kCornerButton, kCornerButton},
                {kWidth - kCornerButton, h - kCornerButton, kCornerButton, kCornerButton}};
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                const Rect& box = waiting[i];
                // The first height is the smallest, so a box between 0 and 601 is inside all three
                // screens. Reordering kHeights would loosen this check.
                EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= kWidth && box.getMinY() >= 0 &&
                            box.getMaxY() <= kHeights[0])
                    << "piece " << i << " leaves the band every screen shows";
                EXPECT_FALSE(box.intersectsRect(princessBox)) << "piece " << i << " covers her";
                for (const Rect& corner : corners)
                    EXPECT_FALSE(box.intersectsRect(corner)) << "piece " << i << " under a corner button";
                // The side strips count only where the layout is scaled down, which among these
                // heights is 601 alone.
                for (const Rect& side : strips)
                    EXPECT_FALSE(sceneScale(h) < 1.f && box.intersectsRect(onScreen(side, h)))
                        << "piece " << i << " under a side picture";
                for (std::size_t j = i + 1; j < waiting.size(); ++j)
                    EXPECT_FALSE(box.intersectsRect(waiting[j])) << "pieces " << i << " and " << j;
            }
        }
    }
}

TEST_F(HardestAssetPack, PrincessesWithAFixedDrawingOrderNameTheirPiecesAsItDoes) {
    for (const Layering& row : kLayering) {
        SCOPED_TRACE(row.princess);
        const engine::RefPtr<Node> layout = load(row.princess);
        ASSERT_TRUE(layout);
        // Checked one way only: each piece must be in the row, but the row may list names the
        // layout doesn't have.
        for (const std::string& name : namesOf(layout->getChildByName("Pieces")))
            EXPECT_TRUE(row.names.count(name)) << name << " would fall behind her";
    }
    // She has no row in the table; the one name asked of her is "dan".
    const engine::RefPtr<Node> greece = load("Prin6_Greece");
    ASSERT_TRUE(greece);
    EXPECT_NE(greece->getChildByName("Pieces")->getChildByName("dan"), nullptr);
}

TEST_F(HardestAssetPack, APrincessOfThePackIsDressedInTheScene) {
    const std::string princess = "Prin6_Greece";
    ZorvikManager::getInstance()->setNumberOfPrincessPlayed(0);
    // The scene is to take the princess at index princessChoosed, so she is swapped to the front
    // and 0 is chosen. The swap needs her name to be in the list. All these statics must be set
    // before createScene runs.
    AudioManager::_listPrincessHardest = AudioManager::princessFolderNames();
    auto& list = AudioManager::_listPrincessHardest;
    std::iter_swap(list.begin(), std::find(list.begin(), list.end(), princess));
    AudioManager::isRandom = true;
    AudioManager::checkChooseCar = true;
    AudioManager::princessChoosed = 0;
    AudioManager::scaleForScreen = 1.f;
    runScene(HardModeUpdate::createScene());
    auto* level = mainLayer<HardModeUpdate>();
    ASSERT_NE(level, nullptr);
    // Makes sure the choice above took effect before any piece is moved.
    ASSERT_EQ(level->getPrincessName(), princess);
    ASSERT_FALSE(level->getMovablePieces().empty());
    step(6.2f);  // undressed, veiled, the first piece presented
    const Node* piece = level->getMovablePieces().front();
    const Node* target = level->getTargets().front();
    // Positions are relative to the parent, and the piece and its target may have different
    // parents, so each is converted to world space through its own before the drag.
    drag(piece->getParent()->convertToWorldSpace(piece->getPosition()),
         target->getParent()->convertToWorldSpace(target->getPosition()), 0.2f);
    // Both signs of a right drop are wanted: the logged word and the count of placed pieces going
    // to 1.
    EXPECT_TRUE(logged("RIGHT"));
    EXPECT_EQ(level->getPlacedCount(), 1);
}

TEST_F(HardestAssetPack, TheSceneSparklesLoadWithTheirTexture) {
    for (const char* file : {"Particle/HardTiny/parSpecial.plist", "Particle/HardTiny/parNext.plist",
                             "Particle/HardTiny/parHardSmall.plist"}) {
        SCOPED_TRACE(file);
        const engine::RefPtr<engine::ParticleSystemQuad> sparkle(engine::ParticleSystemQuad::create(file));
        ASSERT_TRUE(sparkle);
        // A sparkle object alone doesn't show that its picture was found, so the texture is
        // checked separately.
        EXPECT_NE(sparkle->getTexture(), nullptr);
    }
}
