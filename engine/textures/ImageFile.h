#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/formats/EncipheredImage.h"
#include "engine/formats/ImageLimits.h"
#include "engine/textures/ImageFileHeader.h"

namespace engine {

// Reads and writes the picture files the engine meets: PNG and JPEG. A file is decoded only in the
// format its name claims and its signature confirms, and only once its header's size is within the
// limits, so a renamed file of another format or a tiny file claiming a huge size is refused before
// any decoder runs.
class ImageFile {
public:
    // Build-setting keys of the limits; a missing one keeps the ImageLimits default.
    static constexpr const char* kMaxWidthKey = "images.maxWidth";
    static constexpr const char* kMaxHeightKey = "images.maxHeight";
    static constexpr const char* kMaxPixelBytesKey = "images.maxPixelBytes";

    // The limits of this build (read from the build settings at each call).
    [[nodiscard]] static ImageLimits limits();
    // Decodes the file at `path` (".png" or ".jpg"/".jpeg") into straight RGBA; nothing when it is
    // missing, of another format than its name claims, over the limits or broken (logged the first
    // time for each path).
    [[nodiscard]] static std::optional<RgbaImage> load(const std::string& path);
    // The same within `limits`, logging nothing: `error` gets the reason. Safe on any thread.
    [[nodiscard]] static std::optional<RgbaImage> read(const std::string& path, const ImageLimits& limits,
                                                       std::string& error);
    // The whole file when it is no larger than `maxBytes`; false with `error` set otherwise. Any thread.
    static bool readBytes(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                          std::string& error);
    // The header at the start of the file (a few KiB read, nothing decoded); nothing when the file cannot
    // be read or its start is not a PNG or JPEG header. Any thread.
    [[nodiscard]] static std::optional<ImageFileHeader> readHeader(const std::string& path);
    // Decodes PNG or JPEG bytes whose format is `claimed` (any of the two when not given) within
    // `limits`; nothing, with `error` set to one line, otherwise.
    [[nodiscard]] static std::optional<RgbaImage> decode(std::span<const uint8_t> bytes,
                                                         std::optional<ImageFileHeader::Format> claimed,
                                                         const ImageLimits& limits, std::string& error);
    // Writes `image` as PNG; false (and one log line) when the file cannot be written.
    static bool savePng(const RgbaImage& image, const std::string& path);
    // Writes `image` as JPEG at `quality` (0..100), dropping alpha; false (and one log line) on failure.
    static bool saveJpeg(const RgbaImage& image, const std::string& path, int quality);
    // Turns the rows upside down in place (GL-style bottom-up pixels to top-down and back).
    static void flipRows(RgbaImage& image);
};

}  // namespace engine
