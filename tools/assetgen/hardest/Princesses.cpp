/*
 * Holds the wardrobe table of hardest mode and builds the resource paths that belong to each
 * entry. A row joins a folder name, a figure look made by look(), a setting and a vector of pieces
 * made by garment() or borrowed(), some of them passed on through tiered() and hinted() to adjust
 * a copy. The table is built once, on the first call of Princesses::all(), and shared by reference
 * after that. The path functions read just the name of the princess they are given, so renaming a
 * row moves her picture, sheet and layout paths together.
 */
#include "hardest/Princesses.h"

#include "Palette.h"

namespace assetgen {
namespace {

namespace pal = palette;

// Cloth colours beyond the pastels: the deep dyes of festive dress.
constexpr Tone kRuby{Rgba::hex(0xff9aa6), Rgba::hex(0xe0314b), Rgba::hex(0x9a1c30)};
// As with the other tones here, the three shades run from lightest to darkest. The order matters
// because tones are filled by position, so swapped values would still compile.
constexpr Tone kRoyal{Rgba::hex(0xbfd4ff), Rgba::hex(0x3f6fd8), Rgba::hex(0x23439a)};
constexpr Tone kEmerald{Rgba::hex(0xb5f0c8), Rgba::hex(0x2fae6a), Rgba::hex(0x1d7044)};
constexpr Tone kTurquoise{Rgba::hex(0xc4f6f4), Rgba::hex(0x36c2c0), Rgba::hex(0x1f807e)};
constexpr Tone kSaffron{Rgba::hex(0xffe0a0), Rgba::hex(0xff9f1c), Rgba::hex(0xc06a00)};
constexpr Tone kLinen{Rgba::hex(0xffffff), Rgba::hex(0xf4f1ea), Rgba::hex(0xb8ae9c)};
constexpr Tone kNavy{Rgba::hex(0xa9b8e8), Rgba::hex(0x2e3f7f), Rgba::hex(0x1a2450)};
constexpr Tone kMagenta{Rgba::hex(0xffb3e6), Rgba::hex(0xd63aa8), Rgba::hex(0x8f1d70)};
constexpr Tone kBatik{Rgba::hex(0xe8c49a), Rgba::hex(0xa8683a), Rgba::hex(0x6a3c1c)};
constexpr Tone kJade{Rgba::hex(0xd2f5e0), Rgba::hex(0x6fcf9c), Rgba::hex(0x2f8a5c)};
// Goes into every figure through look(), so a change here shows on all the princesses at once.
constexpr Tone kSlip{Rgba::hex(0xffffff), Rgba::hex(0xfff1f5), Rgba::hex(0xdcb0c0)};

constexpr Rgba kBrownEyes = Rgba::hex(0x6b4226);
constexpr Rgba kDarkEyes = Rgba::hex(0x3a2418);
constexpr Rgba kBlueEyes = Rgba::hex(0x3f7fbf);
constexpr Rgba kGreenEyes = Rgba::hex(0x4f8f5a);

// Builds the undressed figure from the features that differ between princesses and fixes the rest:
// the flag after the mouth is false, the tone is kSlip and the pose is Pose::Open. The mouth
// defaults to a smile, and the rows that want Grin or Open pass it last.
DollFigureLook look(Tone skin, Tone hair, HairCut cut, Fringe fringe, EyeStyle eyes, Rgba eyeColour,
                    Mouth mouth = Mouth::Smile) {
    // The values are matched to the fields of DollFigureLook by position, so a field added or
    // moved there has to be followed here.
    return {skin, hair, cut, fringe, eyes, eyeColour, mouth, false, kSlip, Pose::Open};
}

// Makes a piece that is drawn as a hard-mode doll's piece. Unlike garment(), it turns the hint on
// by default. The side defaults to 1.0, and the table passes -1.0 for its fans; since side comes
// last, those rows must spell out the hint as well.
PrincessPiece borrowed(const char* name, PieceKind kind, Tone tone, Tone accent, bool hinted = true,
                       double side = 1.0) {
    // Four values are enough here: pattern, sleeve, size, tiers and high keep the defaults
    // declared in PrincessPiece.
    PrincessPiece piece{name, Garment::Outfit, tone, accent};
    // This is the one place where kind gets a value. It must go together with Garment::Outfit,
    // which needs it to know what to draw; pieces from garment() leave it empty.
    piece.kind = kind;
    piece.hinted = hinted;
    piece.side = side;
    return piece;
}

// Makes a piece of country dress, without a hint until hinted() is applied. The meaning of size
// depends on the kind: 118 on a Robe is half the hem, so 236 across, while 262 on a Top is the
// canvas y it reaches down to. Kerchiefs pass 0 simply to get to the pattern argument.
PrincessPiece garment(const char* name, Garment kind, Tone tone, Tone accent, double size = 0,
                      Pattern pattern = Pattern::Plain, Sleeve sleeve = Sleeve::None) {
    // The braces follow the field order of PrincessPiece, not the parameter order: size comes
    // after the sleeve here although callers give it before the pattern. Fields left out keep
    // their defaults: one tier, not high, no hint, no kind, side 1.0.
    return {name, kind, tone, accent, pattern, sleeve, size};
}

// Sets the flounces of a skirt or the bands of a collar on its own copy of the piece and returns
// that. It writes high as well, so leaving out the last argument resets it to false. The Korean
// skirt passes 1 tier, the default number, just to reach high.
PrincessPiece tiered(PrincessPiece piece, int tiers, bool high = false) {
    piece.tiers = tiers;
    piece.high = high;
    return piece;
}

PrincessPiece hinted(PrincessPiece piece, double side = 1.0) {
    piece.hinted = true;
    piece.side = side;
    return piece;
}

// Builds the whole table by value. The rows pass through an initializer list, whose elements are
// copied into the vector along with their piece vectors, so all() calls this once and keeps the
// result.
std::vector<Princess> makeAll() {
    using G = Garment;
    using K = PieceKind;
    // The order inside a row is the order of dressing, so moving a piece changes the game as well
    // as the list. Piece names are unique within a princess but come back across rows, and the
    // same name may stand for different things: "ao" is a Top for Prin2_Brazil and a Robe for
    // Prin7_India. Take what a piece is from its Garment or PieceKind, not from its name.
    return {
        {"Prin1_Arabic",
         look(pal::kSkinTan, pal::kHairBlack, HairCut::Long, Fringe::Parted, EyeStyle::Lashes, kBrownEyes),
         Setting::DesertPalace,
         {garment("vay", G::Robe, kEmerald, pal::kGold, 118, Pattern::Zigzag, Sleeve::Long),
          garment("day_lung", G::Sash, pal::kGold, kRuby),
          hinted(garment("khan", G::HeadVeil, pal::kLavender, pal::kGold)),
          borrowed("vong_co", K::PearlNecklace, pal::kGold, kRuby),
          borrowed("hoa_tai", K::Earrings, pal::kGold, kEmerald),
          borrowed("giay", K::Flats, pal::kGold, kEmerald)}},
        {"Prin2_Brazil",
         look(pal::kSkinBrown, pal::kHairBrown, HairCut::Curls, Fringe::Swept, EyeStyle::Sparkly, kDarkEyes,
              Mouth::Grin),
         Setting::Carnival,
         {tiered(garment("vay_1", G::Skirt, pal::kLemon, kEmerald, 138, Pattern::Dots), 3),
          garment("ao", G::Top, kEmerald, pal::kGold, 262, Pattern::Dots),
          garment("day_lung", G::Sash, pal::kGold, kRoyal),
          hinted(tiered(garment("vong_co1", G::Collar, kRoyal, pal::kLemon), 2)),
          hinted(garment("mu", G::Feathers, kEmerald, pal::kLemon)),
          hinted(garment("vong_tay", G::Bangles, pal::kGold, kRoyal)),
          borrowed("hoa_tai", K::Earrings, pal::kGold, kRoyal),
          borrowed("giay", K::Flats, pal::kGold, kEmerald)}},
        {"Prin3_China",
         look(pal::kSkinFair, pal::kHairBlack, HairCut::Bun, Fringe::Straight, EyeStyle::Happy, kDarkEyes),
         Setting::PagodaGarden,
         {garment("vay", G::Robe, kRuby, pal::kGold, 66, Pattern::Flowers, Sleeve::Short),
          hinted(garment("tram_cai", G::Hairpin, pal::kGold, kJade), -1.0),
          hinted(garment("vong_tay", G::Bangles, kJade, pal::kGold)),
          borrowed("hoa_tai", K::Earrings, pal::kGold, kJade),
          borrowed("quat", K::Fan, kRuby, pal::kGold, true, -1.0),
          borrowed("giay", K::Flats, kRuby, pal::kGold)}},
        {"Prin4_Egypt",
         look(pal::kSkinOlive, pal::kHairBlack, HairCut::Bob, Fringe::Straight, EyeStyle::Lashes, kDarkEyes),
         Setting::Nile,
         {garment("vay", G::Robe, kLinen, pal::kGold, 84, Pattern::Plain),
          garment("day_lung", G::Sash, kRoyal, pal::kGold),
          hinted(tiered(garment("vong_co", G::Collar, kTurquoise, kRoyal), 4)),
          borrowed("vuong_mien", K::Tiara, pal::kGold, kTurquoise),
          hinted(garment("vong_tay", G::Bangles, pal::kGold, kTurquoise)),
          borrowed("giay", K::Flats, pal::kGold, kTurquoise)}},
        {"Prin5_France",
         look(pal::kSkinFair, pal::kHairBlonde, HairCut::Curls, Fringe::Swept, EyeStyle::Sparkly, kBlueEyes),
         Setting::Paris,
         {garment("tham", G::Carpet, kRoyal, pal::kGold),
          tiered(garment("vay", G::Skirt, pal::kLavender, pal::kCream, 150, Pattern::Flowers), 2),
          garment("ao", G::Top, pal::kLavender, pal::kCream, 300, Pattern::Plain, Sleeve::Short),
          borrowed("vong_co", K::PearlNecklace, pal::kCream, pal::kPink),
          borrowed("hoa_tai", K::Earrings, pal::kCream, pal::kPink),
          borrowed("tui", K::Handbag, pal::kPink, pal::kGold),
          borrowed("giay", K::Flats, pal::kLavender, pal::kPink)}},
        {"Prin6_Greece",
         look(pal::kSkinOlive, pal::kHairBrown, HairCut::Curls, Fringe::Parted, EyeStyle::Round, kGreenEyes),
         Setting::GreekCoast,
         {garment("vay", G::Robe, kLinen, kRoyal, 104, Pattern::Plain),
          garment("khan", G::Shawl, pal::kSky, kRoyal), garment("day_lung", G::Sash, pal::kGold, kRoyal),
          hinted(garment("vong_dau", G::Wreath, pal::kLeaves, pal::kGold)),
          hinted(garment("vong_tay", G::Bangles, pal::kGold, pal::kGold)),
          borrowed("giay", K::Flats, pal::kGold, pal::kWood),
          hinted(garment("dan", G::Harp, pal::kGold, pal::kWood))}},
        {"Prin7_India",
         look(pal::kSkinBrown, pal::kHairBlack, HairCut::Braids, Fringe::Parted, EyeStyle::Lashes, kDarkEyes),
         Setting::MarbleTomb,
         {garment("ao", G::Robe, kMagenta, pal::kGold, 108, Pattern::Dots, Sleeve::Short),
          garment("khan", G::Shawl, kSaffron, pal::kGold),
          borrowed("vong_co", K::PearlNecklace, pal::kGold, kEmerald),
          borrowed("hoa_tai", K::Earrings, pal::kGold, kEmerald),
          borrowed("vong_dau", K::Tiara, pal::kGold, kEmerald),
          borrowed("giay", K::Flats, pal::kGold, kMagenta)}},
        {"Prin8_Indo",
         look(pal::kSkinTan, pal::kHairBlack, HairCut::Bun, Fringe::Parted, EyeStyle::Round, kDarkEyes),
         Setting::VolcanoIsland,
         {garment("vay", G::Skirt, kBatik, pal::kGold, 74, Pattern::Flowers),
          garment("ao", G::Top, pal::kCream, pal::kPink, 360, Pattern::Flowers, Sleeve::Long),
          garment("khan_quang", G::Shawl, pal::kCoral, pal::kGold),
          borrowed("vong_co", K::PearlNecklace, pal::kGold, pal::kCoral),
          borrowed("hoa_tai", K::Earrings, pal::kGold, pal::kCoral),
          borrowed("vuong_mien", K::Crown, pal::kGold, pal::kCoral),
          borrowed("quat1", K::Fan, pal::kCoral, pal::kGold, true, -1.0),
          borrowed("giay", K::Flats, pal::kGold, pal::kCoral)}},
        {"Prin9_Japan",
         look(pal::kSkinFair, pal::kHairBlack, HairCut::Bun, Fringe::Straight, EyeStyle::Happy, kDarkEyes),
         Setting::CherryTemple,
         {garment("ao", G::Robe, pal::kPink, kRuby, 76, Pattern::Flowers, Sleeve::Wide),
          garment("day_lung", G::Sash, kRuby, pal::kGold),
          hinted(garment("tram_cai", G::Hairpin, pal::kGold, kRuby), -1.0),
          hinted(garment("hoa_cai", G::HairFlower, pal::kPink, pal::kGold)),
          borrowed("quat", K::Fan, kRuby, pal::kGold, true, -1.0),
          borrowed("giay", K::Flats, pal::kWood, kRuby)}},
        {"Prin10_Korean",
         look(pal::kSkinFair, pal::kHairBlack, HairCut::Braids, Fringe::Parted, EyeStyle::Round, kDarkEyes),
         Setting::PalaceCourt,
         {tiered(garment("vay1", G::Skirt, pal::kRose, pal::kGold, 148), 1, true),
          garment("ao", G::Top, pal::kLemon, kRoyal, 250, Pattern::Plain, Sleeve::Long),
          borrowed("giay", K::Flats, pal::kRose, pal::kGold),
          hinted(garment("trang_suc1", G::Hairpin, pal::kGold, kJade), -1.0),
          borrowed("quat1", K::Fan, kRoyal, pal::kGold, true, -1.0)}},
        {"Prin11_Mexico",
         look(pal::kSkinTan, pal::kHairBlack, HairCut::Braids, Fringe::Parted, EyeStyle::Sparkly, kBrownEyes,
              Mouth::Open),
         Setting::Plaza,
         {tiered(garment("vay", G::Skirt, kLinen, kRuby, 140, Pattern::Flowers), 2),
          garment("ao", G::Top, kLinen, kEmerald, 300, Pattern::Flowers, Sleeve::Short),
          garment("khan", G::Shawl, kRuby, pal::kLemon),
          hinted(garment("hoa_cai", G::HairFlower, kRuby, pal::kLemon)),
          borrowed("hoa_tai", K::Earrings, pal::kGold, kRuby),
          borrowed("giay", K::Flats, kRuby, pal::kGold)}},
        {"Prin12_Portu",
         look(pal::kSkinWarm, pal::kHairAuburn, HairCut::Long, Fringe::Swept, EyeStyle::Round, kGreenEyes),
         Setting::TiledHarbour,
         {garment("vay", G::Skirt, kRuby, pal::kGold, 112, Pattern::Stripes),
          garment("ao", G::Top, kLinen, kRuby, 296, Pattern::Plain, Sleeve::Long),
          garment("khan", G::Shawl, kNavy, pal::kGold),
          hinted(garment("khan_dau", G::Kerchief, pal::kLemon, kRuby, 0, Pattern::Flowers)),
          borrowed("vong_co", K::HeartNecklace, pal::kGold, kRuby),
          borrowed("giay", K::Flats, kNavy, pal::kGold)}},
        {"Prin13_Russia",
         look(pal::kSkinFair, pal::kHairBlonde, HairCut::Braids, Fringe::Swept, EyeStyle::Sparkly, kBlueEyes),
         Setting::SnowyDomes,
         {garment("ao", G::Top, kLinen, kRuby, 300, Pattern::Plain, Sleeve::Long),
          garment("vay", G::Robe, kRuby, pal::kGold, 112, Pattern::Stripes),
          hinted(garment("mu", G::Kokoshnik, kRuby, pal::kGold)),
          borrowed("vong_co", K::PearlNecklace, pal::kCream, kRuby),
          borrowed("giay", K::Boots, kRuby, pal::kGold)}},
        {"Prin14_SouthAfrican",
         look(pal::kSkinDeep, pal::kHairBlack, HairCut::Puffs, Fringe::Swept, EyeStyle::Sparkly, kDarkEyes,
              Mouth::Grin),
         Setting::Savanna,
         {tiered(garment("vay", G::Skirt, kSaffron, kRoyal, 124, Pattern::Zigzag), 2),
          garment("ao", G::Top, kTurquoise, pal::kLemon, 292, Pattern::Zigzag),
          hinted(tiered(garment("vong_co", G::Collar, kRuby, pal::kLemon), 4)),
          hinted(garment("khan_dau", G::Kerchief, kSaffron, kRoyal, 0, Pattern::Zigzag)),
          hinted(garment("vong_tay", G::Bangles, kTurquoise, kRuby)),
          borrowed("giay", K::Flats, kRoyal, pal::kLemon)}},
        {"Prin15_Spain",
         look(pal::kSkinWarm, pal::kHairBlack, HairCut::Bun, Fringe::Parted, EyeStyle::Lashes, kBrownEyes),
         Setting::OrangeCourtyard,
         {tiered(garment("vay", G::Skirt, kRuby, kLinen, 142, Pattern::Dots), 3),
          garment("ao", G::Top, kRuby, kLinen, 318, Pattern::Dots, Sleeve::Short),
          garment("khan", G::Shawl, kLinen, kRuby),
          hinted(garment("hoa_cai", G::HairFlower, kRuby, pal::kGold)),
          borrowed("hoa_tai", K::Earrings, pal::kGold, kRuby),
          borrowed("quat", K::Fan, kRuby, kLinen, true, -1.0),
          borrowed("giay", K::Flats, kRuby, pal::kGold)}},
        {"Prin16_Thailand",
         look(pal::kSkinTan, pal::kHairBlack, HairCut::Long, Fringe::Parted, EyeStyle::Happy, kDarkEyes),
         Setting::GoldenTemple,
         {garment("ao", G::Top, pal::kGold, kRuby, 300),
          garment("vay", G::Skirt, pal::kLavender, pal::kGold, 72, Pattern::Zigzag),
          garment("day_lung", G::Sash, pal::kGold, kRuby), garment("khan", G::Shawl, pal::kGold, kRuby),
          hinted(tiered(garment("vong_co", G::Collar, pal::kGold, kRuby), 2)),
          hinted(garment("vuong_mien", G::TempleCrown, pal::kGold, kRuby)),
          hinted(garment("vong_tay1", G::Bangles, pal::kGold, kRuby)),
          borrowed("hoa_tai", K::Earrings, pal::kGold, kRuby),
          borrowed("giay", K::Flats, pal::kGold, kRuby)}},
        {"Prin17_Turkey",
         look(pal::kSkinOlive, pal::kHairAuburn, HairCut::Long, Fringe::Swept, EyeStyle::Lashes, kGreenEyes),
         Setting::Bosphorus,
         {garment("tham", G::Carpet, kRuby, pal::kGold),
          garment("quan", G::Trousers, kTurquoise, pal::kGold, 62),
          garment("ao1", G::Top, kRoyal, pal::kGold, 440, Pattern::Flowers, Sleeve::Long),
          garment("day_lung", G::Sash, pal::kGold, kRuby),
          hinted(garment("mu", G::PillboxHat, kRuby, pal::kGold)),
          borrowed("vong_co", K::PearlNecklace, pal::kGold, kRuby),
          hinted(garment("vong_tay", G::Bangles, pal::kGold, kTurquoise)),
          borrowed("hoa_tai", K::Earrings, pal::kGold, kTurquoise),
          borrowed("giay", K::Flats, kRuby, pal::kGold)}},
        {"Prin18_Vietnam",
         look(pal::kSkinWarm, pal::kHairBlack, HairCut::Long, Fringe::Straight, EyeStyle::Round, kDarkEyes),
         Setting::LotusPond,
         {garment("quan", G::Trousers, kLinen, pal::kCream, 60),
          garment("ao1", G::Top, pal::kSky, pal::kLemon, 470, Pattern::Flowers, Sleeve::Long),
          // The hat takes the hair-ornament's place in the drawing order, over her hair.
          hinted(garment("tram_cai1", G::ConicalHat, pal::kSand, kRuby)),
          borrowed("vong_co", K::PearlNecklace, pal::kCream, pal::kSky),
          borrowed("hoa_tai1", K::Earrings, pal::kCream, pal::kSky),
          borrowed("giay", K::Flats, pal::kSky, pal::kCream)}},
    };
}

}  // namespace

// The local static is filled on the first call, which C++ makes safe even when threads arrive
// together. Later calls return the same vector, so references to a princess or her pieces stay
// valid for the rest of the run.
const std::vector<Princess>& Princesses::all() {
    static const std::vector<Princess> list = makeAll();
    return list;
}

// Takes the picture name without its extension: "vay" for Prin1_Arabic gives
// "HardUpdate1/Prin1_Arabic/vay.png". Neither part is checked, so a misspelt piece name yields a
// path to a file that does not exist.
std::string Princesses::pictureFile(const Princess& princess, const std::string& picture) {
    // Starting from a std::string makes the + signs join text; two plain character pointers cannot
    // be added.
    return std::string("HardUpdate1/") + princess.name + "/" + picture + ".png";
}

// The name appears twice, as the folder and as the file: Prin3_China gives
// "HardUpdate1/Prin3_China/Prin3_China.plist".
std::string Princesses::sheetFile(const Princess& princess) {
    return std::string("HardUpdate1/") + princess.name + "/" + princess.name + ".plist";
}

// Layouts lie side by side in one shared folder instead of in the princess's own, so the name
// alone has to tell them apart.
std::string Princesses::layoutFile(const Princess& princess) {
    return std::string("HardUpdate1/VexloUpdate1/") + princess.name + ".csb";
}

}  // namespace assetgen
