// The normal mode's part of the generated asset pack, read back from the build's Resources folder and
// laid out by the real MainScene, the way a child sees it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/puzzle/PuzzleFixture.h"
#include "normal/NormalScenes.h"
#include "puzzle/MainScene.h"
#include "shell/AudioManager.h"
#include "shell/GameUtils.h"
#include "tools/PackFiles.h"

using engine::Rect;
using engine::Vec2;
using packfiles::kResources;
using packfiles::loadImage;

namespace {

// Used in two roles: the pixel width the pictures must have, and the screen width handed to
// setScreenSize. The comparisons between scene edges and kWidth rely on both being the same
// number.
constexpr int kWidth = 1334;
constexpr int kUsualHeight = 750;

// Path relative to the pack's root, as loadImage expects it. The name comes from MainScene, so the
// tests look for the file under the name the game gives that picture.
std::string picturePath(int picture) {
    return "Background/Normal/" + MainScene::pictureName(picture) + ".png";
}

// Pixels lie row by row, four bytes each with alpha last: in a 1334-wide image the point (2, 1)
// reads byte (1334 + 2) * 4 + 3 = 5347. There is no bounds check, so x and y must lie inside the
// image. The cast comes before the multiplication, so the index is computed as size_t and not as
// int.
int alphaAt(const engine::RgbaImage& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

// The rectangle a sprite of `size` shown at `scale` covers round `centre`, in its parent's space.
Rect around(const Vec2& centre, const engine::Size& size, float scale) {
    // A 100 x 50 sprite at scale 0.5 round (200, 100) gives origin (175, 87.5) and size 50 x 25.
    // This matches what is shown only for a sprite whose position is its middle and whose scale is
    // the same on both axes.
    return Rect(centre.x - size.width * scale / 2.f, centre.y - size.height * scale / 2.f, size.width * scale,
                size.height * scale);
}

// The unscaled size, since around() applies the scale. A silhouette that cannot be created yields
// a default Size and not a crash.
engine::Size silhouetteSize(const std::string& piece) {
    engine::Sprite* silhouette = engine::Sprite::create("EasyMode/" + piece + "_sd.png");
    return silhouette ? silhouette->getContentSize() : engine::Size();
}

engine::Size pieceSize(const std::string& piece) {
    return GameUtils::frameSprite(piece + ".png")->getContentSize();
}

// `rect` from the parent space of `from` into the picture's pixels (x right, rows down).
Rect onPicture(const Rect& rect, const engine::Node* from, const engine::Sprite* picture) {
    // The corners go through world space because the two nodes need not share a parent. Node space
    // counts y upwards and pixel rows count down, so the top row comes from the upper corner: in a
    // picture 900 high, y 200 to 300 becomes rows 600 to 700. Two corners suffice as long as
    // neither node is rotated.
    const Vec2 low = picture->convertToNodeSpace(from->getParent()->convertToWorldSpace(rect.origin));
    const Vec2 high = picture->convertToNodeSpace(
        from->getParent()->convertToWorldSpace(Vec2(rect.getMaxX(), rect.getMaxY())));
    const float height = picture->getContentSize().height;
    return Rect(low.x, height - high.y, high.x - low.x, high.y - low.y);
}

int coveredPixels(const engine::RgbaImage& layer, const Rect& area) {
    int count = 0;
    // The bounds are widened to whole pixels, so a pixel the area merely touches counts: x from
    // 10.4 to 12.2 visits columns 10, 11 and 12. Clamping to the layer keeps alphaAt in range, and
    // an area wholly outside it counts 0.
    for (int y = std::max(0, int(area.getMinY())); y < std::min(layer.height, int(area.getMaxY()) + 1); ++y) {
        for (int x = std::max(0, int(area.getMinX())); x < std::min(layer.width, int(area.getMaxX()) + 1);
             ++x)
            count += alphaAt(layer, x, y) > 0 ? 1 : 0;
    }
    return count;
}

// Fixture that starts the real scene on a picture of the test's choosing. The choice travels
// through AudioManager's static bag and index, which the scene reads, so both must be set before
// the scene is created.
class NormalBoard : public PuzzleFixture {
protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        // These are statics and outlive a test, so a bag left by an earlier one would otherwise
        // still be there.
        AudioManager::_ranNormalAnimal.clear();
        AudioManager::current_normal_index = 0;
    }

    // A level on `picture` at the current screen size.
    MainScene* levelOn(int picture) {
        std::vector<int> bag(MainScene::kPictureCount);
        for (int i = 0; i < MainScene::kPictureCount; ++i)
            bag[static_cast<std::size_t>(i)] = i;
        // Swapping keeps the bag a full permutation while moving the wanted picture to the front:
        // for picture 5, bag[0] becomes 5 and bag[5] becomes 0. For picture 0 the swap changes
        // nothing.
        std::swap(bag[0], bag[static_cast<std::size_t>(picture)]);
        AudioManager::_ranNormalAnimal = bag;
        // Reset on each call, because tests build many levels in a row and the wanted picture is
        // always at position 0.
        AudioManager::current_normal_index = 0;
        runScene(MainScene::createScene());
        MainScene* level = mainLayer<MainScene>();
        // EXPECT and not ASSERT, since googletest's fatal assertions need a function returning
        // void. The level may therefore come back null, and callers assert on it before use.
        EXPECT_NE(level, nullptr);
        EXPECT_EQ(level ? level->getPictureIndex() : -1, picture);
        return level;
    }
};

}  // namespace

TEST(NormalAssetPack, EighteenOpaqueScenesAcrossTheWidth) {
    // Fatal, because pictures and scenes are matched by index: scene p must exist for each picture
    // number p.
    ASSERT_EQ(assetgen::NormalScenes::all().size(), static_cast<std::size_t>(MainScene::kPictureCount));
    std::set<std::string> places;
    // insert() reports false in second when the place is already in the set, so the message names
    // the repeated one.
    for (const assetgen::NormalScene& scene : assetgen::NormalScenes::all())
        EXPECT_TRUE(places.insert(scene.place).second) << scene.place << " twice";
    for (int p = 0; p < MainScene::kPictureCount; ++p) {
        const engine::RgbaImage image = loadImage(picturePath(p));
        EXPECT_EQ(image.width, kWidth) << p;
        EXPECT_EQ(image.height, assetgen::NormalScenes::kPictureHeight) << p;
        // Pixels are counted first and judged once, so a faulty picture gives a single failure
        // with its count and not one for each pixel.
        int clear = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                clear += alphaAt(image, x, y) < 255 ? 1 : 0;
        }
        EXPECT_EQ(clear, 0) << p << ": the scene is the board's backdrop";
    }
}

TEST(NormalAssetPack, TheBarIsASolidShelfAcrossTheScreen) {
    const engine::RgbaImage bar = loadImage("NormalMode/bg_choose.png");
    ASSERT_EQ(bar.width, kWidth);
    // A picture that failed to load is empty, and the loop below would then find no clear pixels
    // and seem to pass.
    ASSERT_GT(bar.height, 0);
    // The division is whole-number: a shelf 200 pixels high is checked from row 25 down.
    int clear = 0;
    // Below its lace edge the shelf hides the picture's lower part.
    for (int y = bar.height / 8; y < bar.height; ++y) {
        for (int x = 0; x < bar.width; ++x)
            clear += alphaAt(bar, x, y) < 255 ? 1 : 0;
    }
    EXPECT_EQ(clear, 0);
}

TEST(NormalAssetPack, TheVeilIsADarkSoftCoverOfTheScreensShape) {
    const engine::RgbaImage veil = loadImage("NormalMode/shadow_bg.png");
    ASSERT_GT(veil.height, 0);
    // Width over height. The limits leave room for a 4:3 tablet (1.33) as well as the usual 1334 x
    // 750 screen (1.78).
    const double shape = static_cast<double>(veil.width) / veil.height;
    EXPECT_GT(shape, 1.3);
    EXPECT_LT(shape, 2.3);
    for (std::size_t at = 0; at < veil.pixels.size(); at += 4) {
        // The three channels must add up to less than 192, an average below 64 of 255, so a single
        // brighter channel is tolerated if the others make up for it. The number printed is the
        // pixel's index, counted row by row.
        ASSERT_LT(veil.pixels[at] + veil.pixels[at + 1] + veil.pixels[at + 2], 3 * 64) << at / 4;
        ASSERT_GT(veil.pixels[at + 3], 160) << at / 4;
    }
    // Shown at opacity 80, it dims the board most at the edges, least behind the buttons.
    EXPECT_LT(alphaAt(veil, veil.width / 2, veil.height / 2), alphaAt(veil, 0, 0));
}

TEST(NormalAssetPack, TheMusicIsALoopOfItsOwn) {
    const std::vector<uint8_t> normal = packfiles::readBytes(kResources + "Music/normal.mp3");
    // A missing or unreadable file fails here too: readBytes gives no bytes and mp3Seconds returns
    // 0 for anything that does not begin with a frame header.
    EXPECT_GT(packfiles::mp3Seconds(normal), 5.0);
    EXPECT_NE(normal, packfiles::readBytes(kResources + "Music/easy.mp3"));
}

TEST_F(NormalBoard, ThePictureFillsTheScreenAboveTheBarOnEveryShape) {
    // From the widest phones to a 4:3 tablet; picture 5 stretches further on tall screens.
    for (const float height : {560.f, 601.f, 616.f, 667.f, 750.f, 834.f, 889.f, 1001.f}) {
        // The size has to be set before levelOn, which builds the scene for the screen as it is
        // then.
        setScreenSize(float(kWidth), height);
        for (const int picture : {0, 5}) {
            MainScene* level = levelOn(picture);
            ASSERT_NE(level, nullptr);
            // getBoundingBox is in the parent's space, so the origin is converted to the world.
            // The size is carried over unchanged, which is right only while the parents are not
            // scaled.
            const auto world = [](const engine::Node* node) {
                const Rect box = node->getBoundingBox();
                const Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
                return Rect(low.x, low.y, box.size.width, box.size.height);
            };
            const Rect scene = world(level->getBackground());
            const Rect bar = world(level->getBar());
            EXPECT_LE(scene.getMinX(), 0.f) << height;
            EXPECT_GE(scene.getMaxX(), float(kWidth)) << height;
            // Together with the next two checks this leaves no gap from top to bottom: the scene
            // reaches the screen's top, its lower edge lies at or below the bar's upper edge, and
            // the bar reaches the screen's bottom.
            EXPECT_GE(scene.getMaxY(), height) << height << " picture " << picture;
            EXPECT_LE(scene.getMinY(), bar.getMaxY()) << height << " picture " << picture;
            EXPECT_LE(bar.getMinY(), 0.f) << height;
        }
    }
}

TEST_F(NormalBoard, WaitingPiecesClearEverySilhouetteOnTheUsualScreen) {
    setScreenSize(float(kWidth), float(kUsualHeight));
    for (int picture = 0; picture < MainScene::kPictureCount; ++picture) {
        MainScene* level = levelOn(picture);
        ASSERT_NE(level, nullptr);
        for (const engine::Sprite* piece : level->getPieces()) {
            for (const engine::Sprite* silhouette : level->getSilhouettes()) {
                // The pieces as dealt are tested both with the scene's own intersection function
                // and with plain bounding boxes, so the result does not hang on how the former
                // treats the boxes.
                EXPECT_FALSE(MainScene::nodeIntersectsNode(piece, silhouette))
                    << MainScene::pictureName(picture);
                EXPECT_FALSE(piece->getBoundingBox().intersectsRect(silhouette->getBoundingBox()))
                    << MainScene::pictureName(picture);
            }
        }
        // Every triple of the picture, each piece waiting under each of the three places.
        for (int choice = 0; choice < 3; ++choice) {
            // The level's places, markers and scales are reused for all triples; only the picture
            // sizes change. That covers pieces this level did not deal without building a scene
            // for each choice.
            const std::vector<std::string>& triple = MainScene::pieceTriple(picture, choice);
            for (std::size_t j = 0; j < triple.size(); ++j) {
                // Place j belongs to the triple's j-th name, so the level needs at least as many
                // silhouettes as the triple has names.
                const engine::Sprite* place = level->getSilhouettes()[j];
                const Rect silhouette =
                    around(place->getPosition(), silhouetteSize(triple[j]), place->getScaleX());
                for (const std::string& name : triple) {
                    for (const engine::Sprite* home : level->getHomeMarkers()) {
                        // A piece waits at its marker's x but at the level's common waiting
                        // height, so the marker's own y is not used. The scale of the first piece
                        // stands for all of them.
                        const Vec2 waiting(home->getPositionX(), level->getWaitingHeight());
                        const Rect piece =
                            around(waiting, pieceSize(name), level->getPieces()[0]->getScaleX());
                        EXPECT_FALSE(piece.intersectsRect(silhouette))
                            << MainScene::pictureName(picture) << ": " << name << " under " << triple[j];
                    }
                }
            }
        }
    }
}

TEST_F(NormalBoard, TheSilhouettesStandWhereNothingIsDrawn) {
    setScreenSize(float(kWidth), float(kUsualHeight));
    for (int picture = 0; picture < MainScene::kPictureCount; ++picture) {
        MainScene* level = levelOn(picture);
        ASSERT_NE(level, nullptr);
        // Drawn afresh without the backdrop, so a pixel with any alpha belongs to a prop; the
        // finished picture is opaque and could not show this. The first check wants more than a
        // twenty-fifth covered: over 20,000 pixels for a layer of 1000 x 500.
        const engine::RgbaImage props =
            assetgen::NormalScenes::draw(assetgen::NormalScenes::all()[static_cast<std::size_t>(picture)],
                                         assetgen::NormalScenes::Layers::PropsOnly);
        // Open places, but a scene round them: things stand between and above them.
        EXPECT_GT(coveredPixels(props, Rect(0, 0, float(props.width), float(props.height))),
                  props.width * props.height / 25)
            << MainScene::pictureName(picture);
        for (int choice = 0; choice < 3; ++choice) {
            const std::vector<std::string>& triple = MainScene::pieceTriple(picture, choice);
            for (std::size_t j = 0; j < triple.size(); ++j) {
                const engine::Sprite* place = level->getSilhouettes()[j];
                // around() answers in the space of the place's parent, which is why the place
                // itself is passed on as the node to convert from. The result is used as pixels of
                // the props layer, so the background's content size must match that layer's size.
                const Rect hole =
                    onPicture(around(place->getPosition(), silhouetteSize(triple[j]), place->getScaleX()),
                              place, level->getBackground());
                // The whole bounding box must be empty, not just the silhouette's outline, and
                // even a faint pixel counts.
                EXPECT_EQ(coveredPixels(props, hole), 0)
                    << MainScene::pictureName(picture) << ": something is drawn where " << triple[j]
                    << " goes (x " << hole.getMinX() << " to " << hole.getMaxX() << ", rows "
                    << hole.getMinY() << " to " << hole.getMaxY() << ")";
            }
        }
    }
}
// The separate things of a picture's props layer (suns, clouds, fish, bunting...) as bounding boxes in
// pixel rows and columns; what touches the picture's edge or spans half its width is trim (curtains,
// valances, frames), and what is smaller than a sparkle is left out.
std::vector<Rect> standaloneThings(const engine::RgbaImage& props) {
    constexpr int kSparkle = 36;
    // One mark per pixel. It is char and not bool because the fill below takes a char& to an
    // element, which vector<bool> cannot give.
    std::vector<char> seen(static_cast<std::size_t>(props.width) * props.height, 0);
    std::vector<Rect> things;
    // An explicit stack in place of recursion, as a large thing could otherwise nest calls as deep
    // as it has pixels.
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < props.height; ++y0) {
        for (int x0 = 0; x0 < props.width; ++x0) {
            if (seen[static_cast<std::size_t>(y0) * props.width + x0] || alphaAt(props, x0, y0) == 0)
                continue;
            int left = x0, right = x0, top = y0, bottom = y0;
            stack.assign(1, {x0, y0});
            // Pixels are marked when pushed, not when popped, so each enters the stack at most
            // once.
            seen[static_cast<std::size_t>(y0) * props.width + x0] = 1;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
                // Only the four direct neighbours join, so shapes that meet just at a corner are
                // separate things.
                for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                    if (nx < 0 || ny < 0 || nx >= props.width || ny >= props.height)
                        continue;
                    char& mark = seen[static_cast<std::size_t>(ny) * props.width + nx];
                    if (!mark && alphaAt(props, nx, ny) > 0) {
                        mark = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
            // With a width of 1334 a thing is trim once right - left passes 667, that is from 669
            // columns. A thing that touches trim is part of the same fill and is left out with it.
            const bool trim = left == 0 || top == 0 || right == props.width - 1 ||
                              bottom == props.height - 1 || right - left > props.width / 2;
            const bool sparkle = right - left < kSparkle && bottom - top < kSparkle;
            if (!trim && !sparkle)
                things.push_back(
                    Rect(float(left), float(top), float(right - left + 1), float(bottom - top + 1)));
        }
    }
    return things;
}

TEST_F(NormalBoard, NothingInTheSceneIsCutByTheTopEdgeOnAnyShape) {
    // Worked out once per picture, since the things depend on the drawing and not on the screen's
    // height.
    std::vector<std::vector<Rect>> things;
    for (const assetgen::NormalScene& scene : assetgen::NormalScenes::all())
        things.push_back(
            standaloneThings(assetgen::NormalScenes::draw(scene, assetgen::NormalScenes::Layers::PropsOnly)));
    for (const float height : {601.f, 750.f, 834.f, 1001.f}) {
        setScreenSize(float(kWidth), height);
        for (int picture = 0; picture < MainScene::kPictureCount; ++picture) {
            MainScene* level = levelOn(picture);
            ASSERT_NE(level, nullptr);
            const engine::Sprite* background = level->getBackground();
            // The picture's rows that lie above the screen's top edge.
            const Vec2 screenTop = background->convertToNodeSpace(Vec2(0.f, height));
            // Node space has y upwards from the picture's bottom: if the picture is 900 high and
            // the screen's top meets it at y 860, the first 40 rows are hidden. A thing starting
            // at row 40 passes and one at row 39 fails.
            const float hiddenRows = background->getContentSize().height - screenTop.y;
            for (const Rect& thing : things[static_cast<std::size_t>(picture)]) {
                EXPECT_GE(thing.getMinY(), hiddenRows)
                    << MainScene::pictureName(picture) << " at 1334 x " << height << ": the thing at x "
                    << thing.getMinX() << " to " << thing.getMaxX() << ", rows " << thing.getMinY() << " to "
                    << thing.getMaxY();
            }
        }
    }
}
