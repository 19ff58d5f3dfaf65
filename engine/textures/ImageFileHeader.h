#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// What a picture file says about itself before it is decoded: its format (told by its signature, never
// by a guess) and its size in pixels. Read from the first bytes alone, so a picture can be refused
// before any decoder allocates for it.
struct ImageFileHeader {
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    uint32_t width = 0;
    uint32_t height = 0;

    // The header of a PNG (by its signature and IHDR) or a JPEG (by its start marker and first frame
    // marker); nothing, with `error` set to one line, for anything else or a header cut short.
    [[nodiscard]] static std::optional<ImageFileHeader> read(std::span<const uint8_t> bytes,
                                                             std::string& error);
    // The same from the first bytes of a file `fileBytes` long: its chunks need only fit the whole file.
    [[nodiscard]] static std::optional<ImageFileHeader> read(std::span<const uint8_t> bytes,
                                                             uint64_t fileBytes, std::string& error);
    // The format a file name claims: ".png" PNG, ".jpg" or ".jpeg" JPEG (any case); nothing otherwise.
    [[nodiscard]] static std::optional<Format> claimedBy(const std::string& fileName);
    [[nodiscard]] static const char* nameOf(Format format);
};

}  // namespace engine
