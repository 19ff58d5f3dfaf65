/*
 * Builds the files of the more-games panel from the build settings and from drawing code. The
 * games' list is written first, then the fixed pictures, each painted by its own function on a
 * canvas of its own size, and last the skeletons of the characters the games name. A failure in
 * one part does not stop the others; it only makes the final result false.
 */
#include "families/MoreGamesPanel.h"

#include <functional>
#include <set>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PlistWriter.h"
#include "PngWriter.h"
#include "SkeletonWriter.h"
#include "engine/base/Log.h"
#include "moregames/PromoCharacter.h"

namespace assetgen {
namespace {

constexpr const char* kListPath = "quendari/moreGame720.plist";
constexpr const char* kSpineFolder = "quendari/Spine/";
// The tile is the character's touch area (drawn see-through), so it covers a whole character.
constexpr int kTileWidth = 200;
constexpr int kTileHeight = 240;
constexpr int kArrowSize = 72;
constexpr int kCloseSize = 52;
constexpr int kFoldSize = 110;

void drawTile(Canvas& canvas) {
    canvas.roundedRect(6, 6, kTileWidth - 12, kTileHeight - 12, 40);
    canvas.sticker(Tone{Rgba::hex(0xfff7fb), Rgba::hex(0xffe1ef), palette::kRose.base}, 6);
}

// A round button with a fat white arrow pointing `direction` (1 right, −1 left).
std::function<void(Canvas&)> arrowDrawer(double direction) {
    // The direction is captured by value because the returned function is called after this one
    // has ended.
    return [direction](Canvas& canvas) {
        const double c = kArrowSize / 2.0;
        canvas.circle(c, c + 3, c - 4);
        canvas.fill(palette::kLavender.line.withAlpha(0.35));
        canvas.circle(c, c, c - 5);
        canvas.sticker(palette::kLavender, 5);
        canvas.shine(c - 10, c - 16, 14, 6, 0.5);
        // The sign mirrors the triangle about the centre, c = 36: for 1 the flat side is at x = 24
        // and the tip at 52, for -1 they are at 48 and 20.
        canvas.moveTo(c - direction * 12, c - 18);
        canvas.lineTo(c + direction * 16, c);
        canvas.lineTo(c - direction * 12, c + 18);
        canvas.closePath();
        canvas.sticker(Tone{palette::kWhite, palette::kWhite, palette::kLavender.line}, 3);
    };
}

// A rose badge with a white cross of two rounded bars.
void drawClose(Canvas& canvas) {
    const double c = kCloseSize / 2.0;
    canvas.circle(c, c, c - 4);
    canvas.sticker(palette::kRose, 4);
    for (const double turn : {0.25, -0.25}) {
        canvas.save();
        canvas.translate(c, c);
        // A quarter of pi is 45 degrees, so the two bars, turned opposite ways, cross at a right
        // angle.
        canvas.rotate(turn * 3.14159265358979323846);
        canvas.roundedRect(-c * 0.42, -3.5, c * 0.84, 7, 3.5);
        canvas.restore();
        canvas.fill(palette::kWhite);
    }
}

// The folded panel: a gift box of games that bounces to be opened again.
void drawFoldButton(Canvas& canvas) {
    const double c = kFoldSize / 2.0;
    canvas.roundedRect(14, 40, kFoldSize - 28, kFoldSize - 50, 12);
    canvas.sticker(palette::kSky, 5);
    canvas.roundedRect(10, 30, kFoldSize - 20, 22, 8);
    canvas.sticker(palette::kSky, 5);
    // The ribbon is painted after box and lid so that it crosses both. It starts at the lid's top,
    // 30, and is 110 - 40 = 70 high, ending at 100, which is also the box's lower edge (40 + 60).
    canvas.roundedRect(c - 9, 30, 18, kFoldSize - 40, 4);
    canvas.fill(palette::kRose.base);
    Clipart::bow(canvas, c, 26, 48, palette::kRose);
    Clipart::star(canvas, c, 78, 30, palette::kGold);
}

struct Picture {
    const char* path;
    int width;
    int height;
    std::function<void(Canvas&)> draw;
};

std::string listText(const std::vector<MoreGame>& games) {
    PlistWriter writer;
    PlistWriter::Dict root = writer.root();
    for (std::size_t i = 0; i < games.size(); ++i) {
        // The keys are the positions in the settings' list, "0", "1" and so on, so reordering the
        // games there renumbers the entries.
        PlistWriter::Dict entry = root.addDict(std::to_string(i));
        entry.addString("NAME", games[i].name);
        entry.addInteger("WEIGH", games[i].weight);
        // This is the character's name, the same one used to look up its skeleton below. The entry
        // is written even if no such character exists; that is reported only when the skeletons
        // are made.
        entry.addString("URL", games[i].character);
        entry.addString("LINK_ANDROID", games[i].storeId);
        entry.addString("LINK_IOS", games[i].otherStoreId);
    }
    return writer.toText();
}

bool writeCharacters(GenerationContext& context) {
    bool ok = true;
    std::set<std::string> written;
    for (const MoreGame& game : context.settings.moreGames) {
        const PromoCharacterLook* look = PromoCharacter::find(game.character);
        if (!look) {
            engine::log("assetgen: no character '%s' for the more-games entry %s", game.character.c_str(),
                        game.name.c_str());
            // An unknown character fails the run, but the other games still get their skeletons.
            ok = false;
            continue;
        }
        // Several games may share a character. The insert reports false for a name already in the
        // set, so its skeleton is drawn and written just once.
        if (!written.insert(look->name).second)
            continue;
        const std::map<std::string, engine::RgbaImage> regions = PromoCharacter::drawRegions(*look);
        // The skeleton is built from the very regions that are written beside it, so the two must
        // come from the same drawing.
        ok = SkeletonWriter::write(context.output, kSpineFolder + look->name, regions,
                                   PromoCharacter::buildSkeleton(regions)) &&
             ok;
    }
    return ok;
}

}  // namespace

bool MoreGamesPanel::generate(GenerationContext& context) {
    const Picture pictures[] = {
        {"quendari/ourgame.png", kTileWidth, kTileHeight, drawTile},
        {"quendari/ourgame_next.png", kArrowSize, kArrowSize, arrowDrawer(1)},
        {"quendari/ourgame_back.png", kArrowSize, kArrowSize, arrowDrawer(-1)},
        {"quendari/moregamex.png", kCloseSize, kCloseSize, drawClose},
        {"quendari/moregameIcon.png", kFoldSize, kFoldSize, drawFoldButton},
    };
    bool ok = context.output.write(kListPath, listText(context.settings.moreGames)) !=
              OutputFolder::Outcome::Failed;
    for (const Picture& picture : pictures) {
        Canvas canvas(picture.width, picture.height);
        picture.draw(canvas);
        ok = PngWriter::write(context.output, picture.path, canvas.toImage()) && ok;
    }
    // The call stands first so that the characters are written even when the list or a picture has
    // failed.
    return writeCharacters(context) && ok;
}

}  // namespace assetgen
