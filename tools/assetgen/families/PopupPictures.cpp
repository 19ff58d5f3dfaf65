/*
 * Builds the pictures, the point layout and the particle file for two popups. For each flag that
 * FlagPainter lists, generate writes a plain row, a picked row and a title ribbon whose word comes
 * from the translation table; the shared panel, the info title, the share button, the layout and
 * the sparkle follow once each. The table is read first, and if that fails nothing is written.
 * After that a failure only turns the result false and the work goes on. A flag's code ties
 * everything together: it names the files and picks the text file through kTextFileOfCode.
 */
#include "families/PopupPictures.h"

#include <array>
#include <map>

#include "Clipart.h"
#include "IconPainter.h"
#include "Palette.h"
#include "PngWriter.h"
#include "TextPainter.h"
#include "TranslationTable.h"
#include "effects/ParticlePlist.h"
#include "effects/ParticleRecipe.h"
#include "engine/base/Log.h"
#include "engine/formats/CsbFile.h"
#include "popups/FlagPainter.h"

namespace assetgen {
namespace {

namespace pal = palette;

// The flag inside its row, and the room left round it for the frame and the shadow.
constexpr double kFlagHeight = 76;
// Both title ribbons use this size. The ribbon's tails and band are placed partly by fixed pixel
// offsets, so a new size needs those looked at as well.
constexpr int kRibbonWidth = 440;
constexpr int kRibbonHeight = 120;
constexpr int kShareSize = 64;

// The language file whose "LANGUAGE" text titles each flag's chooser.
const std::map<std::string, std::string> kTextFileOfCode = {
    {"en", "en"}, {"fr", "fr"}, {"de", "ge"}, {"it", "it"}, {"pt", "pt"},
    {"es", "sp"}, {"nl", "nl"}, {"ru", "ru"}, {"tr", "tk"}, {"jp", "jp"},
    {"ko", "kr"}, {"cn", "cn"}, {"vi", "vi"}, {"id", "id"}, {"th", "th"},
};

// The round the sparkle runs, as offsets from the panel's centre: out to the top-left corner, clockwise
// along the edges and back to where it began.
constexpr std::array<engine::Vec2, 9> kRoundPoints = {{
    {0.f, 0.f},
    {-460.f, 250.f},
    {0.f, 268.f},
    {460.f, 250.f},
    {478.f, 0.f},
    {460.f, -250.f},
    {0.f, -268.f},
    {-460.f, -250.f},
    {-478.f, 0.f},
}};
// Must stay clear of the points' own tags, which run from 0 to 8 and grow with kRoundPoints.
constexpr int kDroppedMarkerTag = 30;

// The flag's height is fixed and its width follows from the aspect, which is height over width. An
// aspect of 2/3 gives 76 / (2/3) = 114, so the flag starts at x = 53 and y = 12 in the 220 by 100
// row. A picked row keeps the same geometry, so it covers the plain one exactly when drawn over
// it.
engine::RgbaImage flagRowPicture(const FlagPainter::Flag& flag, bool picked) {
    Canvas canvas(PopupPictures::kRowWidth, PopupPictures::kRowHeight);
    const double h = kFlagHeight, w = h / flag.aspect;
    const double x = (PopupPictures::kRowWidth - w) / 2, y = (PopupPictures::kRowHeight - h) / 2;
    // The glow goes down before the shadow and the frame, so it shows only around them.
    if (picked)
        canvas.glow(PopupPictures::kRowWidth / 2.0, PopupPictures::kRowHeight / 2.0, w * 0.62,
                    pal::kLemon.base.withAlpha(0.9));
    canvas.roundedRect(x - 4, y - 1, w + 8, h + 8, 8);
    canvas.fill(pal::kInk.withAlpha(0.25));
    // The frame is a filled plate 4 larger than the flag on each side; the flag then covers its
    // middle. The shadow before it is the same plate 3 lower.
    canvas.roundedRect(x - 4, y - 4, w + 8, h + 8, 8);
    canvas.fill(picked ? pal::kGold.base : pal::kWhite);
    canvas.save();
    canvas.roundedRect(x, y, w, h, 5);
    // Clips the flag to its rounded corners. A cairo clip can only shrink, so the restore after
    // the painting is what lets the tick and the gold line reach outside the flag again; it also
    // undoes the translate.
    cairo_clip(canvas.cairo());
    canvas.translate(x, y);
    flag.paint(canvas, w, h);
    canvas.restore();
    if (picked) {
        canvas.roundedRect(x - 4, y - 4, w + 8, h + 8, 8);
        canvas.stroke(pal::kGold.line, 3);
        // The tick's disc hangs on the flag's top right corner. In the 114 wide example it is
        // centred at x = 169 and ends near 184, within the row's 220.
        const double cx = x + w + 2, cy = y + 6;
        canvas.circle(cx, cy, 15);
        canvas.sticker(pal::kMint, 2.5);
        canvas.moveTo(cx - 7, cy);
        canvas.lineTo(cx - 2, cy + 6);
        canvas.lineTo(cx + 8, cy - 6);
        canvas.stroke(pal::kWhite, 4);
    }
    return canvas.toImage();
}

// A pink ribbon with folded tails, for the popups' titles.
void ribbon(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? 4 : w - 4, inner = side < 0 ? 70 : w - 70;
        canvas.moveTo(inner, h * 0.3);
        canvas.lineTo(edge, h * 0.3);
        // The notch of the swallowtail: side * -22 always points inwards. On a 440 wide ribbon it
        // falls at x = 26 on the left and 414 on the right, against tips at 4 and 436.
        canvas.lineTo(edge + side * -22, h * 0.58);
        canvas.lineTo(edge, h * 0.86);
        canvas.lineTo(inner, h * 0.86);
        canvas.closePath();
        canvas.sticker(pal::kRose, 4);
    }
    // Drawn after the tails so that it hides their inner ends: the band runs from x = 40 to 400,
    // while the tails end at 70 and 370.
    canvas.roundedRect(40, 8, w - 80, h * 0.7, 26);
    canvas.sticker(pal::kPink, 5);
    canvas.shine(w * 0.35, 22, w * 0.2, 7, 0.6);
}

engine::RgbaImage languageLogo(const std::string& word) {
    Canvas canvas(kRibbonWidth, kRibbonHeight);
    ribbon(canvas);
    const TextPainter painter;
    // The 150 taken off leaves 290 for the word, well inside the band's 360.
    const double size = painter.fitSize(word, 50, kRibbonWidth - 150);
    painter.drawCandy(canvas, word, kRibbonWidth / 2.0, kRibbonHeight * 0.36, size, pal::kCream,
                      pal::kRose.line, 9);
    return canvas.toImage();
}

engine::RgbaImage infoTitle() {
    Canvas canvas(kRibbonWidth, kRibbonHeight);
    ribbon(canvas);
    const double cx = kRibbonWidth / 2.0, cy = kRibbonHeight * 0.36;
    canvas.circle(cx, cy, 30);
    canvas.sticker(pal::kSky, 4);
    // The dot and the bar below it form a letter i from plain shapes, so this title needs no font
    // and no translation.
    canvas.circle(cx, cy - 14, 5);
    canvas.fill(pal::kWhite);
    canvas.roundedRect(cx - 5, cy - 4, 10, 24, 4);
    canvas.fill(pal::kWhite);
    Clipart::heart(canvas, cx - 80, cy, 30, pal::kRose);
    Clipart::heart(canvas, cx + 80, cy, 30, pal::kRose);
    canvas.twinkleSticker(cx - 130, cy - 4, 22, pal::kWhite);
    canvas.twinkleSticker(cx + 130, cy - 4, 22, pal::kWhite);
    return canvas.toImage();
}

engine::RgbaImage panel() {
    const double w = PopupPictures::kPanelWidth, h = PopupPictures::kPanelHeight;
    Canvas canvas(PopupPictures::kPanelWidth, PopupPictures::kPanelHeight);
    // The shadow is the panel's own shape 8 lower. It ends at row 576 and so still fits the 580
    // high canvas.
    canvas.roundedRect(8, 16, w - 16, h - 20, 48);
    canvas.fill(pal::kInk.withAlpha(0.25));
    canvas.roundedRect(8, 8, w - 16, h - 20, 48);
    canvas.sticker({Rgba::hex(0xfff6fb), Rgba::hex(0xffe1ef), pal::kRose.line}, 8);
    // A stitched seam inside the rim, like a sewn cushion.
    cairo_set_dash(canvas.cairo(), std::array<double, 2>{14, 10}.data(), 2, 0);
    // Keeps the seam 22 inside the panel's edge on all four sides: it ends at row 546 where the
    // panel ends at 568.
    canvas.roundedRect(30, 30, w - 60, h - 64, 32);
    canvas.stroke(pal::kPink.base, 4);
    // Back to solid lines, since the dash would otherwise stay on the context for later strokes.
    cairo_set_dash(canvas.cairo(), nullptr, 0, 0);
    canvas.shine(w * 0.3, 36, w * 0.22, 12, 0.6);
    for (const auto& [x, y] : {std::pair{60.0, 60.0}, {w - 60, 60.0}, {60.0, h - 84}, {w - 60, h - 84}}) {
        Clipart::heart(canvas, x, y, 30, pal::kRose);
    }
    return canvas.toImage();
}

engine::RgbaImage shareButton() {
    Canvas canvas(kShareSize, kShareSize);
    IconPainter::button(canvas, pal::kMint, IconPainter::Glyph::Share);
    return canvas.toImage();
}

// Gold and pink sparks trailing the point that runs round the panel; the game sets their life.
ParticleRecipe runAroundSparkle() {
    // An angle of 90 give or take 180 covers the whole circle, so the sparks drift off in every
    // direction. They shrink from about 26 to 6 while their alpha falls to 0, which lets them fade
    // instead of vanishing at once.
    return {.texture = "starly.png",
            .duration = -1.0,
            .maxParticles = 120,
            .life = 1.8,
            .lifeVar = 0.3,
            .angle = 90.0,
            .angleVar = 180.0,
            .speed = 20.0,
            .speedVar = 10.0,
            .positionVar = {6.0, 6.0},
            .startSize = 26.0,
            .startSizeVar = 8.0,
            .endSize = 6.0,
            .endSizeVar = 3.0,
            .startSpinVar = 180.0,
            .endSpinVar = 180.0,
            .startColour = {1.0, 0.85, 0.4, 1.0},
            .startColourVar = {0.0, 0.15, 0.4, 0.0},
            .endColour = {1.0, 0.6, 0.85, 0.0},
            .additive = true};
}

bool writeLayout(OutputFolder& output) {
    std::string error;
    const std::string bytes = engine::CsbFile::encode(PopupPictures::roundLayout(), &error);
    // An empty result is how a failed encode is recognised; the reason is in error.
    if (bytes.empty()) {
        engine::log("assetgen: Language/parAround.csb cannot be written: %s", error.c_str());
        return false;
    }
    return output.write("Language/parAround.csb", bytes) != OutputFolder::Outcome::Failed;
}

// Finds the text file for a flag's code and returns its "LANGUAGE" entry, or an empty string when
// the file or the key is missing, which generate reports. A code absent from kTextFileOfCode makes
// at() throw instead, so a new flag needs an entry there too.
std::string languageWord(const TranslationTable& table, const std::string& code) {
    const std::string& stem = kTextFileOfCode.at(code);
    for (const TranslationTable::File& file : table.files()) {
        if (file.stem != stem)
            continue;
        for (const auto& [key, text] : file.texts) {
            if (key == "LANGUAGE")
                return text;
        }
    }
    return "";
}

}  // namespace

engine::RgbaImage PopupPictures::flagRow(std::size_t index, bool picked) {
    // The index counts in FlagPainter's order, and at() throws when it is past the end.
    return flagRowPicture(FlagPainter::flags().at(index), picked);
}

engine::CsbNodeData PopupPictures::roundLayout() {
    engine::CsbNodeData root;
    root.name = "parAround";
    for (std::size_t i = 0; i < kRoundPoints.size(); ++i) {
        engine::CsbNodeData point;
        point.name = "point" + std::to_string(i);
        // The tag is the point's place in kRoundPoints, so reordering that array changes the path
        // of the round.
        point.tag = static_cast<int>(i);
        point.position = kRoundPoints[i];
        root.children.push_back(point);
    }
    engine::CsbNodeData marker;
    marker.name = "preview";
    marker.tag = kDroppedMarkerTag;
    root.children.push_back(marker);
    return root;
}

bool PopupPictures::generate(GenerationContext& context) {
    const auto table =
        TranslationTable::read((context.dataFolder / "translations.json").string(), context.settings);
    // Without the table no ribbon could get its word, so this is the one failure that stops the
    // work.
    if (!table)
        return false;
    OutputFolder& output = context.output;
    bool ok = true;
    for (std::size_t i = 0; i < FlagPainter::flags().size(); ++i) {
        const std::string& code = FlagPainter::flags()[i].code;
        ok &= PngWriter::write(output, "Language/Country/" + code + ".png", flagRow(i, false));
        ok &= PngWriter::write(output, "Language/Country/" + code + "_click.png", flagRow(i, true));
        const std::string word = languageWord(*table, code);
        if (word.empty()) {
            engine::log("assetgen: no word for 'language' in the %s texts", code.c_str());
            // The loop carries on, so a single run names every language whose word is missing.
            ok = false;
        }
        ok &= PngWriter::write(output, "Language/LogoCountry/" + code + ".png", languageLogo(word));
    }
    ok &= PngWriter::write(output, "Language/popup_bg.png", panel());
    ok &= PngWriter::write(output, "Language/info_title.png", infoTitle());
    ok &= PngWriter::write(output, "Home/shareInfo.png", shareButton());
    ok &= writeLayout(output);
    // Any outcome other than Failed counts as success.
    ok &= output.write("Particle/runAround.plist", ParticlePlist::toText(runAroundSparkle())) !=
          OutputFolder::Outcome::Failed;
    return ok;
}

}  // namespace assetgen
