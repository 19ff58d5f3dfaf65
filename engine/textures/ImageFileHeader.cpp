#include "engine/textures/ImageFileHeader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the first chunk's length and type ("IHDR"), then width and height.
constexpr std::size_t kPngHeaderBytes = 24;
constexpr uint64_t kPngMaxChunkLength = 0x7fffffff;
// A progressive JPEG redraws the whole picture once per scan; real files have about ten, a hostile one
// thousands, each costing a full decoding pass.
constexpr int kJpegMaxScans = 64;
constexpr uint8_t kJpegStartOfScan = 0xda;
constexpr uint8_t kJpegMarker = 0xff;
constexpr uint8_t kJpegStartOfImage = 0xd8;

uint32_t readBe32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint16_t readBe16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// A chunk that claims more bytes than the file holds sends the decoder into a long, fruitless read
// (seconds to minutes for a file of a few hundred bytes): every chunk must fit inside the file.
// Every chunk the bytes at hand begin stays inside the file, `fileBytes` long (the bytes may be its start).
bool chunksFitTheFile(std::span<const uint8_t> bytes, uint64_t fileBytes) {
    constexpr std::size_t kChunkFrameBytes = 12;  // length, type, CRC
    std::size_t at = kPngSignature.size();
    while (at + kChunkFrameBytes <= bytes.size()) {
        const uint64_t length = readBe32(bytes.data() + at);
        if (length > kPngMaxChunkLength || at + kChunkFrameBytes + length > fileBytes)
            return false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0)
            return true;
        at += kChunkFrameBytes + length;
    }
    return bytes.size() < fileBytes ? at <= fileBytes : at == bytes.size();
}

std::optional<ImageFileHeader> readPng(std::span<const uint8_t> bytes, uint64_t fileBytes,
                                       std::string& error) {
    if (bytes.size() < kPngHeaderBytes || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        error = "PNG without its IHDR header";
        return std::nullopt;
    }
    if (!chunksFitTheFile(bytes, fileBytes)) {
        error = "PNG chunk runs past the end of the file";
        return std::nullopt;
    }
    return ImageFileHeader{ImageFileHeader::Format::Png, readBe32(bytes.data() + 16),
                           readBe32(bytes.data() + 20)};
}

// Start-of-frame markers C0 to CF carry the size, except C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic conditioning), which share the range.
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, with no length after them.
bool isStandalone(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

// Inside compressed data a 0xff byte is always followed by 0 or a restart marker, so every 0xff 0xda
// pair is a real start of scan.
int scansAfter(std::span<const uint8_t> bytes, std::size_t from) {
    int scans = 0;
    for (std::size_t at = from; at + 1 < bytes.size(); ++at)
        scans += bytes[at] == kJpegMarker && bytes[at + 1] == kJpegStartOfScan ? 1 : 0;
    return scans;
}

// Walks the marker segments up to the first frame header, as the decoder does.
std::optional<ImageFileHeader> readJpeg(std::span<const uint8_t> bytes, std::string& error) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != kJpegMarker)
            break;
        const uint8_t marker = bytes[at + 1];
        if (marker == kJpegMarker) {  // fill bytes may pad before a marker
            ++at;
            continue;
        }
        if (isStandalone(marker)) {
            at += 2;
            continue;
        }
        const uint16_t length = readBe16(bytes.data() + at + 2);
        if (length < 2)
            break;
        if (isStartOfFrame(marker)) {
            // Length, precision, then height and width.
            if (at + 9 > bytes.size())
                break;
            if (scansAfter(bytes, at) > kJpegMaxScans) {
                error = "JPEG with more than " + std::to_string(kJpegMaxScans) + " scans";
                return std::nullopt;
            }
            return ImageFileHeader{ImageFileHeader::Format::Jpeg, readBe16(bytes.data() + at + 7),
                                   readBe16(bytes.data() + at + 5)};
        }
        if (marker == 0xd9 || marker == 0xda)  // end of image or scan data before any frame header
            break;
        at += 2 + std::size_t{length};
    }
    error = "JPEG without a frame header";
    return std::nullopt;
}

bool endsWith(const std::string& text, const char* suffix) {
    const std::size_t length = std::strlen(suffix);
    return text.size() >= length &&
           std::equal(text.end() - static_cast<std::ptrdiff_t>(length), text.end(), suffix,
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::optional<ImageFileHeader> ImageFileHeader::read(std::span<const uint8_t> bytes, std::string& error) {
    return read(bytes, bytes.size(), error);
}

std::optional<ImageFileHeader> ImageFileHeader::read(std::span<const uint8_t> bytes, uint64_t fileBytes,
                                                     std::string& error) {
    if (bytes.size() >= kPngSignature.size() &&
        std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return readPng(bytes, fileBytes, error);
    if (bytes.size() >= 3 && bytes[0] == kJpegMarker && bytes[1] == kJpegStartOfImage &&
        bytes[2] == kJpegMarker)
        return readJpeg(bytes, error);
    error = "neither a PNG nor a JPEG file";
    return std::nullopt;
}

std::optional<ImageFileHeader::Format> ImageFileHeader::claimedBy(const std::string& fileName) {
    if (endsWith(fileName, ".png"))
        return Format::Png;
    if (endsWith(fileName, ".jpg") || endsWith(fileName, ".jpeg"))
        return Format::Jpeg;
    return std::nullopt;
}

const char* ImageFileHeader::nameOf(Format format) {
    return format == Format::Png ? "PNG" : "JPEG";
}

}  // namespace engine
