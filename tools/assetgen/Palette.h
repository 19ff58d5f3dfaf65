/*
 * Holds the colours and tones that drawing code picks from, as compile-time constants built by
 * Rgba::hex. Being inline, each is one object however many sources include the header, and being
 * constexpr it is ready before any code runs, so other constants may be built from it. A Tone
 * lists its light, base and line colours in that order; a plain Rgba is a single flat colour.
 * Changing a value changes every picture drawn with it, and so the bytes of the files made from
 * them.
 */
#pragma once

#include "Rgba.h"

// The pastel colours every picture of the pack shares, so all modes keep one look.
namespace assetgen::palette {

inline constexpr Rgba kWhite = Rgba::hex(0xffffff);
// Also the line colour of kCharcoal below, so a change here moves that outline too; it has to be
// defined before it.
inline constexpr Rgba kInk = Rgba::hex(0x6b3a5e);  // eyes, mouths, fine lines
// The second argument is the alpha: at 0.55 a little under half of what lies beneath still shows
// through.
inline constexpr Rgba kBlush = Rgba::hex(0xff8fb1, 0.55);

// hex splits the number into channels of 0..1: the light colour 0xffd1e6 becomes r 255/255 = 1, g
// 209/255 = 0.82 and b 230/255 = 0.90, with alpha 1.
inline constexpr Tone kPink{Rgba::hex(0xffd1e6), Rgba::hex(0xff8fc1), Rgba::hex(0xd9538f)};
inline constexpr Tone kRose{Rgba::hex(0xff9fc4), Rgba::hex(0xf0609a), Rgba::hex(0xb83270)};
inline constexpr Tone kGold{Rgba::hex(0xfff1a8), Rgba::hex(0xffc83d), Rgba::hex(0xc98a12)};
inline constexpr Tone kLavender{Rgba::hex(0xeadcff), Rgba::hex(0xbf9bff), Rgba::hex(0x8462cc)};
inline constexpr Tone kMint{Rgba::hex(0xd9fbec), Rgba::hex(0x8fe3c0), Rgba::hex(0x3fa883)};
inline constexpr Tone kSky{Rgba::hex(0xdff3ff), Rgba::hex(0x8ccfff), Rgba::hex(0x3e8fcf)};
inline constexpr Tone kPeach{Rgba::hex(0xffe3d0), Rgba::hex(0xffb98f), Rgba::hex(0xd9804f)};
inline constexpr Tone kLemon{Rgba::hex(0xfffbd0), Rgba::hex(0xfff07a), Rgba::hex(0xd1b62a)};
inline constexpr Tone kCoral{Rgba::hex(0xffc2b8), Rgba::hex(0xff7f73), Rgba::hex(0xcc4a45)};
inline constexpr Tone kCream{Rgba::hex(0xffffff), Rgba::hex(0xfff3e6), Rgba::hex(0xd8b9a0)};
inline constexpr Tone kChocolate{Rgba::hex(0xc48b6c), Rgba::hex(0x9a5b3e), Rgba::hex(0x6b3a25)};

// Materials the scenes and their objects share.
inline constexpr Tone kWood{Rgba::hex(0xf3cfa6), Rgba::hex(0xdca678), Rgba::hex(0x9c6a43)};
inline constexpr Tone kSand{Rgba::hex(0xfff3d2), Rgba::hex(0xf7dca4), Rgba::hex(0xd1a864)};
inline constexpr Tone kLeaves{Rgba::hex(0xc4f0b0), Rgba::hex(0x82cf78), Rgba::hex(0x3f8f4a)};
inline constexpr Tone kPine{Rgba::hex(0xa6e3c0), Rgba::hex(0x5fba8c), Rgba::hex(0x2f7f5c)};
inline constexpr Tone kLime{Rgba::hex(0xd4f7b0), Rgba::hex(0x96dc6e), Rgba::hex(0x4f9a3a)};
inline constexpr Tone kVelvet{Rgba::hex(0xffa6c0), Rgba::hex(0xe8628a), Rgba::hex(0xa8325a)};
inline constexpr Tone kWool{Rgba::hex(0xffffff), Rgba::hex(0xf2eef8), Rgba::hex(0xa69ab8)};
// The line is the same blue as kSky's, but written out again, so the two have to be changed
// together to stay alike.
inline constexpr Tone kGlass{Rgba::hex(0xf0fbff), Rgba::hex(0xbfe8ff), Rgba::hex(0x3e8fcf)};
// Tyres, top hats, screens: the darkest surface, still a plum rather than black.
inline constexpr Tone kCharcoal{Rgba::hex(0x8a7296), Rgba::hex(0x5a4466), kInk};
// Runs from kLemon's light to kCoral's base and line; the values are copies and do not follow
// those tones.
inline constexpr Tone kFlame{Rgba::hex(0xfffbd0), Rgba::hex(0xff7f73), Rgba::hex(0xcc4a45)};

// Skin tones for the dolls, light to deep.
inline constexpr Tone kSkinFair{Rgba::hex(0xffeee3), Rgba::hex(0xffd9c2), Rgba::hex(0xd99a7e)};
inline constexpr Tone kSkinWarm{Rgba::hex(0xffdcc0), Rgba::hex(0xf2b98f), Rgba::hex(0xc07f58)};
inline constexpr Tone kSkinTan{Rgba::hex(0xf0c29b), Rgba::hex(0xd4976a), Rgba::hex(0x9c6240)};
inline constexpr Tone kSkinDeep{Rgba::hex(0xc98e68), Rgba::hex(0xa5694a), Rgba::hex(0x6e4028)};
inline constexpr Tone kSkinOlive{Rgba::hex(0xf3d2ad), Rgba::hex(0xe0b088), Rgba::hex(0xa8744e)};
inline constexpr Tone kSkinBrown{Rgba::hex(0xd9a27a), Rgba::hex(0xb87a52), Rgba::hex(0x7d4e30)};

// Hair colours for the dolls.
inline constexpr Tone kHairBlonde{Rgba::hex(0xfff0a8), Rgba::hex(0xf7cf5c), Rgba::hex(0xc2932a)};
inline constexpr Tone kHairBrown{Rgba::hex(0xc9906a), Rgba::hex(0x9c603c), Rgba::hex(0x633719)};
// Even the base is a dark purple rather than pure black, which leaves room for the line colour to
// be darker still.
inline constexpr Tone kHairBlack{Rgba::hex(0x6a5a78), Rgba::hex(0x3d3049), Rgba::hex(0x22182c)};
inline constexpr Tone kHairAuburn{Rgba::hex(0xf0a070), Rgba::hex(0xd06a3a), Rgba::hex(0x8e3c1c)};
inline constexpr Tone kHairDarkBrown{Rgba::hex(0x9a6a50), Rgba::hex(0x6b4030), Rgba::hex(0x3e2218)};

// Eye colours for the dolls.
inline constexpr Rgba kEyeBrown = Rgba::hex(0x9a5f3a);
// The eye colours are single Rgba values, with no light or line shade of their own.
inline constexpr Rgba kEyeBlue = Rgba::hex(0x4f9de0);
inline constexpr Rgba kEyeGreen = Rgba::hex(0x45a872);
inline constexpr Rgba kEyeViolet = Rgba::hex(0x9270d8);
inline constexpr Rgba kEyeHazel = Rgba::hex(0xb9843f);

// Tiaras, mirrors and snow.
inline constexpr Tone kSilver{Rgba::hex(0xffffff), Rgba::hex(0xdfe6f2), Rgba::hex(0x8f9bb5)};

}  // namespace assetgen::palette
