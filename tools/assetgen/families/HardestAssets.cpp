/*
 * Draws the veil, the light and the sparkles that the princesses share, then works through the
 * princesses one at a time. Each princess is drawn once, and that artwork supplies her layout, her
 * loose pictures and her sheet. Nothing is carried from one princess to the next except the
 * success flag, which stays false after a failure while the rest are still written.
 */
#include "families/HardestAssets.h"

#include "PngWriter.h"
#include "SpriteSheetPacker.h"
#include "effects/ParticlePlist.h"
#include "engine/base/Log.h"
#include "engine/formats/CsbFile.h"
#include "hardest/HardestSparkles.h"
#include "hardest/PrincessLayout.h"
#include "hardest/Princesses.h"
#include "hardest/SettingPainter.h"

namespace assetgen {
namespace {

bool writeLayout(GenerationContext& context, const Princess& princess, const engine::CsbNodeData& layout) {
    std::string error;
    // The encoder reports failure by returning no bytes, with the reason in error. Nothing is
    // written then, and the log names the layout concerned.
    const std::string bytes = engine::CsbFile::encode(layout, &error);
    if (bytes.empty()) {
        engine::log("assetgen: %s cannot be written: %s", Princesses::layoutFile(princess).c_str(),
                    error.c_str());
        return false;
    }
    return context.output.write(Princesses::layoutFile(princess), bytes) != OutputFolder::Outcome::Failed;
}

// The body and the pieces are written twice, as files and as sheet frames, under the same
// pictureFile name, so one name finds either copy.
bool writePrincess(GenerationContext& context, const Princess& princess) {
    const PrincessArtwork art = PrincessArtwork::draw(princess);
    const std::optional<engine::CsbNodeData> layout = PrincessLayout::build(princess, art);
    bool ok = layout && writeLayout(context, princess, *layout);
    // Painted once and kept, because the side strip is made from this finished picture and has to
    // match it.
    const engine::RgbaImage setting = SettingPainter::background(princess.setting);
    ok &= PngWriter::write(context.output, Princesses::pictureFile(princess, "nen"), setting);
    ok &= PngWriter::write(context.output, Princesses::pictureFile(princess, "nen_side"),
                           SettingPainter::sideStrip(setting));
    ok &= PngWriter::write(context.output, Princesses::pictureFile(princess, "body"), art.body.image);
    SpriteSheetPacker sheet;
    sheet.add(Princesses::pictureFile(princess, "body"), art.body.image);
    // art.pieces is read by the index of princess.pieces, so the artwork must hold the pieces in
    // the same order and number.
    for (std::size_t i = 0; i < princess.pieces.size(); ++i) {
        const std::string file = Princesses::pictureFile(princess, princess.pieces[i].name);
        ok &= PngWriter::write(context.output, file, art.pieces[i].image);
        sheet.add(file, art.pieces[i].image);
    }
    ok &= sheet.write(context.output, Princesses::sheetFile(princess), SheetTexture::Enciphered,
                      context.settings.textureKey);
    return ok;
}

bool writeShared(GenerationContext& context) {
    bool ok = PngWriter::write(context.output, PrincessLayout::kVeilFile, SettingPainter::veil());
    ok &= PngWriter::write(context.output, PrincessLayout::kLightFile, SettingPainter::light());
    const struct {
        const char* path;
        ParticleRecipe recipe;
    } sparkles[] = {{"Particle/HardTiny/parSpecial.plist", HardestSparkles::edgeTrail()},
                    {"Particle/HardTiny/parNext.plist", HardestSparkles::endButton()}};
    // The recipe's text is compared with Failed before &= applies, so any other outcome of the
    // write counts as success.
    for (const auto& sparkle : sparkles)
        ok &= context.output.write(sparkle.path, ParticlePlist::toText(sparkle.recipe)) !=
              OutputFolder::Outcome::Failed;
    return ok;
}

}  // namespace

bool HardestAssets::generate(GenerationContext& context) {
    bool ok = writeShared(context);
    for (const Princess& princess : Princesses::all())
        ok &= writePrincess(context, princess);
    return ok;
}

}  // namespace assetgen
