// The easy mode's part of the generated asset pack, read back from the build's Resources folder the way
// the game reads it: sheets through the property-list reader, pictures through the image loader.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetPack.h"
#include "easy/EasyThemes.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "families/EasyBoardPictures.h"
#include "tools/PackFiles.h"
#include "tools/TemporaryFolderTest.h"

namespace {

using packfiles::kResources;
using packfiles::loadImage;
using packfiles::mp3Seconds;
using packfiles::readBytes;

// The sheets are numbered from 0, so the names run from NoEnDoll0 to NoEnDoll2.
constexpr int kSheetCount = 3;

// The game's list of easy pieces: n(p) pieces for picture p, and no "BG15_3".
std::vector<std::string> gamePieceNames() {
    // The counts add up to 105. Picture 15 is numbered up to 5 but has a gap at 3, which leaves
    // 104 names; the other tests rely on that total.
    const int counts[] = {6, 6, 4, 7, 5, 10, 15, 7, 8, 5, 3, 8, 4, 5, 5, 7};
    std::vector<std::string> names;
    for (int p = 1; p <= 16; ++p) {
        for (int k = 1; k <= counts[p - 1]; ++k) {
            if (p != 15 || k != 3)
                names.push_back("BG" + std::to_string(p) + "_" + std::to_string(k));
        }
    }
    return names;
}

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

Rect parseRect(const std::string& text) {
    Rect rect;
    // sscanf returns how many numbers it read, so "{{2,4},{30,40}}" gives 4. A failure is recorded
    // without stopping, and the fields that were not read stay 0.
    EXPECT_EQ(std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &rect.x, &rect.y, &rect.width, &rect.height), 4)
        << text;
    return rect;
}

// Where a frame lies in its sheet, and where that trimmed part lies in the whole picture.
struct Frame {
    int sheet = 0;
    Rect rect;
    Rect kept;
    int sourceWidth = 0, sourceHeight = 0;
};

Frame frameOf(int sheet, const engine::ValueMap& entry) {
    Frame frame{sheet, parseRect(entry.at("frame").asString()),
                parseRect(entry.at("sourceColorRect").asString())};
    const std::string size = entry.at("sourceSize").asString();
    EXPECT_EQ(std::sscanf(size.c_str(), "{%d,%d}", &frame.sourceWidth, &frame.sourceHeight), 2) << size;
    // Both rectangles describe the same trimmed part, one in the sheet and one in the whole
    // picture, so their sizes must agree. crop() depends on this: it copies rows without scaling
    // or turning them.
    EXPECT_EQ(frame.kept.width, frame.rect.width);
    EXPECT_EQ(frame.kept.height, frame.rect.height);
    return frame;
}

// Every frame of the three piece sheets, by frame name.
std::multimap<std::string, Frame> pieceFrames() {
    // A multimap keeps a name that occurs in two sheets twice. A plain map would drop the second
    // one, and the test for duplicates could not see it.
    std::multimap<std::string, Frame> frames;
    for (int s = 0; s < kSheetCount; ++s) {
        const std::string plist = kResources + "Loading/plistEasy/NoEnDoll" + std::to_string(s) + ".plist";
        const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(plist);
        EXPECT_TRUE(root.count("frames")) << plist;
        // EXPECT_TRUE above only records the failure, so a sheet without frames has to be skipped
        // here before its entries are read.
        if (!root.count("frames"))
            continue;
        for (const auto& [name, frame] : root.at("frames").asValueMap())
            frames.insert({name, frameOf(s, frame.asValueMap())});
        // The sheet must name its own texture, since the tests load the picture with the same
        // number beside it.
        EXPECT_EQ(root.at("metadata").asValueMap().at("textureFileName").asString(),
                  "NoEnDoll" + std::to_string(s) + ".png");
    }
    return frames;
}

// The whole picture of a frame: its trimmed part put back among the clear borders it lost.
engine::RgbaImage crop(const engine::RgbaImage& sheet, const Frame& frame) {
    engine::RgbaImage out{frame.sourceWidth, frame.sourceHeight, {}};
    // resize fills with zeros, so whatever the copy below does not reach stays fully clear, as the
    // trimmed borders were.
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    const Rect& rect = frame.rect;
    for (int y = 0; y < rect.height; ++y) {
        // Four bytes a pixel, rows stored one after another. For a sheet 10 pixels wide and a
        // frame at x 2, y 3, the first row starts at byte (3 * 10 + 2) * 4 = 128. Both rectangles
        // must lie inside their pictures, as the copy has no range check.
        const auto from =
            sheet.pixels.begin() + (static_cast<std::ptrdiff_t>(rect.y + y) * sheet.width + rect.x) * 4;
        const auto to = out.pixels.begin() +
                        (static_cast<std::ptrdiff_t>(frame.kept.y + y) * out.width + frame.kept.x) * 4;
        std::copy(from, from + rect.width * 4, to);
    }
    return out;
}

TEST(EasyAssetPack, EveryNamedPictureLoads) {
    std::vector<std::string> pictures = {
        "EasyMode/choose_bg.png",
        "cham.png",
        "Home/Menu.png",
        "Home/next_bt.png",
        "Home/replay_bt.png",
        "Home/guide.png",
        "Home/ballDeal.png",
        "HardMode/Res/party1.png",
        "HardMode/Res/party2.png",
        "Particle/Normal/1.png",
        "Particle/Normal/3.png",
        "Particle/Normal/9.png",
        "Particle/Normal/heart.png",
    };
    for (int p = 1; p <= 16; ++p)
        pictures.push_back("Background/Easy/BG" + std::to_string(p) + ".png");
    for (int s = 0; s < kSheetCount; ++s)
        pictures.push_back("Loading/plistEasy/NoEnDoll" + std::to_string(s) + ".png");
    // Four kinds in two looks give eight names, from NormalMode/sao1.png to NormalMode/tim2.png.
    for (const char* kind : {"sao", "hoa", "buom", "tim"}) {
        for (const char* look : {"1", "2"})
            pictures.push_back(std::string("NormalMode/") + kind + look + ".png");
    }
    for (const std::string& picture : pictures) {
        const engine::RgbaImage image = loadImage(picture);
        EXPECT_GT(image.width, 0) << picture;
        EXPECT_GT(image.height, 0) << picture;
    }
}

TEST(EasyAssetPack, BackgroundsFillTheDesignScreen) {
    for (int p = 1; p <= 16; ++p) {
        const engine::RgbaImage image = loadImage("Background/Easy/BG" + std::to_string(p) + ".png");
        // Lower bounds only, so a larger background also passes.
        EXPECT_GE(image.width, 1334) << p;
        EXPECT_GE(image.height, 750) << p;
        // Opaque everywhere: the scene is the board's backdrop.
        EXPECT_EQ(image.pixels[3], 255) << p;
        // Half the byte count is the start of a pixel when the pixel count is even. At 1334 by 750
        // this reads the alpha of the first pixel in row 375, and the line above reads that of the
        // top left corner.
        EXPECT_EQ(image.pixels[image.pixels.size() / 2 + 3], 255) << p;
    }
}

TEST(EasyAssetPack, SheetsHoldEachOfTheHundredAndFourPiecesOnce) {
    const std::multimap<std::string, Frame> frames = pieceFrames();
    std::set<std::string> expected;
    for (const std::string& name : gamePieceNames())
        expected.insert(name + ".png");
    // Checks the test's own list first: a slip in the counts or a repeated name shows up here
    // rather than as a puzzling difference between the sets below.
    ASSERT_EQ(expected.size(), 104u);
    std::set<std::string> found;
    for (const auto& [name, frame] : frames) {
        // insert reports false in second when the name is already there, which is how a repeated
        // frame is caught.
        EXPECT_TRUE(found.insert(name).second) << name << " is in more than one sheet";
    }
    // Comparing the whole sets finds missing pieces and unexpected extra ones alike.
    EXPECT_EQ(found, expected);
    EXPECT_FALSE(found.count("BG15_3.png"));
}

TEST(EasyAssetPack, SilhouettesAreTheDarkShapesOfTheirPieces) {
    const std::multimap<std::string, Frame> frames = pieceFrames();
    std::vector<engine::RgbaImage> sheets;
    for (int s = 0; s < kSheetCount; ++s)
        sheets.push_back(loadImage("Loading/plistEasy/NoEnDoll" + std::to_string(s) + ".png"));
    for (const std::string& name : gamePieceNames()) {
        SCOPED_TRACE(name);
        const auto found = frames.find(name + ".png");
        ASSERT_NE(found, frames.end());
        // The clear borders are put back because the silhouette is compared with the piece pixel
        // by pixel, and that needs both in the same coordinates and size.
        const engine::RgbaImage piece = crop(sheets[found->second.sheet], found->second);
        const engine::RgbaImage shadow = loadImage("EasyMode/" + name + "_sd.png");
        ASSERT_EQ(shadow.width, piece.width);
        ASSERT_EQ(shadow.height, piece.height);
        const auto alphaAt = [](const engine::RgbaImage& image, int x, int y) {
            return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
        };
        // Solid where the piece is solid, so nothing of the scene shows through; feathered at the rim;
        // never further out than the feathering reaches.
        constexpr int kFeather = 4;
        // Pixel tallies for this piece, judged only after the scan. Each comparison below adds 0
        // or 1.
        int pieceSolid = 0, shadowSolidThere = 0, pieceRim = 0, shadowRim = 0, strayed = 0;
        for (int y = 0; y < piece.height; ++y) {
            for (int x = 0; x < piece.width; ++x) {
                const int pieceAlpha = alphaAt(piece, x, y), shadowAlpha = alphaAt(shadow, x, y);
                pieceSolid += pieceAlpha == 255;
                shadowSolidThere += pieceAlpha == 255 && shadowAlpha == 255;
                pieceRim += pieceAlpha > 0 && pieceAlpha < 255;
                shadowRim += shadowAlpha > 0 && shadowAlpha < 255;
                // Only pixels that are more than half opaque are judged for colour; the faint ones
                // at the rim are left out. Red, green and blue together must stay under 288, an
                // average below 96 each.
                if (shadowAlpha > 128) {
                    const std::size_t at = (static_cast<std::size_t>(y) * piece.width + x) * 4;
                    EXPECT_LT(shadow.pixels[at] + shadow.pixels[at + 1] + shadow.pixels[at + 2], 3 * 96);
                }
                // From here on only shadow pixels lying outside the piece matter.
                if (shadowAlpha == 0 || pieceAlpha > 0)
                    continue;
                bool pieceNear = false;
                // Searches the square of 9 by 9 pixels around the shadow pixel and stops at the
                // first trace of the piece. A piece pixel 4 across and 4 down still counts as
                // near; one 5 across does not. Positions beyond the picture are skipped before
                // alphaAt reads them.
                for (int dy = -kFeather; dy <= kFeather && !pieceNear; ++dy) {
                    for (int dx = -kFeather; dx <= kFeather && !pieceNear; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        pieceNear = nx >= 0 && ny >= 0 && nx < piece.width && ny < piece.height &&
                                    alphaAt(piece, nx, ny) > 0;
                    }
                }
                strayed += !pieceNear;
            }
        }
        // More than a fifth of the picture must be solid piece. This also keeps the next check
        // from passing on a nearly empty picture.
        EXPECT_GT(pieceSolid, piece.width * piece.height / 5);
        // Not all of it, because feathering may soften the shadow inside the piece's edge too: of
        // 1000 solid pixels, at least 701 must be solid in the shadow.
        EXPECT_GT(shadowSolidThere, pieceSolid * 7 / 10);
        // A shadow with more half-clear pixels than its piece has a softer rim than the piece's
        // own smoothed edge.
        EXPECT_GT(shadowRim, pieceRim);
        EXPECT_EQ(strayed, 0);
    }
}

TEST(EasyAssetPack, EveryPieceIsItsOwnObject) {
    std::set<std::string> objects;
    // Looks at the theme tables rather than the pictures: no two pieces may share an object name.
    // The second half of the test checks the drawn result.
    for (const assetgen::EasyThemes::Piece& piece : assetgen::EasyThemes::pieces())
        EXPECT_TRUE(objects.insert(piece.art->object).second) << piece.art->object << " twice";
    EXPECT_EQ(objects.size(), 104u);
    EXPECT_EQ(assetgen::EasyThemes::all().size(), 16u);

    const std::multimap<std::string, Frame> frames = pieceFrames();
    std::vector<engine::RgbaImage> sheets;
    for (int s = 0; s < kSheetCount; ++s)
        sheets.push_back(loadImage("Loading/plistEasy/NoEnDoll" + std::to_string(s) + ".png"));
    // Holds the full pixels of every piece, so two names showing exactly the same picture fail
    // even when their objects are named differently. A difference of a single byte is enough to
    // pass.
    std::set<std::vector<uint8_t>> pictures;
    for (const auto& [name, frame] : frames)
        EXPECT_TRUE(pictures.insert(crop(sheets[frame.sheet], frame).pixels).second) << name;
}

TEST(EasyAssetPack, FrameHoldsAPieceAtAThirdAndTheMarkerIsAboutAFifthOfAPiece) {
    const engine::RgbaImage frame = loadImage("EasyMode/choose_bg.png");
    // The opening inside the frame: the shorter side less the border at both ends.
    const int window = std::min(frame.width, frame.height) - 2 * assetgen::EasyBoardPictures::kFrameBorder;
    double sides = 0;
    const std::multimap<std::string, Frame> frames = pieceFrames();
    for (const auto& [name, piece] : frames) {
        // The longer side is what must fit. A piece 400 pixels long takes up 120 at this scale, so
        // the window has to be at least that wide.
        EXPECT_LE(0.3 * std::max(piece.sourceWidth, piece.sourceHeight), window) << name;
        sides += std::max(piece.sourceWidth, piece.sourceHeight);
    }
    const double averageSide = sides / static_cast<double>(frames.size());
    const engine::RgbaImage marker = loadImage("cham.png");
    EXPECT_EQ(marker.width, marker.height);
    // The two bounds enclose a fifth. With an average longer side of 300, the marker must be wider
    // than 50 and narrower than 75.
    EXPECT_GT(marker.width, averageSide / 6);
    EXPECT_LT(marker.width, averageSide / 4);
}

TEST(EasyAssetPack, BallPicturesAreInTheFirstLoadedSheet) {
    const engine::ValueMap root =
        engine::FileUtils::getInstance()->getValueMapFromFile(kResources + "Home/ballDeal.plist");
    ASSERT_TRUE(root.count("frames"));
    const engine::ValueMap& frames = root.at("frames").asValueMap();
    // The frame names are looked up with their .png ending, as the sheet stores them: one plain
    // star and eight numbered items.
    EXPECT_TRUE(frames.count("star.png"));
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(frames.count("star_item" + std::to_string(i) + ".png")) << i;
}

TEST(EasyAssetPack, EffectsAreShortAndDistinctAndTheMusicIsLonger) {
    // Keyed by the whole file content, so one sound saved under two names is caught.
    std::set<std::vector<uint8_t>> sounds;
    for (const char* effect : {"click", "magic1", "magic6", "fail", "clickBong", "princessClick"}) {
        const std::vector<uint8_t> bytes = readBytes(kResources + "Music/" + effect + ".mp3");
        const double seconds = mp3Seconds(bytes);
        EXPECT_GT(seconds, 0.05) << effect;
        // Together with the check on easy.mp3 at the end, this leaves a gap: effects stay below 3
        // seconds while the music lasts more than 5.
        EXPECT_LT(seconds, 3.0) << effect;
        EXPECT_TRUE(sounds.insert(bytes).second) << effect;
    }
    EXPECT_GT(mp3Seconds(readBytes(kResources + "Music/easy.mp3")), 5.0);
}

class PackGeneration : public TemporaryFolderTest {};

TEST_F(PackGeneration, SameSourceGivesTheSameBytesAndARerunWritesNothing) {
    // The first run fills the folder, so nothing can be unchanged yet. Its written count is the
    // yardstick for the rest of the test.
    const assetgen::PackReport first = assetgen::AssetPack::generate(folder_, PRINCESS_ASSETGEN_DATA_DIR);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.unchanged, 0);
    EXPECT_GT(first.written, 104);
    // The normal and hard modes' pictures come from the same run.
    for (const char* file :
         {"Background/Normal/BG_N1.png", "Background/Normal/BG_N18.png", "NormalMode/bg_choose.png",
          "NormalMode/shadow_bg.png", "HardMode/Vexlo/Doll_23.csb", "HardMode/Res/newDoll.pvr.ccz",
          "HardMode/Res/beforeChang/new6_2.png"})
        EXPECT_TRUE(std::filesystem::exists(folder_ / file)) << file;

    // A file an earlier generator made and this one no longer does.
    std::ofstream(folder_ / "Background/retired.png") << "old";
    // Same folder and same data as before, with one stray file added in between. Each file made by
    // the first run must now count as unchanged, and the stray one as the single removal.
    const assetgen::PackReport second = assetgen::AssetPack::generate(folder_, PRINCESS_ASSETGEN_DATA_DIR);
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.written, 0);
    EXPECT_EQ(second.unchanged, first.written);
    EXPECT_EQ(second.removed, 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Background/retired.png"));

    // The build's own pack came from another process: the bytes still match.
    int compared = 0;
    // Goes through the fresh folder and looks up each file in the build's pack under the same
    // relative path. The comparison runs in this direction only, so a file found just in the
    // build's pack is not noticed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), folder_);
        EXPECT_EQ(readBytes(entry.path()), readBytes(std::filesystem::path(kResources) / relative))
            << relative;
        ++compared;
    }
    // Proves the loop did not pass by finding nothing: as many files must have been compared as
    // the first run reported writing.
    EXPECT_EQ(compared, first.written);
}

}  // namespace
