#pragma once

#include "Rgba.h"

namespace assetgen {

// The pieces a layered doll is made of; each is its own sprite frame.
enum class DollLayer { Body, Dress, Hair, Crown };

enum class HairStyle { Long, Bun, Bob, Puffs };
enum class DressStyle { Gown, Kimono, Ruffles };
enum class Headwear { Tiara, FlowerCrown, HairFlower };

// Everything that makes one doll look like herself.
struct DollLook {
    Tone skin;
    Tone hair;
    HairStyle hairStyle = HairStyle::Long;
    Tone dress;
    Tone trim;
    DressStyle dressStyle = DressStyle::Gown;
    // Little dots over the dress (batik, polka) when set.
    bool dottedDress = false;
    Headwear headwear = Headwear::Tiara;
    Tone headwearTone;
};

}  // namespace assetgen
