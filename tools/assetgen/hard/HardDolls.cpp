/*
 * Holds the fixed table of dolls: for each one a layout name, a background name, her undressed
 * look and her pieces. Short helpers keep the entries readable, with piece() filling in what most
 * pieces leave at its default. The table is built on the first call of all() and handed out by
 * reference from then on. A piece's place in its list decides its tag, and frameName() turns that
 * tag into the name of its picture, so the order of the entries is data and not just style.
 */
#include "hard/HardDolls.h"

#include "Palette.h"

namespace assetgen {
namespace {

namespace pal = palette;

// Fantasy hair and eye colours only the dress-up dolls wear.
constexpr Tone kHairLilac{Rgba::hex(0xf1e2ff), Rgba::hex(0xc8a6f2), Rgba::hex(0x8a63c0)};
// The three colours of a Tone run light, base, line, the order in which OutfitPainter also
// rebuilds one. This pink is the hair of Doll_16 and Doll_22, so a change here shows on both.
constexpr Tone kHairPink{Rgba::hex(0xffe0ee), Rgba::hex(0xf7a8cc), Rgba::hex(0xc4608e)};
// Worn by Doll_12 alone. Its light colour is pure white, so the shape of the hair rests on the
// bluish base and the darker line colour.
constexpr Tone kHairPlatinum{Rgba::hex(0xffffff), Rgba::hex(0xe9eef7), Rgba::hex(0x9aa6c0)};
// Worn by Doll_8 alone, whose bodice and skirt are in sky and mint.
constexpr Tone kHairAqua{Rgba::hex(0xdcfbff), Rgba::hex(0x8fdbe6), Rgba::hex(0x3b9aa8)};
// Not a hair colour: this is the sun hat of Doll and Doll_2. Doll_18 wears the same kind of hat in
// the palette's lemon, so changing the straw leaves hers as it is.
constexpr Tone kStraw{Rgba::hex(0xfff6cf), Rgba::hex(0xf3d98a), Rgba::hex(0xb8953d)};

// The slips: pale, so the undressed doll reads as "waiting for her dress".
constexpr Tone kSlipCream = pal::kCream;
// This slip and the two below share a white light colour and differ in base and line, so the tint
// has to come from those two. Five dolls wear the pink one: Doll, Doll_5, Doll_13, Doll_21 and
// Doll_23.
constexpr Tone kSlipPink{Rgba::hex(0xffffff), Rgba::hex(0xffe8f1), Rgba::hex(0xe0a0bc)};
// Worn by Doll_4, Doll_8, Doll_10, Doll_12 and Doll_19.
constexpr Tone kSlipBlue{Rgba::hex(0xffffff), Rgba::hex(0xe6f3ff), Rgba::hex(0x9ec3e0)};
// Worn by Doll_7, Doll_9, Doll_11 and Doll_15. Doll_7 and Doll_9 also have lilac hair, so both
// tones are seen side by side on them.
constexpr Tone kSlipLilac{Rgba::hex(0xffffff), Rgba::hex(0xf1e9ff), Rgba::hex(0xb7a2d8)};

using K = PieceKind;
using P = Print;

// A short call such as the one for flats gives a plain print, side 1.0 and an empty swap. The
// arguments go by position, so a piece with a swap has to spell out print and side as well, even
// where they change nothing: the skirt of Doll_8 passes `right`, though the drawing of a flower
// skirt does not read the side.
DollPiece piece(const char* name, K kind, Tone tone, Tone accent, P print = P::Plain, double side = 1.0,
                PieceSwap swap = {}) {
    // The values are matched by position. Tone and accent have the same type, so exchanging them
    // would still compile and simply give the piece the wrong colours.
    return {name, kind, tone, accent, print, side, swap};
}

// The order of pieces inside a doll does two jobs. Earlier pieces lie behind later ones, which is
// why wings come first. The position also gives the tag, so moving or inserting a piece renumbers
// the pictures and markers of those after it. Names cannot stand in for tags, because they may
// repeat: Doll_7 has three pieces called "Tiny", at tags 3, 4 and 5.
std::vector<HardDoll> makeDolls() {
    // The side is a factor for horizontal offsets, so it has to be exactly -1 or 1. With `left`,
    // the balloon of Doll_1 has its centre 16 units to the left of the hand in the picture; with
    // `right` it would be 16 units to the right.
    const double left = -1.0, right = 1.0;
    // Each entry gives layout, background, look and pieces in that order. A swap names two picture
    // paths and the look the piece has while it waits. That look must suit the kind of the piece,
    // because OutfitPainter chooses the waiting picture from the look alone: ClosedMirror on a
    // wand would paint a mirror. The skirts with WithoutHands belong to the two dolls posed with
    // HandsIn, Doll_8 and Doll_20, and those hands are painted as part of the skirt's picture.
    return {
        // A garden party.
        {"Doll",
         "BG1_doll",
         {pal::kSkinFair, pal::kHairBlonde, HairCut::Long, Fringe::Swept, EyeStyle::Lashes, pal::kEyeBlue,
          Mouth::Smile, false, kSlipPink},
         {piece("VayVua", K::SunDress, pal::kMint, pal::kPink, P::Flowers),
          piece("Giay", K::Flats, pal::kPink, pal::kMint), piece("Mu", K::SunHat, kStraw, pal::kPink),
          piece("Gio", K::Basket, pal::kPink, pal::kLemon, P::Plain, right),
          piece("Tiny", K::HeartNecklace, pal::kGold, pal::kRose)}},
        // A birthday party.
        {"Doll_1",
         "BG11_doll",
         {pal::kSkinDeep, pal::kHairBlack, HairCut::Puffs, Fringe::Straight, EyeStyle::Sparkly,
          pal::kEyeBrown, Mouth::Open, false, kSlipCream},
         {piece("VayVua", K::FlowerSkirt, pal::kRose, pal::kLemon, P::Stars),
          piece("Ao", K::Bodice, pal::kLemon, pal::kRose, P::Dots),
          piece("Giay", K::Flats, pal::kRose, pal::kLemon),
          piece("BongBay", K::Balloon, pal::kSky, pal::kPink, P::Plain, left),
          piece("NeedTop", K::Tiara, pal::kGold, pal::kSky),
          piece("Tiny", K::Earrings, pal::kGold, pal::kPink)}},
        // On the farm.
        {"Doll_2",
         "BG10_doll",
         {pal::kSkinWarm, pal::kHairAuburn, HairCut::Braids, Fringe::Straight, EyeStyle::Round,
          pal::kEyeGreen, Mouth::Grin, true, kSlipCream},
         {piece("VayVua", K::SunDress, pal::kSky, pal::kCream, P::Dots),
          piece("Ung", K::Boots, pal::kCoral, pal::kLemon), piece("Mu", K::SunHat, kStraw, pal::kCoral),
          piece("Gio", K::Basket, pal::kLemon, pal::kRose, P::Plain, right),
          piece("NearTop", K::Sash, pal::kCoral, pal::kLemon)}},
        // A forest fairy.
        {"Doll_3",
         "BG5_doll",
         {pal::kSkinTan, pal::kHairBrown, HairCut::Long, Fringe::Parted, EyeStyle::Lashes, pal::kEyeGreen,
          Mouth::Smile, false, kSlipCream},
         {piece("CanhVua", K::FairyWings, pal::kMint, pal::kLemon),
          piece("VayVua", K::FlowerSkirt, pal::kLime, pal::kPink, P::Flowers),
          piece("Ao", K::Bodice, pal::kLime, pal::kPink), piece("Giay", K::Flats, pal::kMint, pal::kPink),
          piece("VongHoa", K::FlowerCrown, pal::kPink, pal::kLemon),
          piece("DuaPhep", K::Wand, pal::kLemon, pal::kPink, P::Plain, right)}},
        // A little baker.
        {"Doll_4",
         "BG6_doll",
         {pal::kSkinFair, pal::kHairBlack, HairCut::Bun, Fringe::Swept, EyeStyle::Round, pal::kEyeBrown,
          Mouth::Smile, false, kSlipBlue},
         {piece("VayVua", K::FlowerSkirt, pal::kCream, pal::kCoral, P::Dots),
          piece("Ao", K::Bodice, pal::kCoral, pal::kCream, P::Hearts),
          piece("Giay", K::Flats, pal::kCoral, pal::kCream),
          piece("Banh", K::Cupcake, pal::kPink, pal::kCream, P::Plain, right),
          piece("No", K::HairBow, pal::kCoral, pal::kCream),
          piece("Tiny", K::PearlNecklace, pal::kCream, pal::kCoral)}},
        // A ballerina.
        {"Doll_5",
         "BG7_doll",
         {pal::kSkinWarm, pal::kHairBrown, HairCut::Bun, Fringe::Parted, EyeStyle::Lashes, pal::kEyeHazel,
          Mouth::Smile, false, kSlipPink},
         {piece("VayVua", K::Tutu, pal::kPink, pal::kLavender),
          piece("Ao", K::Bodice, pal::kPink, pal::kLavender), piece("Giay", K::Flats, pal::kPink, pal::kRose),
          piece("NeedTop", K::Tiara, pal::kSilver, pal::kPink)}},
        // A picnic.
        {"Doll_6",
         "BG8_doll",
         {pal::kSkinDeep, pal::kHairBlack, HairCut::Curls, Fringe::Swept, EyeStyle::Happy, pal::kEyeBrown,
          Mouth::Grin, false, kSlipCream},
         {piece("VayVua", K::SunDress, pal::kLemon, pal::kMint, P::Flowers),
          piece("Giay", K::Flats, pal::kLemon, pal::kMint),
          piece("KinhRam", K::Sunglasses, pal::kRose, pal::kCharcoal),
          piece("Du", K::Parasol, pal::kPink, pal::kLemon, P::Plain, left),
          piece("Tui", K::Handbag, pal::kMint, pal::kPink, P::Plain, right)}},
        // A mermaid.
        {"Doll_7",
         "BG9_doll",
         {pal::kSkinFair, kHairLilac, HairCut::Long, Fringe::Swept, EyeStyle::Sparkly, pal::kEyeViolet,
          Mouth::Open, false, kSlipLilac},
         {piece("NeedUnder", K::MermaidTail, pal::kMint, pal::kSky),
          piece("Ao", K::ShellTop, pal::kPink, pal::kLavender),
          piece("Tiny", K::StarClip, pal::kGold, pal::kGold),
          piece("Tiny", K::PearlNecklace, pal::kCream, pal::kSky),
          piece("Tiny", K::Earrings, pal::kCream, pal::kSky)}},
        // Bath time, with bubble wings.
        {"Doll_10",
         "BG12_doll",
         {pal::kSkinTan, pal::kHairBlack, HairCut::Ponytail, Fringe::Swept, EyeStyle::Round, pal::kEyeBrown,
          Mouth::Smile, false, kSlipBlue},
         {piece("Canh", K::LittleWings, pal::kGlass, pal::kLavender),
          piece("Ao", K::Swimsuit, pal::kSky, pal::kLemon, P::Dots),
          piece("Dep", K::BunnySlippers, pal::kWool, pal::kPink),
          piece("BangDo", K::StarHeadband, pal::kSky, pal::kLemon),
          piece("Tiny", K::HeartNecklace, pal::kGold, pal::kSky)}},
        // A star princess.
        {"Doll_11",
         "BG13_doll",
         {pal::kSkinDeep, pal::kHairBlack, HairCut::Long, Fringe::Parted, EyeStyle::Sparkly, pal::kEyeViolet,
          Mouth::Open, false, kSlipLilac},
         {piece("VayTo", K::BallGown, pal::kLavender, pal::kGold, P::Stars),
          piece("Ao", K::Bodice, pal::kLavender, pal::kGold, P::Stars),
          piece("VuongMien", K::Crown, pal::kGold, pal::kGold),
          piece("DuaPhep", K::Wand, pal::kGold, pal::kLavender, P::Plain, right),
          piece("Tiny", K::Earrings, pal::kGold, pal::kLavender)}},
        // A snow queen with her mirror.
        {"Doll_12",
         "BG15_doll1",
         {pal::kSkinFair, kHairPlatinum, HairCut::Long, Fringe::Swept, EyeStyle::Lashes, pal::kEyeBlue,
          Mouth::Smile, false, kSlipBlue},
         {piece("VayTo", K::BallGown, pal::kSky, pal::kWool, P::Stars),
          piece("Ao", K::Bodice, pal::kSky, pal::kGlass), piece("NeedTop", K::Tiara, pal::kSilver, pal::kSky),
          piece("Guong", K::Mirror, pal::kLavender, pal::kSky, P::Plain, right,
                {"HardMode/Res/needChange/guong.png", "HardMode/Res/beforeChang/guong.png",
                 AwayLook::ClosedMirror}),
          piece("Tiny", K::PearlNecklace, pal::kCream, pal::kSky)}},
        // Skating in the snow, phone in hand.
        {"Doll_13",
         "BG15_doll2",
         {pal::kSkinWarm, pal::kHairBrown, HairCut::Pigtails, Fringe::Straight, EyeStyle::Round,
          pal::kEyeHazel, Mouth::Grin, true, kSlipPink},
         {piece("VayVua", K::WinterCoat, pal::kRose, pal::kLemon),
          piece("Ung", K::Boots, pal::kWool, pal::kRose), piece("Mu", K::Beanie, pal::kRose, pal::kLemon),
          piece("Phone", K::Phone, pal::kPink, pal::kSky, P::Plain, left,
                {"HardMode/Res/needChange/phone.png", "HardMode/Res/beforeChang/phone.png",
                 AwayLook::PhoneBack}),
          piece("NearTop", K::Scarf, pal::kLemon, pal::kRose)}},
        // A pink ball gown.
        {"Doll_14",
         "BG16_doll1",
         {pal::kSkinTan, pal::kHairDarkBrown, HairCut::Ponytail, Fringe::Swept, EyeStyle::Lashes,
          pal::kEyeBrown, Mouth::Smile, false, kSlipCream},
         {piece("VayTo", K::BallGown, pal::kPink, pal::kRose, P::Hearts),
          piece("Ao", K::Bodice, pal::kPink, pal::kRose),
          piece("VuongMien", K::Crown, pal::kGold, pal::kGold),
          piece("Tui", K::Handbag, pal::kRose, pal::kGold, P::Plain, right),
          piece("Tiny", K::PearlNecklace, pal::kCream, pal::kRose),
          piece("Tiny", K::Earrings, pal::kGold, pal::kRose)}},
        // A butterfly princess.
        {"Doll_15",
         "BG16_doll2",
         {pal::kSkinDeep, pal::kHairBlack, HairCut::Bun, Fringe::Parted, EyeStyle::Sparkly, pal::kEyeBrown,
          Mouth::Smile, false, kSlipLilac},
         {piece("CanhTo", K::ButterflyWings, pal::kPeach, pal::kLavender),
          piece("VayTo", K::BallGown, pal::kPeach, pal::kLavender, P::Dots),
          piece("Ao", K::Bodice, pal::kPeach, pal::kLavender),
          piece("NeedTop", K::Tiara, pal::kGold, pal::kMint),
          piece("DuaPhep", K::Wand, pal::kLavender, pal::kGold, P::Plain, right),
          piece("Tiny", K::HeartNecklace, pal::kGold, pal::kLavender)}},
        // A fairy in a tutu.
        {"Doll_16",
         "BG16_doll3",
         {pal::kSkinFair, kHairPink, HairCut::Pigtails, Fringe::Straight, EyeStyle::Lashes, pal::kEyeViolet,
          Mouth::Open, false, kSlipCream},
         {piece("CanhTo", K::FairyWings, pal::kPink, pal::kGold),
          piece("VayVua", K::Tutu, pal::kLavender, pal::kPink),
          piece("Ao", K::Bodice, pal::kLavender, pal::kPink, P::Stars),
          piece("Giay", K::Flats, pal::kLavender, pal::kPink),
          piece("BangDo", K::StarHeadband, pal::kGold, pal::kLemon),
          piece("DuaPhep", K::Wand, pal::kLemon, pal::kPink, P::Plain, right),
          piece("Tiny", K::Earrings, pal::kGold, pal::kPink)}},
        // A castle princess.
        {"Doll_17",
         "BG2_doll1",
         {pal::kSkinWarm, pal::kHairAuburn, HairCut::Long, Fringe::Parted, EyeStyle::Round, pal::kEyeGreen,
          Mouth::Smile, false, kSlipCream},
         {piece("VayTo", K::BallGown, pal::kLavender, pal::kPink, P::Flowers),
          piece("Ao", K::Bodice, pal::kLavender, pal::kGold),
          piece("NearTop", K::Sash, pal::kGold, pal::kPink),
          piece("Mu", K::ConeHat, pal::kLavender, pal::kPink),
          piece("Hoa", K::Bouquet, pal::kPink, pal::kLemon, P::Plain, left),
          piece("Tiny", K::HeartNecklace, pal::kGold, pal::kPink)}},
        // At the beach.
        {"Doll_18",
         "BG3_doll",
         {pal::kSkinTan, pal::kHairBlonde, HairCut::Ponytail, Fringe::Swept, EyeStyle::Happy, pal::kEyeBlue,
          Mouth::Grin, false, kSlipCream},
         {piece("Ao", K::Swimsuit, pal::kCoral, pal::kLemon, P::Dots),
          piece("Dep", K::Flats, pal::kMint, pal::kCoral), piece("Mu", K::SunHat, pal::kLemon, pal::kCoral),
          piece("KinhRam", K::Sunglasses, pal::kSky, pal::kCharcoal),
          piece("Keo", K::Lollipop, pal::kPink, pal::kMint, P::Plain, right)}},
        // Bedtime.
        {"Doll_19",
         "BG4_doll",
         {pal::kSkinDeep, pal::kHairDarkBrown, HairCut::Bob, Fringe::Straight, EyeStyle::Happy,
          pal::kEyeBrown, Mouth::Smile, false, kSlipBlue},
         {piece("Ao", K::Pyjamas, pal::kSky, pal::kLemon, P::Stars),
          piece("Dep", K::BunnySlippers, pal::kPink, pal::kRose),
          piece("Mu", K::NightCap, pal::kSky, pal::kLemon),
          piece("Gau", K::Teddy, pal::kPeach, pal::kSky, P::Plain, left)}},
        // A sea princess, hands resting on her skirt.
        {"Doll_8",
         "BG9_new1",
         {pal::kSkinWarm, kHairAqua, HairCut::Long, Fringe::Parted, EyeStyle::Sparkly, pal::kEyeBlue,
          Mouth::Open, false, kSlipBlue, Pose::HandsIn},
         {piece("Ao", K::Bodice, pal::kSky, pal::kMint),
          piece("VayVua", K::FlowerSkirt, pal::kMint, pal::kSky, P::Dots, right,
                {"HardMode/Res/needChange/new1_hand.png", "HardMode/Res/beforeChang/new1_2.png",
                 AwayLook::WithoutHands}),
          piece("NeedTop", K::Tiara, pal::kCream, pal::kSky), piece("Giay", K::Flats, pal::kSky, pal::kMint),
          piece("Tiny", K::PearlNecklace, pal::kCream, pal::kMint)}},
        // A dream fairy with feathered wings.
        {"Doll_9",
         "BG4_new2",
         {pal::kSkinFair, kHairLilac, HairCut::Curls, Fringe::Swept, EyeStyle::Sparkly, pal::kEyeViolet,
          Mouth::Open, false, kSlipLilac},
         {piece("CanhTo", K::FeatherWings, pal::kCream, pal::kLavender),
          piece("VayVua", K::SunDress, pal::kLavender, pal::kLemon, P::Stars),
          piece("Dep", K::BunnySlippers, pal::kLavender, pal::kPink),
          piece("BangDo", K::StarHeadband, pal::kLemon, pal::kGold),
          piece("DuaPhep", K::Wand, pal::kLemon, pal::kLavender, P::Plain, right),
          piece("Tiny", K::Earrings, pal::kGold, pal::kLavender)}},
        // A woodland girl, hands resting on her skirt, with shoes that show their side while they wait.
        {"Doll_20",
         "BG5_new3",
         {pal::kSkinTan, pal::kHairBrown, HairCut::Bob, Fringe::Swept, EyeStyle::Lashes, pal::kEyeGreen,
          Mouth::Smile, true, kSlipCream, Pose::HandsIn},
         {piece("NeedUnder", K::FlowerSkirt, pal::kCoral, pal::kLime, P::Flowers, right,
                {"HardMode/Res/needChange/new3_5.png", "HardMode/Res/beforeChang/new3_5_2.png",
                 AwayLook::WithoutHands}),
          piece("Ao", K::Bodice, pal::kLime, pal::kCoral),
          piece("VongHoa", K::FlowerCrown, pal::kCoral, pal::kLemon),
          piece("Giay1_NeedChange", K::Shoe, pal::kLime, pal::kCoral, P::Plain, left,
                {"HardMode/Res/needChange/new3_10.png", "HardMode/Res/beforeChang/new3_10_2.png",
                 AwayLook::ShoeSideways}),
          piece("Giay2_NeedChange", K::Shoe, pal::kLime, pal::kCoral, P::Plain, right,
                {"HardMode/Res/needChange/new3_9.png", "HardMode/Res/beforeChang/new3_9_2.png",
                 AwayLook::ShoeSideways}),
          piece("Tiny", K::HeartNecklace, pal::kGold, pal::kCoral)}},
        // A flower girl.
        {"Doll_21",
         "BG10_new4",
         {pal::kSkinDeep, pal::kHairBlack, HairCut::Pigtails, Fringe::Parted, EyeStyle::Round, pal::kEyeBrown,
          Mouth::Smile, false, kSlipPink},
         {piece("VayVua", K::SunDress, pal::kPeach, pal::kRose, P::Hearts),
          piece("Ung", K::Boots, pal::kSky, pal::kLemon), piece("No", K::HairBow, pal::kRose, pal::kPeach),
          piece("Hoa", K::Bouquet, pal::kPink, pal::kLemon, P::Plain, right),
          piece("Tiny", K::Earrings, pal::kGold, pal::kRose)}},
        // A bubble ballerina with little wings.
        {"Doll_22",
         "BG12_new5",
         {pal::kSkinWarm, kHairPink, HairCut::Bun, Fringe::Straight, EyeStyle::Lashes, pal::kEyeBlue,
          Mouth::Open, false, kSlipCream},
         {piece("Canh", K::LittleWings, pal::kSky, pal::kPink),
          piece("VayTo", K::Tutu, pal::kMint, pal::kLemon),
          piece("Ao", K::Bodice, pal::kMint, pal::kLemon, P::Dots),
          piece("Giay", K::Flats, pal::kMint, pal::kLemon),
          piece("NeedTop", K::Tiara, pal::kGold, pal::kPink),
          piece("Keo", K::Lollipop, pal::kLemon, pal::kPink, P::Plain, left)}},
        // A tea party, with a fan.
        {"Doll_23",
         "BG6_new6",
         {pal::kSkinFair, pal::kHairBlonde, HairCut::Bob, Fringe::Parted, EyeStyle::Lashes, pal::kEyeBlue,
          Mouth::Smile, false, kSlipPink},
         {piece("NeedUnder", K::Fan, pal::kPink, pal::kRose, P::Plain, right,
                {"HardMode/Res/needChange/new6_hand.png", "HardMode/Res/beforeChang/new6_2.png",
                 AwayLook::FoldedFan}),
          piece("VayVua", K::FlowerSkirt, pal::kLemon, pal::kPink, P::Hearts),
          piece("Giay", K::Flats, pal::kPink, pal::kLemon), piece("Ao", K::Bodice, pal::kLemon, pal::kPink),
          piece("NeedTop", K::Tiara, pal::kPink, pal::kLemon),
          piece("NeedTop", K::PearlNecklace, pal::kCream, pal::kPink),
          piece("Tiny", K::Earrings, pal::kGold, pal::kPink)}},
    };
}

}  // namespace

// The position in the list is not the number in the layout name. Doll_10 to Doll_19 come straight
// after Doll_7, and Doll_8 and Doll_9 follow them, so index 8 is Doll_10 and index 18 is Doll_8.
// From index 20 on the two agree again. Look a doll up by her layout name rather than by a number
// worked out from it.
const std::vector<HardDoll>& HardDolls::all() {
    // A static local is built once, on the first call, even when several threads arrive together.
    // Later calls return the same vector, so references to its dolls stay valid until the program
    // shuts down.
    static const std::vector<HardDoll> dolls = makeDolls();
    return dolls;
}

// The tag counts from 1. For "Doll_3" and tag 2 the result is "Doll_3/piece2.png", her skirt,
// because the wings before it hold tag 1. The layout builder asks for its frames through this
// method, so the pictures have to be packed under the same names.
std::string HardDolls::frameName(const std::string& layout, int tag) {
    // The number is written without padding, so a tenth piece would be "piece10.png". The tag is
    // not checked against the doll's list: a tag of 0 still yields a name, but no piece belongs to
    // it.
    return layout + "/piece" + std::to_string(tag) + ".png";
}

}  // namespace assetgen
