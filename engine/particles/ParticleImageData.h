#pragma once

#include <optional>
#include <string>

#include "engine/formats/EncipheredImage.h"

namespace engine {

// The picture a particle file may carry inside itself ("textureImageData"): base64 text (line breaks
// allowed) of a gzip- or zlib-compressed image file, or of the image file itself.
class ParticleImageData {
public:
    // Inflated images larger than this are refused: a particle sprite is a few kilobytes.
    static constexpr std::size_t kMaxImageBytes = 8u << 20;

    // The decoded picture; nothing, with one log line naming `source`, when any layer of it is broken.
    [[nodiscard]] static std::optional<RgbaImage> decode(const std::string& base64,
                                                         const std::string& source);
};

}  // namespace engine
