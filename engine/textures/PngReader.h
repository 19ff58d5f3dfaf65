#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/formats/EncipheredImage.h"
#include "engine/formats/ImageLimits.h"
#include "engine/textures/ImageFileHeader.h"

namespace engine {

// Reads a PNG held in memory straight into the RGBA buffer a texture is made from, so the whole picture
// is never held twice (a decoded surface and its conversion). Only the plain files it reads exactly as
// SDL_image would after a conversion to RGBA32: 8 bits a channel or fewer (palettes and grey included),
// no colour space other than sRGB. Any other file, and any broken one, is left to SDL_image. Any thread.
//
// An instance reads a file in strips of rows instead, so that a large picture never exists whole in
// memory beside its texture. Only 8-bit RGB or RGBA files, not interlaced and plain as above, open that
// way; the bytes must outlive the reader.
class PngReader {
public:
    // True with `image` filled when the file is plain and decodes whole.
    static bool readPlain(std::span<const uint8_t> bytes, RgbaImage& image);

    // Pictures this large go from their file to their texture in strips of rows, so that the whole
    // picture never exists in memory beside its texture; smaller ones are not worth it.
    static constexpr std::size_t kLeastBytesInStrips = std::size_t{2} << 20;
    static constexpr std::size_t kStripBytes = std::size_t{2} << 20;
    // A picture goes up in this many strips at least, so that what exists beside its texture stays a small
    // share of it.
    static constexpr int kLeastStrips = 8;

    // Whether the file at `path` claims to be a PNG large enough for strips and within `limits` (its
    // header alone read).
    [[nodiscard]] static bool isWorthStrips(const std::string& path, const ImageLimits& limits);
    // The same for a file whose header is already read.
    [[nodiscard]] static bool isWorthStrips(const std::string& path, const ImageFileHeader& header,
                                            const ImageLimits& limits);
    // A reader of the file at `path` when it is worth strips and of the strip kind; closed otherwise.
    // `bytes` receives the file, read whole only when its header says it is worth it, and must outlive
    // the reader.
    [[nodiscard]] static PngReader openLargeFile(const std::string& path, const ImageLimits& limits,
                                                 std::vector<uint8_t>& bytes);

    explicit PngReader(std::span<const uint8_t> bytes);
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    PngReader(PngReader&& other) noexcept;
    PngReader& operator=(PngReader&& other) noexcept;

    // False when the file cannot be read in strips (read it whole instead).
    [[nodiscard]] bool isOpen() const { return state_ != nullptr; }
    [[nodiscard]] int getWidth() const { return width_; }
    [[nodiscard]] int getHeight() const { return height_; }
    [[nodiscard]] int getRowsRead() const { return rowsRead_; }
    // Rows of about kStripBytes, at least one, and no more than an eighth of the picture (kLeastStrips).
    [[nodiscard]] int getRowsPerStrip() const;
    // Reads up to `rowCount` next rows (at least one) into `strip`, a picture as wide as the file. False
    // when the file breaks in them or none are left; the reader is closed after a break.
    bool readRows(int rowCount, RgbaImage& strip);

private:
    struct State;

    std::unique_ptr<State> state_;
    int width_ = 0;
    int height_ = 0;
    int rowsRead_ = 0;
};

}  // namespace engine
