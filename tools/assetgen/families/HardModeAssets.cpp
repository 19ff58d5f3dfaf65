/*
 * Draws hard mode's art and writes it to the output folder. For each doll, a single DollArtwork
 * feeds the layout, the loose pictures and the sheet frames, so all of them come from the same
 * drawing. The frames collect in two packers that live across the whole doll loop and are written
 * only after it. Stages, photo pictures and sparkles follow and share nothing with the dolls but
 * the context. A failure clears a running flag instead of ending the run, so the remaining assets
 * are still written and the caller gets false.
 */
#include "families/HardModeAssets.h"

#include "Mp3Encoder.h"
#include "PngWriter.h"
#include "SpriteSheetPacker.h"
#include "effects/ParticlePlist.h"
#include "engine/base/Log.h"
#include "engine/formats/CsbFile.h"
#include "hard/DollArtwork.h"
#include "hard/HardDollLayout.h"
#include "hard/HardDolls.h"
#include "hard/HardSparkles.h"
#include "hard/PhotoPictures.h"
#include "hard/ShutterSound.h"
#include "hard/StagePainter.h"

namespace assetgen {
namespace {

constexpr const char* kSheet = "HardMode/Res/HARDMODE.plist";
constexpr const char* kNewDollSheet = "HardMode/Res/newDoll.plist";
// The dolls fill the first sheet in list order up to this many pixels of frames, so it packs into
// 2048 × 1024; the rest go to the second. Both are loaded together, so only their sizes matter.
constexpr double kFirstSheetPixels = 1.75e6;

// Counts the area of the pictures alone, without any room lost in packing. That is why
// kFirstSheetPixels stays below the sheet's own area: 2048 × 1024 is about 2.10 million pixels,
// and 1.75 million fills some 83% of it.
double framePixels(const DollArtwork& art) {
    double pixels = 0;
    for (const Cutout& piece : art.placed)
        pixels += double(piece.image.width) * piece.image.height;
    return pixels;
}

bool writeLayout(GenerationContext& context, const HardDoll& doll, const engine::CsbNodeData& layout) {
    std::string error;
    // An empty result is the sign of failure, and the reason is then in error. Returning before
    // the write keeps an empty layout out of the output.
    const std::string bytes = engine::CsbFile::encode(layout, &error);
    if (bytes.empty()) {
        engine::log("assetgen: %s cannot be written: %s", HardDollLayout::layoutFile(doll).c_str(),
                    error.c_str());
        return false;
    }
    return context.output.write(HardDollLayout::layoutFile(doll), bytes) != OutputFolder::Outcome::Failed;
}

// Walks doll.pieces, art.placed and art.waiting by one index, so both picture lists need an entry
// for each piece, in the doll's order.
bool writeSwaps(GenerationContext& context, const HardDoll& doll, const DollArtwork& art) {
    bool ok = true;
    for (std::size_t i = 0; i < doll.pieces.size(); ++i) {
        const PieceSwap& swap = doll.pieces[i].swap;
        // A null placedFile marks a piece without swap pictures. A piece that sets it must set
        // awayFile too, as both are written below.
        if (!swap.placedFile)
            continue;
        ok &= PngWriter::write(context.output, swap.placedFile, art.placed[i].image);
        ok &= PngWriter::write(context.output, swap.awayFile, art.waiting[i]);
    }
    return ok;
}

bool writeStages(GenerationContext& context) {
    using Stage = StagePainter::Stage;
    const struct {
        const char* path;
        Stage stage;
    } stages[] = {{"Background/Hard/bg1.png", Stage::DressingRoom},
                  {"Background/Hard/bg2.png", Stage::GardenStage},
                  {"Background/Hard/bg3.png", Stage::Theatre}};
    bool ok = true;
    for (const auto& stage : stages)
        ok &= PngWriter::write(context.output, stage.path, StagePainter::background(stage.stage));
    // Each pass writes five pictures: the top curtain, then a curtain and a panel for either side.
    // The plain set has no suffix and the theatre set ends in 2, as in "curtain_left.png" and
    // "curtain_left2.png".
    for (const bool theatre : {false, true}) {
        const std::string variant = theatre ? "2" : "";
        ok &= PngWriter::write(context.output, "HardMode/Res/curtain_top" + variant + ".png",
                               StagePainter::topCurtain(theatre));
        for (const bool left : {true, false}) {
            const std::string side = left ? "left" : "right";
            ok &= PngWriter::write(context.output, "HardMode/Res/curtain_" + side + variant + ".png",
                                   StagePainter::sideCurtain(left, theatre));
            ok &= PngWriter::write(context.output, "HardMode/Res/bg_choose_" + side + variant + ".png",
                                   StagePainter::sidePanel(left, theatre));
        }
    }
    return ok;
}

bool writePhotoPictures(GenerationContext& context) {
    bool ok = PngWriter::write(context.output, "Home/camera_bt.png", PhotoPictures::cameraButton());
    ok &= PngWriter::write(context.output, "HardMode/Res/share_ss.png", PhotoPictures::shareButton());
    ok &= PngWriter::write(context.output, "Language/close_bt.png", PhotoPictures::closeButton());
    ok &= PngWriter::write(context.output, "Home/big_white.png", PhotoPictures::whiteFrame());
    const std::vector<uint8_t> shutter = Mp3Encoder::encode(ShutterSound::render());
    // The && skips the write when the encoder returned nothing, so a failed encoding counts as a
    // failure and leaves no empty sound file.
    ok &= !shutter.empty() &&
          context.output.write("Music/cameraSound.mp3", shutter) != OutputFolder::Outcome::Failed;
    return ok;
}

bool writeSparkles(GenerationContext& context) {
    const std::string folder = "Particle/HardTiny/";
    bool ok = PngWriter::write(context.output, folder + HardSparkles::kTexture, HardSparkles::texture());
    ok &= context.output.write(folder + "parHardTiny2.plist",
                               ParticlePlist::toText(HardSparkles::placedBurst())) !=
          OutputFolder::Outcome::Failed;
    ok &= context.output.write(folder + "parHardSmall.plist",
                               ParticlePlist::toText(HardSparkles::jewelTwinkle())) !=
          OutputFolder::Outcome::Failed;
    return ok;
}

}  // namespace

// Shares the dolls out between the two sheets while writing their loose files. A doll's pieces go
// into one sheet together, never split.
bool HardModeAssets::generateDolls(GenerationContext& context) {
    SpriteSheetPacker sheet, newDollSheet;
    bool ok = true;
    double firstSheetPixels = 0;
    for (const HardDoll& doll : HardDolls::all()) {
        const DollArtwork art = DollArtwork::draw(doll);
        const std::optional<engine::CsbNodeData> layout = HardDollLayout::build(doll, art);
        // The layout is optional: the && keeps an empty one from being dereferenced and turns it
        // into a failure. The doll's pictures are still written.
        ok &= layout && writeLayout(context, doll, *layout);
        ok &= PngWriter::write(context.output, HardDollLayout::bodyFile(doll), art.body.image);
        ok &= writeSwaps(context, doll, art);
        const double pixels = framePixels(art);
        // A doll that would pass the limit goes to the second sheet and leaves the total as it
        // was, so a later, smaller one can still fit. With 1.70 million pixels taken, a doll of
        // 0.10 million goes to the second sheet, and a following one of 0.04 million to the first.
        const bool first = firstSheetPixels + pixels <= kFirstSheetPixels;
        firstSheetPixels += first ? pixels : 0;
        SpriteSheetPacker& packer = first ? sheet : newDollSheet;
        // Frame names count pieces from 1, while the list counts from 0.
        for (std::size_t i = 0; i < art.placed.size(); ++i)
            packer.add(HardDolls::frameName(doll.layout, static_cast<int>(i) + 1), art.placed[i].image);
    }
    ok &= sheet.write(context.output, kSheet, SheetTexture::Enciphered, context.settings.textureKey);
    ok &= newDollSheet.write(context.output, kNewDollSheet, SheetTexture::Enciphered,
                             context.settings.textureKey);
    return ok;
}

bool HardModeAssets::generate(GenerationContext& context) {
    // Combining with &= runs each step whatever the earlier ones returned; && would skip the rest
    // after the first failure.
    bool ok = generateDolls(context);
    ok &= writeStages(context);
    ok &= writePhotoPictures(context);
    ok &= writeSparkles(context);
    return ok;
}

}  // namespace assetgen
