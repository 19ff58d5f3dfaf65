#include "families/LoadingSheets.h"

#include "DollPainter.h"
#include "Palette.h"
#include "SpriteSheetPacker.h"

namespace assetgen {
namespace {

namespace pal = palette;

struct DollSheet {
    const char* folder;
    const char* name;
    DollLook look;
};

const DollSheet kSheets[] = {
    {"HardUpdate1", "Prin8_Indo",
     {pal::kSkinTan, pal::kHairBlack, HairStyle::Bun, pal::kCoral, pal::kGold, DressStyle::Gown, true,
      Headwear::FlowerCrown, pal::kLemon}},
    {"HardUpdate1", "Prin9_Japan",
     {pal::kSkinFair, pal::kHairBlack, HairStyle::Bob, pal::kPink, pal::kLavender, DressStyle::Kimono, true,
      Headwear::HairFlower, pal::kRose}},
    {"HardUpdate1", "Prin12_Portu",
     {pal::kSkinWarm, pal::kHairAuburn, HairStyle::Long, pal::kSky, pal::kCream, DressStyle::Gown, false,
      Headwear::Tiara, pal::kGold}},
    {"HardUpdate1", "Prin15_Spain",
     {pal::kSkinWarm, pal::kHairBrown, HairStyle::Bun, pal::kCoral, pal::kRose, DressStyle::Ruffles, true,
      Headwear::HairFlower, pal::kCoral}},
    {"Loading/plistEasy", "Doll1",
     {pal::kSkinFair, pal::kHairBlonde, HairStyle::Long, pal::kPink, pal::kGold, DressStyle::Gown, false,
      Headwear::Tiara, pal::kGold}},
    {"Loading/plistEasy", "Doll2",
     {pal::kSkinWarm, pal::kHairBrown, HairStyle::Bob, pal::kLavender, pal::kMint, DressStyle::Ruffles, false,
      Headwear::FlowerCrown, pal::kPink}},
    {"Loading/plistEasy", "Doll3",
     {pal::kSkinDeep, pal::kHairBlack, HairStyle::Puffs, pal::kMint, pal::kLemon, DressStyle::Gown, true,
      Headwear::Tiara, pal::kGold}},
};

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
        for (const auto& layer : kLayers)
            packer.add(std::string(sheet.name) + "/" + layer.frame, DollPainter::draw(sheet.look, layer.layer));
        const std::string plist = std::string(sheet.folder) + "/" + sheet.name + ".plist";
        ok &= packer.write(context.output, plist, SheetTexture::Enciphered, context.settings.textureKey);
    }
    return ok;
}

}  // namespace assetgen
