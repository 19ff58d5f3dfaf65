#pragma once

#include <vector>

#include "engine/formats/EncipheredImage.h"

namespace engine {

// Where a picture is fully opaque, row by row: the runs of pixels whose alpha is 255. Built once from
// the pixels while they are at hand (they are not kept after upload), so that a quad showing only
// opaque pixels can be drawn without blending.
class OpaqueSpans {
public:
    // Nothing is opaque.
    OpaqueSpans() = default;
    explicit OpaqueSpans(const RgbaImage& image);

    // Adds the rows of `strip`, the picture's next rows (a picture read in strips); the first strip
    // sets the width. A strip of another width, or without its pixels, is ignored.
    void appendRows(const RgbaImage& strip);

    // True when every pixel in columns [x, x + width) of rows [y, y + height) (y down) is opaque; false
    // for an empty rectangle or one reaching outside the picture.
    [[nodiscard]] bool covers(int x, int y, int width, int height) const;

private:
    struct Span {
        int begin = 0;
        int end = 0;  // one past the last opaque pixel
    };

    void addRow(const unsigned char* row, int width);
    [[nodiscard]] bool rowCovers(int row, int begin, int end) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<int> rowFirstSpan_;  // per row, its first span in spans_; one more entry ends the last row
    std::vector<Span> spans_;
};

}  // namespace engine
