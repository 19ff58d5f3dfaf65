#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How large a picture the engine agrees to decode: checked against a file's header before any pixel
// memory is taken, so a small hostile file cannot ask for gigabytes. The defaults hold every picture we
// ship; the build settings may change them (ImageFile::limits).
struct ImageLimits {
    static constexpr uint32_t kDefaultMaxSide = 4096;
    static constexpr uint64_t kDefaultMaxPixelBytes = uint64_t{kDefaultMaxSide} * kDefaultMaxSide * 4;

    uint32_t maxWidth = kDefaultMaxSide;
    uint32_t maxHeight = kDefaultMaxSide;
    // The decoded RGBA bytes one picture may take.
    uint64_t maxPixelBytes = kDefaultMaxPixelBytes;

    // Empty when a `width` x `height` picture may be decoded, else the one-line reason it may not.
    [[nodiscard]] std::string refusal(uint64_t width, uint64_t height) const {
        if (width == 0 || height == 0)
            return "empty picture size " + size(width, height);
        if (width > maxWidth || height > maxHeight)
            return "picture size " + size(width, height) + " is over the limit " + size(maxWidth, maxHeight);
        // Divided rather than multiplied, so no header can overflow the product.
        if (width > maxPixelBytes / 4 / height)
            return "picture size " + size(width, height) + " needs more than " +
                   std::to_string(maxPixelBytes) + " bytes";
        return {};
    }

private:
    static std::string size(uint64_t width, uint64_t height) {
        return std::to_string(width) + "x" + std::to_string(height);
    }
};

}  // namespace engine
