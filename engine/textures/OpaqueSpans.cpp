/*
 * Turns rows of RGBA pixels into one flat list of opaque runs and answers from it whether a
 * rectangle is opaque throughout. appendRows scans new rows through addRow and notes where their
 * runs start, so row r owns the runs from rowFirstSpan_[r] up to rowFirstSpan_[r + 1]. covers
 * checks the bounds, then asks rowCovers row by row and stops at the first failure.
 */
#include "engine/textures/OpaqueSpans.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;
constexpr unsigned char kOpaqueAlpha = 255;

}  // namespace

OpaqueSpans::OpaqueSpans(const RgbaImage& image) {
    appendRows(image);
    spans_.shrink_to_fit();
}

void OpaqueSpans::appendRows(const RgbaImage& strip) {
    // Negative sides count as zero, since casting them to size_t would give a huge product.
    const std::size_t expected = static_cast<std::size_t>(std::max(strip.width, 0)) *
                                 static_cast<std::size_t>(std::max(strip.height, 0)) * kBytesPerPixel;
    if (strip.width <= 0 || strip.height <= 0 || strip.pixels.size() < expected ||
        (height_ > 0 && strip.width != width_))
        return;
    width_ = strip.width;
    if (!rowFirstSpan_.empty())
        rowFirstSpan_.pop_back();  // the end of what was the last row
    rowFirstSpan_.reserve(static_cast<std::size_t>(height_ + strip.height) + 1);
    const std::size_t stride = static_cast<std::size_t>(width_) * kBytesPerPixel;
    for (int row = 0; row < strip.height; ++row) {
        rowFirstSpan_.push_back(static_cast<int>(spans_.size()));
        addRow(strip.pixels.data() + static_cast<std::size_t>(row) * stride, width_);
    }
    // rowCovers reads the entry after its row, so the last row needs this closing one.
    rowFirstSpan_.push_back(static_cast<int>(spans_.size()));
    height_ += strip.height;
}

void OpaqueSpans::addRow(const unsigned char* row, int width) {
    const unsigned char* alpha = row + kAlphaByte;
    int x = 0;
    while (x < width) {
        while (x < width && alpha[static_cast<std::ptrdiff_t>(x) * kBytesPerPixel] != kOpaqueAlpha)
            ++x;
        const int begin = x;
        while (x < width && alpha[static_cast<std::ptrdiff_t>(x) * kBytesPerPixel] == kOpaqueAlpha)
            ++x;
        // Equal only when the row ends in pixels that are not opaque.
        if (x > begin)
            spans_.push_back(Span{begin, x});
    }
}

bool OpaqueSpans::covers(int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_)
        return false;
    for (int row = y; row < y + height; ++row) {
        if (!rowCovers(row, x, x + width))
            return false;
    }
    return true;
}

// Runs in a row are sorted and never touch, so a binary search works. With runs [2, 5) and [7, 9),
// asking for [3, 5) finds [2, 5) and succeeds; [4, 8) finds the same run and fails, as it ends at
// 5.
bool OpaqueSpans::rowCovers(int row, int begin, int end) const {
    const auto first = spans_.begin() + rowFirstSpan_[static_cast<std::size_t>(row)];
    const auto last = spans_.begin() + rowFirstSpan_[static_cast<std::size_t>(row) + 1];
    // The first span ending after `begin` is the only one that can hold [begin, end).
    const auto span = std::upper_bound(first, last, begin, [](int x, const Span& s) { return x < s.end; });
    return span != last && span->begin <= begin && span->end >= end;
}

}  // namespace engine
