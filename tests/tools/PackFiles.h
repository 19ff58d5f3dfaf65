#pragma once

// The generated asset pack read back from the build's Resources folder, the way the game reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/textures/ImageFile.h"

namespace packfiles {

inline const std::string kResources = PRINCESS_RESOURCES_DIR "/";

// The picture at `relativePath` in the pack; empty (and a failure) when it does not load.
inline engine::RgbaImage loadImage(const std::string& relativePath) {
    std::optional<engine::RgbaImage> image = engine::ImageFile::load(kResources + relativePath);
    EXPECT_TRUE(image.has_value()) << relativePath;
    return image.value_or(engine::RgbaImage{});
}

inline std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Seconds of a constant-rate MP3 from its size and the bit rate of its first frame header.
inline double mp3Seconds(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || (bytes[1] & 0xe0) != 0xe0)
        return 0;
    const int rates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    const int kbps = rates[bytes[2] >> 4];
    return kbps ? static_cast<double>(bytes.size()) * 8.0 / (kbps * 1000.0) : 0;
}

}  // namespace packfiles
