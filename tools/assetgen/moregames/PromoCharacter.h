#pragma once

#include <map>
#include <string>
#include <vector>

#include "Rgba.h"
#include "engine/formats/EncipheredImage.h"
#include "engine/formats/SkeletonData.h"

namespace assetgen {

// What makes each of the maker's characters itself, over the shared round body, head and paws.
enum class CharacterHead { LongEars, Horn, BakerCat, Dragon, Mermaid, FloppyEars, Panda };
enum class CharacterProp { Flower, Star, Cupcake, Heart, Gem, Balloon, Butterfly };

struct PromoCharacterLook {
    // The skeleton's file name: "bunny" → "quendari/Spine/bunny".
    std::string name;
    CharacterHead head;
    CharacterProp prop;
    Tone fur;
    Tone accent;
};

// A character of the more-games carousel: a chubby cartoon animal holding a little present. Its
// skeleton: "idle" breathes and bobs gently (looping), "action" is a happy jump with both paws up.
class PromoCharacter {
public:
    // Every character the build settings may name.
    [[nodiscard]] static const std::vector<PromoCharacterLook>& looks();
    // The look named `name`, or null.
    [[nodiscard]] static const PromoCharacterLook* find(const std::string& name);
    // "body", "head", "paw" and "prop".
    [[nodiscard]] static std::map<std::string, engine::RgbaImage> drawRegions(const PromoCharacterLook& look);
    [[nodiscard]] static engine::SkeletonData buildSkeleton(
        const std::map<std::string, engine::RgbaImage>& regions);
};

}  // namespace assetgen
