#pragma once

#include <cstdint>
#include <vector>

#include <string>

#include "OutputFolder.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// PNG files of straight-alpha RGBA pictures, with nothing in them that changes from run to run (no time
// or text chunks), so the same picture always gives the same bytes.
class PngWriter {
public:
    // The PNG bytes of `image`; empty (with a log line) when the image is empty or inconsistent.
    [[nodiscard]] static std::vector<uint8_t> encode(const engine::RgbaImage& image);
    // Encodes `image` and puts it at `path` in `output`; false (logged) when either step fails.
    static bool write(OutputFolder& output, const std::string& path, const engine::RgbaImage& image);
};

}  // namespace assetgen
