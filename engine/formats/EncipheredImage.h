#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/formats/ImageLimits.h"

namespace engine {

// The 128-bit texture key, handed over as four 32-bit parts (indexes 0 to 3).
struct TextureKey {
    std::array<uint32_t, 4> parts{};
};

// Straight (not premultiplied) RGBA8 pixels, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The ".pvr.ccz" container of the asset pack: zlib-compressed pixels enciphered with the texture key.
// The layout is documented in docs/formats.md.
class EncipheredImage {
public:
    // Compresses and enciphers `image` with `key`. The same image and key always give the same bytes;
    // an image whose pixel count does not match its size (or is empty) gives an empty result.
    [[nodiscard]] static std::vector<uint8_t> encode(const RgbaImage& image, const TextureKey& key);
    // Deciphers and decompresses; on a wrong key, truncated or damaged data, or a size over `limits`
    // (checked on the header, before any pixel memory is taken), returns nothing and sets `error` (when
    // given) to a one-line reason.
    [[nodiscard]] static std::optional<RgbaImage> decode(std::span<const uint8_t> bytes,
                                                         const TextureKey& key, std::string* error = nullptr,
                                                         const ImageLimits& limits = ImageLimits{});
};

}  // namespace engine
