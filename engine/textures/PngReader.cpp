#include "engine/textures/PngReader.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr int kRgbaBytes = 4;
constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kChunkFrameBytes = 12;  // length, type, and the checksum after the data
// Chunks that make libpng correct the colours (SDL_image ignores them all).
constexpr std::array<std::string_view, 4> kColourSpaceChunks = {"gAMA", "cHRM", "iCCP", "sRGB"};

uint32_t bigEndian(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

// Looks through the chunks before the pixels; a list it cannot walk counts as having one.
bool hasColourSpaceChunk(std::span<const uint8_t> bytes) {
    std::size_t at = kSignatureBytes;
    while (at + kChunkFrameBytes <= bytes.size()) {
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        if (type == "IDAT")
            return false;
        if (std::find(kColourSpaceChunks.begin(), kColourSpaceChunks.end(), type) != kColourSpaceChunks.end())
            return true;
        at += kChunkFrameBytes + bigEndian(bytes.data() + at);
    }
    return true;
}

// Sixteen-bit files are linear to libpng and would be turned into sRGB; SDL_image only drops the low byte.
bool isPlain(const png_image& header, std::span<const uint8_t> bytes) {
    return (header.format & PNG_FORMAT_FLAG_LINEAR) == 0 && !hasColourSpaceChunk(bytes);
}

}  // namespace

bool PngReader::readPlain(std::span<const uint8_t> bytes, RgbaImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return false;
    if (!isPlain(png, bytes)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(),
                               static_cast<png_int_32>(png.width) * kRgbaBytes, nullptr)) {
        image = RgbaImage{};
        return false;
    }
    return true;
}

}  // namespace engine
