/*
 * Packs doll pictures into enciphered sprite sheets, all with the texture key from the settings.
 * The first loop draws each doll of the table layer by layer from a single look; the second goes
 * through the hardest-mode princesses, keeps the listed ones and packs only their bodies. Both
 * loops carry on after a failed sheet and report the failure at the end.
 */
#include "families/LoadingSheets.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "DollPainter.h"
#include "Palette.h"
#include "SpriteSheetPacker.h"
#include "hardest/PrincessLayout.h"
#include "hardest/Princesses.h"

namespace assetgen {
namespace {

namespace pal = palette;

struct DollSheet {
    const char* folder;
    const char* name;
    DollLook look;
};

const DollSheet kSheets[] = {
    {"Loading/plistEasy",
     "Doll1",
     {pal::kSkinFair, pal::kHairBlonde, HairStyle::Long, pal::kPink, pal::kGold, DressStyle::Gown, false,
      Headwear::Tiara, pal::kGold}},
    {"Loading/plistEasy",
     "Doll2",
     {pal::kSkinWarm, pal::kHairBrown, HairStyle::Bob, pal::kLavender, pal::kMint, DressStyle::Ruffles, false,
      Headwear::FlowerCrown, pal::kPink}},
    {"Loading/plistEasy",
     "Doll3",
     {pal::kSkinDeep, pal::kHairBlack, HairStyle::Puffs, pal::kMint, pal::kLemon, DressStyle::Gown, true,
      Headwear::Tiara, pal::kGold}},
};

// The hardest-mode princesses whose sheets the first loading group loads: each holds her undressed body.
constexpr const char* kPrincessSheets[] = {"Prin8_Indo", "Prin9_Japan", "Prin12_Portu", "Prin15_Spain"};
constexpr const char* kPrincessFolder = "HardUpdate1";

const struct {
    DollLayer layer;
    const char* frame;
} kLayers[] = {
    {DollLayer::Body, "body.png"},
    {DollLayer::Dress, "dress.png"},
    {DollLayer::Hair, "hair.png"},
    {DollLayer::Crown, "crown.png"},
};

}  // namespace

bool LoadingSheets::generate(GenerationContext& context) {
    bool ok = true;
    for (const DollSheet& sheet : kSheets) {
        SpriteSheetPacker packer;
        // All four layers come from the same look, and the sheet's name goes before each frame, as
        // in "Doll1/hair.png", which keeps equal layer names of different dolls apart.
        for (const auto& layer : kLayers)
            packer.add(std::string(sheet.name) + "/" + layer.frame,
                       DollPainter::draw(sheet.look, layer.layer));
        const std::string plist = std::string(sheet.folder) + "/" + sheet.name + ".plist";
        ok &= packer.write(context.output, plist, SheetTexture::Enciphered, context.settings.textureKey);
    }
    for (const Princess& princess : Princesses::all()) {
        // The list holds plain character pointers, so the name is wrapped in a std::string to
        // compare text rather than addresses. A listed name that matches no princess yields no
        // sheet and no error.
        if (std::find(std::begin(kPrincessSheets), std::end(kPrincessSheets), std::string(princess.name)) ==
            std::end(kPrincessSheets))
            continue;
        SpriteSheetPacker packer;
        packer.add(std::string(princess.name) + "/body.png", PrincessArtwork::draw(princess).body.image);
        const std::string plist = std::string(kPrincessFolder) + "/" + princess.name + ".plist";
        ok &= packer.write(context.output, plist, SheetTexture::Enciphered, context.settings.textureKey);
    }
    return ok;
}

}  // namespace assetgen
