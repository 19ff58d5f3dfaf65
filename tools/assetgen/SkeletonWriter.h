#pragma once

#include <map>
#include <string>

#include "OutputFolder.h"
#include "engine/formats/EncipheredImage.h"
#include "engine/formats/SkeletonData.h"

namespace assetgen {

// Writes a skeletal animation as the engine reads it: "<base>.json", "<base>.atlas" and the atlas
// picture "<base>.png", with the named region pictures packed tight into the picture.
class SkeletonWriter {
public:
    // `regions` by name (every region an attachment of `skeleton` names must be there). False (logged)
    // when the regions do not pack or a file is refused by its format.
    static bool write(OutputFolder& output, const std::string& base,
                      const std::map<std::string, engine::RgbaImage>& regions,
                      const engine::SkeletonData& skeleton);
};

}  // namespace assetgen
