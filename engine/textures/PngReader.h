#pragma once

#include <cstdint>
#include <span>

#include "engine/formats/EncipheredImage.h"

namespace engine {

// Reads a PNG held in memory straight into the RGBA buffer a texture is made from, so the whole picture
// is never held twice (a decoded surface and its conversion). Only the plain files it reads exactly as
// SDL_image would after a conversion to RGBA32: 8 bits a channel or fewer (palettes and grey included),
// no colour space other than sRGB. Any other file, and any broken one, is left to SDL_image. Any thread.
class PngReader {
public:
    // True with `image` filled when the file is plain and decodes whole.
    static bool readPlain(std::span<const uint8_t> bytes, RgbaImage& image);
};

}  // namespace engine
