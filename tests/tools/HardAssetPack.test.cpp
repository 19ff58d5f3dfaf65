// Hard mode's part of the generated asset pack, read back the way the game reads it: the doll layouts
// through the engine's layout reader with the piece sheets in the sprite-frame cache, the pictures
// through the image loader, and the pieces laid out where the game puts them on each screen shape.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/layout/CsbReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/shell/ShellFixture.h"
#include "shell/LoadingGroups.h"
#include "tools/PackFiles.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;
using packfiles::loadImage;

namespace {

// The width stays fixed on every screen shape; only the height changes.
constexpr float kWidth = 1334.f;
// The widest phone, the usual shape, the 3:2 shape the layout is placed apart for, and a 4:3 tablet.
constexpr float kHeights[] = {601.f, 750.f, 900.f, 1001.f};
// The picker's list button sits in the top-left corner, the menu button in the top-right one.
constexpr float kCornerButton = 160.f;
// How far a waiting piece's shadow reaches below it. It makes the waiting box taller downwards
// only.
constexpr float kShadowDrop = 10.f;
// The marker for piece 1. The marker of any piece is its tag plus 10, so piece 8 waits at marker
// 18.
constexpr int kFirstMarker = 11;

// One doll: the layout's file name under HardMode/Vexlo and her body picture's name under
// HardMode/Res/Doll_hard_body, both without extension.
struct Doll {
    const char* layout;
    const char* background;
};

// The game's two lists, position by position.
constexpr Doll kDolls[] = {
    {"Doll", "BG1_doll"},      {"Doll_1", "BG11_doll"},   {"Doll_2", "BG10_doll"},
    {"Doll_3", "BG5_doll"},    {"Doll_4", "BG6_doll"},    {"Doll_5", "BG7_doll"},
    {"Doll_6", "BG8_doll"},    {"Doll_7", "BG9_doll"},    {"Doll_10", "BG12_doll"},
    {"Doll_11", "BG13_doll"},  {"Doll_12", "BG15_doll1"}, {"Doll_13", "BG15_doll2"},
    {"Doll_14", "BG16_doll1"}, {"Doll_15", "BG16_doll2"}, {"Doll_16", "BG16_doll3"},
    {"Doll_17", "BG2_doll1"},  {"Doll_18", "BG3_doll"},   {"Doll_19", "BG4_doll"},
    {"Doll_8", "BG9_new1"},    {"Doll_9", "BG4_new2"},    {"Doll_20", "BG5_new3"},
    {"Doll_21", "BG10_new4"},  {"Doll_22", "BG12_new5"},  {"Doll_23", "BG6_new6"},
};

// A piece with two pictures, one worn on the doll and one shown while it waits. The doll is named
// by her layout, the piece by its node name.
struct Swap {
    const char* doll;
    const char* piece;
    const char* placed;
    const char* away;
};

// A doll may appear more than once, as Doll_20 does, and a piece name may recur on another doll,
// as NeedUnder does. Only the pair of names is unique.
constexpr Swap kSwaps[] = {
    {"Doll_12", "Guong", "HardMode/Res/needChange/guong.png", "HardMode/Res/beforeChang/guong.png"},
    {"Doll_13", "Phone", "HardMode/Res/needChange/phone.png", "HardMode/Res/beforeChang/phone.png"},
    {"Doll_8", "VayVua", "HardMode/Res/needChange/new1_hand.png", "HardMode/Res/beforeChang/new1_2.png"},
    {"Doll_20", "NeedUnder", "HardMode/Res/needChange/new3_5.png", "HardMode/Res/beforeChang/new3_5_2.png"},
    {"Doll_20", "Giay2_NeedChange", "HardMode/Res/needChange/new3_9.png",
     "HardMode/Res/beforeChang/new3_9_2.png"},
    {"Doll_20", "Giay1_NeedChange", "HardMode/Res/needChange/new3_10.png",
     "HardMode/Res/beforeChang/new3_10_2.png"},
    {"Doll_23", "NeedUnder", "HardMode/Res/needChange/new6_hand.png", "HardMode/Res/beforeChang/new6_2.png"},
};

// Large pieces wait smaller than they are worn. The names are matched whole, and any other name
// keeps its full size.
float waitingScale(const std::string& name) {
    if (name == "CanhTo" || name == "VayTo")
        return 0.6f;
    return name == "CanhVua" || name == "VayVua" ? 0.8f : 1.f;
}

// Both names must match, because NeedUnder has different pictures on Doll_20 and Doll_23. Null
// means the piece looks the same waiting and worn.
const Swap* swapOf(const std::string& doll, const std::string& piece) {
    for (const Swap& swap : kSwaps) {
        if (doll == swap.doll && piece == swap.piece)
            return &swap;
    }
    return nullptr;
}

// The bounding box is in the parent's space. Only its corner is converted and the size is carried
// over, so the result holds only while the ancestors are neither scaled nor rotated. The node must
// have a parent.
Rect inWorld(const Node* node) {
    const Rect box = node->getBoundingBox();
    const Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
    return {low.x, low.y, box.size.width, box.size.height};
}

class HardPack : public ShellFixture {
protected:
    // The sheets must be in the sprite-frame cache before any layout is read, since the layouts'
    // sprites take their pictures from it by frame name.
    void SetUp() override {
        ShellFixture::SetUp();
        LoadingGroups::load(LoadingGroups::all().front());
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("HardMode/Res/HARDMODE.plist", "HardMode/Res/HARDMODE.pvr.ccz");
        frames->addSpriteFramesWithFile("HardMode/Res/newDoll.plist", "HardMode/Res/newDoll.pvr.ccz");
    }

    // The doll's layout as the game sets it up on a screen `h` high: placed, with the tags the game
    // removes taken out.
    static Node* layoutOn(const Doll& doll, float h) {
        // Null when the layout cannot be read; each test asserts on this before using it.
        Node* layout = engine::CsbReader::createNode(std::string("HardMode/Vexlo/") + doll.layout + ".csb");
        if (!layout)
            return nullptr;
        // A y offset from the middle of the screen, by height: 601 gives 320.5, 750 gives 395 and
        // 1001 gives 470.5.
        Vec2 at = h > 760.f ? Vec2(kWidth / 2, h / 2 - 30) : Vec2(kWidth / 2, h / 2 + 20);
        // The 3:2 case must come after the choice above, as it overrides it: 900 / 1334 is about
        // 0.675, so the 420 picked for a tall screen becomes 430.
        const double shape = static_cast<double>(h) / kWidth;
        if (shape > 0.65 && shape < 0.7)
            at = Vec2(kWidth / 2, h / 2 - 20);
        layout->setAnchorPoint(Vec2(0.5f, 0.5f));
        layout->setPosition(at);
        // These tags lie above the last marker of an eight-piece doll, 18. They have to go before
        // pieceCount() runs, because it works from the number of children.
        for (int tag = 19; tag <= 23; ++tag)
            layout->removeChildByTag(tag);
        return layout;
    }

    // A layout holds the body, k pieces and k markers, so 2k + 1 children: 7 give 3 pieces and 17
    // give 8. An even count or one outside 7 to 21 gives 0, which fails the minimum of 3 in the
    // first test.
    static int pieceCount(const Node* layout) {
        const int children = static_cast<int>(layout->getChildren().size());
        return children % 2 == 1 && children >= 7 && children <= 21 ? (children - 1) / 2 : 0;
    }

    // Where piece `tag` waits on the screen, its shadow included.
    static Rect waitingBox(const Doll& doll, Node* layout, int tag) {
        // Gives an empty box if the tag is not a sprite or has no marker.
        const auto* piece = dynamic_cast<engine::Sprite*>(layout->getChildByTag(tag));
        const Node* marker = layout->getChildByTag(tag + kFirstMarker - 1);
        if (!piece || !marker)
            return {};
        engine::Size size = piece->getContentSize();
        if (const Swap* swap = swapOf(doll.layout, piece->getName())) {
            // A swapped piece waits with its other picture, which may differ in size from the one
            // in the layout, so the size comes from the file.
            const engine::RgbaImage away = loadImage(swap->away);
            size = engine::Size(float(away.width), float(away.height));
        }
        const float scale = waitingScale(piece->getName());
        // The marker gives only the centre. Its own size plays no part.
        const Vec2 centre = layout->convertToWorldSpace(marker->getPosition());
        const float w = size.width * scale, h = size.height * scale;
        // A 100 by 80 piece at scale 0.8 is 80 by 64. Its box starts 40 left of the centre and 42
        // below it, 32 for half the height and 10 for the shadow, and is 74 high.
        return {centre.x - w / 2, centre.y - h / 2 - kShadowDrop, w, h + kShadowDrop};
    }
};

}  // namespace

// Checks the tag scheme that the other tests build on: 0 for the body, 1 to k for the pieces and
// 11 onwards for their markers. One screen height is enough, as the contents do not depend on it.
TEST_F(HardPack, EveryDollHasHerBodyPiecesAndWaitingPlaces) {
    for (const Doll& doll : kDolls) {
        SCOPED_TRACE(doll.layout);
        Node* layout = layoutOn(doll, 750.f);
        ASSERT_NE(layout, nullptr);
        // Tighter than pieceCount() itself, which would accept up to 10. With more than 8 pieces
        // the markers would run into tags 19 to 23, which layoutOn() removes.
        const int k = pieceCount(layout);
        EXPECT_GE(k, 3);
        EXPECT_LE(k, 8);
        const auto* body = dynamic_cast<engine::Sprite*>(layout->getChildByTag(0));
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(
            std::string("HardMode/Res/Doll_hard_body/") + doll.background + ".png"));
        EXPECT_GT(body->getContentSize().height, 400.f);
        for (int tag = 1; tag <= k; ++tag) {
            const auto* piece = dynamic_cast<engine::Sprite*>(layout->getChildByTag(tag));
            ASSERT_NE(piece, nullptr) << tag;
            EXPECT_FALSE(piece->getName().empty()) << tag;
            // Looks the frame up by the name the sprite carries, which shows that the picture
            // comes from one of the loaded sheets.
            EXPECT_NE(
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(piece->getSpriteFrameName()),
                nullptr)
                << tag;
            const auto* marker = dynamic_cast<engine::Sprite*>(layout->getChildByTag(tag + kFirstMarker - 1));
            ASSERT_NE(marker, nullptr) << tag;
            EXPECT_NE(
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(marker->getSpriteFrameName()),
                nullptr)
                << tag;
            // Placed, every piece is on the doll.
            EXPECT_TRUE(inWorld(piece).intersectsRect(inWorld(body))) << piece->getName();
        }
    }
}

TEST_F(HardPack, SwapPicturesFitWhereThePieceSitsAndLookDifferentAway) {
    for (const Swap& swap : kSwaps) {
        SCOPED_TRACE(std::string(swap.doll) + " " + swap.piece);
        const Doll* doll = nullptr;
        // Keeps the earlier match when a later candidate differs. If the swap names no known doll
        // the pointer stays null and the assertion below stops the test.
        for (const Doll& candidate : kDolls)
            doll = std::string(candidate.layout) == swap.doll ? &candidate : doll;
        ASSERT_NE(doll, nullptr);
        Node* layout = layoutOn(*doll, 750.f);
        ASSERT_NE(layout, nullptr);
        const Node* piece = layout->getChildByName(swap.piece);
        ASSERT_NE(piece, nullptr);
        const engine::RgbaImage placed = loadImage(swap.placed);
        const engine::RgbaImage away = loadImage(swap.away);
        // The worn picture replaces the layout's own, so it needs exactly the same size; otherwise
        // the piece would change size or shift on the doll when placed.
        EXPECT_EQ(placed.width, static_cast<int>(piece->getContentSize().width));
        EXPECT_EQ(placed.height, static_cast<int>(piece->getContentSize().height));
        // Fails only if size and pixels are both equal. A different size is already enough to tell
        // the two pictures apart.
        EXPECT_FALSE(placed.width == away.width && placed.height == away.height &&
                     placed.pixels == away.pixels);
    }
}

// Goes through every doll on every screen height, because the layout's offset changes with the
// height and a piece that is clear on one shape may touch a button on another.
TEST_F(HardPack, WaitingPiecesStayApartAndClearOfTheDollAndTheCornerButtons) {
    for (const float h : kHeights) {
        const Rect screen(0, 0, kWidth, h);
        // World y grows upwards, so the top corners start at h - 160. At height 750 this is the
        // square from (0, 590) to (160, 750).
        const Rect picker(0, h - kCornerButton, kCornerButton, kCornerButton);
        const Rect menu(kWidth - kCornerButton, h - kCornerButton, kCornerButton, kCornerButton);
        for (const Doll& doll : kDolls) {
            SCOPED_TRACE(std::string(doll.layout) + " at height " + std::to_string(int(h)));
            Node* layout = layoutOn(doll, h);
            ASSERT_NE(layout, nullptr);
            const int k = pieceCount(layout);
            // The body and every piece in its worn position. Waiting boxes are held against all of
            // these, so they stay clear of the doll at any stage of dressing.
            std::vector<Rect> dressed = {inWorld(layout->getChildByTag(0))};
            for (int tag = 1; tag <= k; ++tag)
                dressed.push_back(inWorld(layout->getChildByTag(tag)));
            // The dressed doll is whole on every screen, crown and hem included.
            for (const Rect& part : dressed)
                EXPECT_TRUE(screen.containsPoint(part.origin) &&
                            screen.containsPoint(Vec2(part.getMaxX(), part.getMaxY())));
            std::vector<Rect> waiting;
            for (int tag = 1; tag <= k; ++tag) {
                // The box uses the waiting size and includes the shadow, so the shadow too must
                // stay on the screen and off the other pieces.
                const Rect box = waitingBox(doll, layout, tag);
                EXPECT_TRUE(screen.containsPoint(box.origin) &&
                            screen.containsPoint(Vec2(box.getMaxX(), box.getMaxY())))
                    << tag;
                EXPECT_FALSE(box.intersectsRect(picker)) << tag;
                EXPECT_FALSE(box.intersectsRect(menu)) << tag;
                for (const Rect& part : dressed)
                    EXPECT_FALSE(box.intersectsRect(part)) << tag;
                for (const Rect& other : waiting)
                    EXPECT_FALSE(box.intersectsRect(other)) << tag;
                // Added only after the comparisons, so a box never meets itself and each pair is
                // compared once.
                waiting.push_back(box);
            }
        }
    }
}

TEST_F(HardPack, ThePickerStripHoldsEveryBodyAtItsScale) {
    // The strip is 265 high with 40 below its entries; bodies are shown at 0.4.
    for (const Doll& doll : kDolls) {
        const engine::RgbaImage body =
            loadImage(std::string("HardMode/Res/Doll_hard_body/") + doll.background + ".png");
        // 265 less 40 leaves 225, so at a scale of 0.4 a body picture may be at most 562 pixels
        // high.
        EXPECT_LE(body.height * 0.4, 225.0) << doll.background;
        EXPECT_GT(body.width, 0) << doll.background;
    }
}

TEST_F(HardPack, SheetsAreNoLargerThanTheirFramesNeed) {
    for (const char* plist : {"HardMode/Res/HARDMODE.plist", "HardMode/Res/newDoll.plist"}) {
        SCOPED_TRACE(plist);
        const engine::ValueMap sheet = engine::FileUtils::getInstance()->getValueMapFromFile(plist);
        ASSERT_TRUE(sheet.count("frames") && sheet.count("metadata"));
        int width = 0, height = 0;
        // The size is text such as {1024,512}. Both numbers must be read, or the limits below
        // would be checked against zeros.
        ASSERT_EQ(std::sscanf(sheet.at("metadata").asValueMap().at("size").asString().c_str(), "{%d,%d}",
                              &width, &height),
                  2);
        EXPECT_LE(width, 2048);
        EXPECT_LE(height, 2048);
        // The frames must fill more than 0.5 * 0.6, or 30 percent, of the sheet. Half the area is
        // what the next smaller texture would offer, and 0.6 allows for gaps in the packing. A
        // 2048 by 2048 sheet therefore needs over 1,258,291 pixels of frames.
        double used = 0;
        for (const auto& [name, frame] : sheet.at("frames").asValueMap()) {
            // Only the width and height count towards the area; x and y are read to get past them
            // in the text.
            int x, y, w, h;
            ASSERT_EQ(std::sscanf(frame.asValueMap().at("frame").asString().c_str(), "{{%d,%d},{%d,%d}}", &x,
                                  &y, &w, &h),
                      4)
                << name;
            used += double(w) * h;
        }
        // A texture half the size would not hold them.
        EXPECT_GT(used, width * height * 0.5 * 0.6);
    }
}

TEST_F(HardPack, StagesCurtainsPhotoPicturesSparklesAndShutterArePresent) {
    for (const char* stage :
         {"Background/Hard/bg1.png", "Background/Hard/bg2.png", "Background/Hard/bg3.png"}) {
        const engine::RgbaImage image = loadImage(stage);
        EXPECT_EQ(image.width, 1334) << stage;
        EXPECT_EQ(image.height, 750) << stage;
        bool opaque = true;
        // Starts at the fourth byte and moves by four, so it reads just the alpha of each RGBA
        // pixel, and stops at the first one below 255.
        for (std::size_t at = 3; at < image.pixels.size() && opaque; at += 4)
            opaque = image.pixels[at] == 255;
        EXPECT_TRUE(opaque) << stage;
    }
    for (const std::string variant : {"", "2"}) {
        // The variant comes last in the name, after the side where there is one: curtain_top2.png,
        // curtain_left2.png.
        EXPECT_EQ(loadImage("HardMode/Res/curtain_top" + variant + ".png").width, 1334);
        for (const std::string side : {"left", "right"}) {
            EXPECT_GT(loadImage("HardMode/Res/curtain_" + side + variant + ".png").height, 0);
            EXPECT_GT(loadImage("HardMode/Res/bg_choose_" + side + variant + ".png").height, 0);
        }
    }
    for (const char* picture :
         {"Home/camera_bt.png", "HardMode/Res/share_ss.png", "Home/big_white.png", "Language/close_bt.png"})
        EXPECT_GT(loadImage(picture).width, 0) << picture;
    for (const char* effect : {"Particle/HardTiny/parHardTiny2.plist", "Particle/HardTiny/parHardSmall.plist",
                               "Particle/AboutSparkle.plist"}) {
        const engine::ValueMap recipe = engine::FileUtils::getInstance()->getValueMapFromFile(effect);
        ASSERT_TRUE(recipe.count("textureFileName")) << effect;
        // Keeps the slash, so Particle/HardTiny/parHardTiny2.plist gives Particle/HardTiny/ and
        // the texture name can be joined straight on.
        const std::string folder = std::string(effect).substr(0, std::string(effect).rfind('/') + 1);
        const std::string texture = recipe.at("textureFileName").asString();
        // The texture may be named relative to the effect's own folder or from the resource root;
        // either is accepted.
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(folder + texture) ||
                    engine::FileUtils::getInstance()->isFileExist(texture))
            << effect;
    }
    // Worked out from the file's bytes without playing it. The limits keep the shutter a short
    // click: neither an empty clip nor one of a second or longer passes.
    const double shutter =
        packfiles::mp3Seconds(packfiles::readBytes(packfiles::kResources + "Music/cameraSound.mp3"));
    EXPECT_GT(shutter, 0.1);
    EXPECT_LT(shutter, 1.0);
}
