#pragma once

#include <optional>
#include <string>

#include "engine/formats/EncipheredImage.h"

namespace engine {

// Reads and writes the picture files the engine meets (PNG, JPEG and whatever else SDL_image decodes).
class ImageFile {
public:
    // Decodes the file at `path` into straight RGBA; nothing (and one log line) when it is missing or broken.
    [[nodiscard]] static std::optional<RgbaImage> load(const std::string& path);
    // Writes `image` as PNG; false (and one log line) when the file cannot be written.
    static bool savePng(const RgbaImage& image, const std::string& path);
    // Writes `image` as JPEG at `quality` (0..100), dropping alpha; false (and one log line) on failure.
    static bool saveJpeg(const RgbaImage& image, const std::string& path, int quality);
    // Turns the rows upside down in place (GL-style bottom-up pixels to top-down and back).
    static void flipRows(RgbaImage& image);
};

}  // namespace engine
