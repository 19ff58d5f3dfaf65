/*
 * Decodes PNG bytes to RGBA through libpng in two ways: readPlain takes the whole picture with the
 * simplified png_image calls, while an instance keeps a decoder open in its State and hands out
 * strips of rows. Both turn away files with colour space chunks before decoding pixels. For
 * strips, openLargeFile checks the header, loads the bytes and opens the reader; readRows then
 * moves down the picture until the rows run out or the file breaks. Errors inside the row decoder
 * come back by a long jump to the State method that called libpng.
 */
#include "engine/textures/PngReader.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/textures/ImageFile.h"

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
    // Each step passes length, type, data and checksum: an IHDR with 13 data bytes moves `at` from
    // 8 to 33. A length reaching past the end stops the loop, and the file counts as not plain.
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

// libpng reports through these: silently, the caller learns of a break from the result.
[[noreturn]] void stopReading(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

std::size_t pictureBytes(const ImageFileHeader& header) {
    return std::size_t{header.width} * header.height * kRgbaBytes;
}

// The size is multiplied out only after the limits accept it. The threshold is inclusive: 1024 x
// 512 pixels make exactly 2 MiB and qualify, 1024 x 511 do not.
bool isLargePng(const std::string& path, const ImageFileHeader& header, const ImageLimits& limits) {
    return ImageFileHeader::claimedBy(path) == ImageFileHeader::Format::Png &&
           header.format == ImageFileHeader::Format::Png &&
           limits.refusal(header.width, header.height).empty() &&
           pictureBytes(header) >= PngReader::kLeastBytesInStrips;
}

std::optional<ImageFileHeader> largePngHeader(const std::string& path, const ImageLimits& limits) {
    // The name is tested first, so a file not named as a PNG is never opened here.
    if (ImageFileHeader::claimedBy(path) != ImageFileHeader::Format::Png)
        return std::nullopt;
    std::optional<ImageFileHeader> header = ImageFile::readHeader(path);
    if (!header || !isLargePng(path, *header, limits))
        return std::nullopt;
    return header;
}

// Interlaced rows arrive over several passes across the whole picture, so they cannot be delivered
// strip by strip.
bool isStripFormat(png_uint_32 bitDepth, int colorType, int interlace) {
    return bitDepth == 8 && interlace == PNG_INTERLACE_NONE &&
           (colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_RGBA);
}

}  // namespace

// libpng keeps a pointer to this object for readBytes, so it must stay at one address; the reader
// holds it by unique_ptr, and moving the reader leaves it in place. Its destructor frees the
// libpng structs after a failed open too.
struct PngReader::State {
    std::span<const uint8_t> bytes;
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;

    ~State() { png_destroy_read_struct(&png, &info, nullptr); }

    static void readBytes(png_structp png, png_bytep data, png_size_t length) {
        auto* state = static_cast<State*>(png_get_io_ptr(png));
        // `at` never exceeds the size, so this subtraction cannot wrap, whereas adding `length` to
        // `at` could. png_error does not return, so the copy below is never reached for a short
        // file.
        if (length > state->bytes.size() - state->at)
            png_error(png, "file ends early");
        std::memcpy(data, state->bytes.data() + state->at, length);
        state->at += length;
    }

    // Reads the header and sets the transforms up; false when the file is not of the strip kind.
    bool open(int& width, int& height) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning);
        info = png ? png_create_info_struct(png) : nullptr;
        if (!info)
            return false;
        // Errors raised by the libpng calls below land here. The jump skips destructors, so no
        // local object that needs one may be created after this point.
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_set_read_fn(png, this, readBytes);
        png_read_info(png, info);
        // A transparent colour would need its own transform: such files are read whole.
        if (!isStripFormat(png_get_bit_depth(png, info), png_get_color_type(png, info),
                           png_get_interlace_type(png, info)) ||
            png_get_valid(png, info, PNG_INFO_tRNS) != 0)
            return false;
        // Adds an opaque alpha byte after each RGB pixel, so that both colour types fill the four
        // bytes a pixel the row buffers are laid out for.
        if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB)
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        // Makes the transforms take effect; it has to come after they are set and before the first
        // row is read.
        png_read_update_info(png, info);
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
        return width > 0 && height > 0;
    }

    // Rows into `rows` (already sized); false when the file breaks in them.
    bool readRows(std::vector<png_bytep>& rows) {
        // Set anew because the jump target made in open died when that function returned. `rows`
        // belongs to the caller, so a jump does not leak it.
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_rows(png, rows.data(), nullptr, static_cast<png_uint_32>(rows.size()));
        return true;
    }
};

bool PngReader::isWorthStrips(const std::string& path, const ImageLimits& limits) {
    return largePngHeader(path, limits).has_value();
}

bool PngReader::isWorthStrips(const std::string& path, const ImageFileHeader& header,
                              const ImageLimits& limits) {
    return isLargePng(path, header, limits);
}

PngReader PngReader::openLargeFile(const std::string& path, const ImageLimits& limits,
                                   std::vector<uint8_t>& bytes) {
    bytes.clear();
    const std::optional<ImageFileHeader> header = largePngHeader(path, limits);
    std::string error;
    if (!header || !ImageFile::readBytes(path, limits.maxPixelBytes, bytes, error)) {
        bytes.clear();
        return PngReader(std::span<const uint8_t>{});
    }
    // The reader only refers to `bytes`, which is why the buffer belongs to the caller.
    PngReader reader(bytes);
    // The decoder must read the size the limits were checked against.
    if (reader.isOpen() && (static_cast<uint32_t>(reader.getWidth()) != header->width ||
                            static_cast<uint32_t>(reader.getHeight()) != header->height))
        return PngReader(std::span<const uint8_t>{});
    return reader;
}

// The smaller of two bounds. At width 2048 a row takes 8192 bytes, so 256 rows fit in kStripBytes;
// a height of 1024 allows 128 rows by share and gives 128, a height of 4096 allows 512 and gives
// 256. A closed reader, whose sides are 0, gets 1, the max calls keeping the division valid.
int PngReader::getRowsPerStrip() const {
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(width_, 1)) * kRgbaBytes;
    const int rowsInStripBytes = static_cast<int>(std::max<std::size_t>(kStripBytes / rowBytes, 1));
    const int rowsInShare = (std::max(height_, 1) + kLeastStrips - 1) / kLeastStrips;
    return std::min(rowsInStripBytes, rowsInShare);
}

PngReader::PngReader(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSignatureBytes || png_sig_cmp(bytes.data(), 0, kSignatureBytes) != 0 ||
        hasColourSpaceChunk(bytes))
        return;
    auto state = std::make_unique<State>();
    state->bytes = bytes;
    // open may have written the sides before failing, so they are cleared again below.
    if (state->open(width_, height_))
        state_ = std::move(state);
    else
        width_ = height_ = 0;
}

// Defaulted here rather than in the header because unique_ptr needs the complete State to destroy
// it.
PngReader::~PngReader() = default;
PngReader::PngReader(PngReader&& other) noexcept = default;
PngReader& PngReader::operator=(PngReader&& other) noexcept = default;

bool PngReader::readRows(int rowCount, RgbaImage& strip) {
    if (!state_ || rowsRead_ >= height_)
        return false;
    // The check above leaves at least one row, so the range is valid. With 1000 rows, 896 of them
    // read, asking for 128 gives 104; asking for 0 gives 1.
    const int rows = std::clamp(rowCount, 1, height_ - rowsRead_);
    const std::size_t stride = static_cast<std::size_t>(width_) * kRgbaBytes;
    strip.width = width_;
    strip.height = rows;
    strip.pixels.resize(stride * static_cast<std::size_t>(rows));
    // Row pointers are taken after the resize, which may move the pixels.
    std::vector<png_bytep> starts(static_cast<std::size_t>(rows));
    for (std::size_t row = 0; row < starts.size(); ++row)
        starts[row] = strip.pixels.data() + row * stride;
    if (!state_->readRows(starts)) {
        // The decoder cannot go on after an error, so it is dropped and later calls return false
        // at once.
        state_.reset();
        strip = RgbaImage{};
        return false;
    }
    rowsRead_ += rows;
    return true;
}

// `image` stays untouched when the header fails or the file is not plain, and is emptied when the
// pixels break.
bool PngReader::readPlain(std::span<const uint8_t> bytes, RgbaImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return false;
    if (!isPlain(png, bytes)) {
        // Leaving between begin and finish must free what libpng allocated; png_image_finish_read
        // does so itself, even on failure.
        png_image_free(&png);
        return false;
    }
    // Asks libpng to convert palettes and grey to RGBA. PNG_IMAGE_SIZE depends on this format, so
    // it must be set before the buffer is sized.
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
