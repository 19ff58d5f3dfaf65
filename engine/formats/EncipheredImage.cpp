/*
 * Packs an RGBA picture into an enciphered byte block and unpacks it again. Writing checks the
 * size, hashes the picture into a nonce, compresses with zlib, lays down a 32-byte header, then
 * appends the AES-128-GCM cipher text and its 16-byte tag. Reading starts with parseHeader, which
 * settles the sizes before open and decompressPixels take memory for them. Compression has to come
 * before enciphering, because cipher text hardly shrinks. No state is kept between calls; a Header
 * carries the sizes and the nonce from step to step.
 */
#include "engine/formats/EncipheredImage.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'C', 'C', 'Z'};
constexpr uint16_t kVersion = 1;
constexpr uint16_t kFormatRgba8888 = 1;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// The sum of the fields: 4 magic bytes, 2 for the version, 2 for the pixel format, three 4-byte
// numbers and the 12-byte nonce. headerBytes writes them in that order and parseHeader reads them
// at fixed offsets, so the two must change together.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kNonceOffset = 20;
// Far above any sheet we ship; keeps a hostile header from asking for gigabytes.
constexpr uint32_t kMaxSide = 16384;
// zlib's deflate expands at most 1032 to 1, with a little slack for the stream's own bytes.
constexpr uint64_t kMaxInflateRatio = 1040;

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t pixelBytes = 0;
    std::array<uint8_t, kNonceSize> nonce{};
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

void putLe16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Lowest byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
void putLe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint16_t readLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The bytes are made unsigned before shifting, since a top byte of 128 or more shifted by 24 would
// not fit a plain int. Four bytes must be readable at `p`.
uint32_t readLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The parts are laid end to end, lowest byte first, so a key means the same on any machine: a
// first part of 0x04030201 gives the bytes 01 02 03 04.
std::array<uint8_t, 16> keyBytes(const TextureKey& key) {
    std::array<uint8_t, 16> bytes{};
    for (std::size_t part = 0; part < 4; ++part) {
        for (std::size_t b = 0; b < 4; ++b)
            bytes[part * 4 + b] = static_cast<uint8_t>(key.parts[part] >> (8 * b));
    }
    return bytes;
}

bool validSize(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Widened before multiplying, as a 32-bit product could wrap round. Once validSize has passed, the
// largest result is 16384 x 16384 x 4 = 1073741824, which fits the header's 32-bit field.
uint64_t expectedPixelBytes(uint32_t width, uint32_t height) {
    return static_cast<uint64_t>(width) * height * 4;
}

// The nonce comes from the content so the generator writes the same bytes for the same picture;
// the size goes in too so two pictures with equal bytes but different shapes never share a nonce.
std::array<uint8_t, kNonceSize> contentNonce(const RgbaImage& image) {
    // Always eight bytes, hashed ahead of the pixels: a 2x8 and a 4x4 picture both hold 64 pixel
    // bytes but start the hash differently. GCM must not meet one nonce twice with the same key
    // and different data.
    std::vector<uint8_t> shape;
    putLe32(shape, static_cast<uint32_t>(image.width));
    putLe32(shape, static_cast<uint32_t>(image.height));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<uint8_t, kNonceSize> nonce{};
    if (context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1 &&
        EVP_DigestUpdate(context.get(), shape.data(), shape.size()) == 1 &&
        EVP_DigestUpdate(context.get(), image.pixels.data(), image.pixels.size()) == 1 &&
        EVP_DigestFinal_ex(context.get(), digest, &digestLength) == 1) {
        std::memcpy(nonce.data(), digest, kNonceSize);
    }
    return nonce;
}

std::vector<uint8_t> headerBytes(const Header& header) {
    std::vector<uint8_t> out(kMagic, kMagic + sizeof(kMagic));
    putLe16(out, kVersion);
    putLe16(out, kFormatRgba8888);
    putLe32(out, header.width);
    putLe32(out, header.height);
    putLe32(out, header.pixelBytes);
    out.insert(out.end(), header.nonce.begin(), header.nonce.end());
    return out;
}

// Returns false so a caller can set the reason and leave in one statement; with a null `error` the
// text is dropped.
bool fail(std::string* error, const std::string& text) {
    if (error)
        *error = text;
    return false;
}

bool parseHeader(std::span<const uint8_t> bytes, const ImageLimits& limits, Header& header,
                 std::string* error) {
    // The magic is compared before the full length is asked for, so a short file of another kind
    // is reported as the wrong kind, not as truncated.
    if (bytes.size() < sizeof(kMagic))
        return fail(error, "enciphered texture truncated");
    if (std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
        return fail(error, "not an enciphered texture (wrong magic)");
    // Past this check there are at least 32 + 16 = 48 bytes, so the fixed offsets below and the
    // tag that open takes from the end lie inside `bytes`.
    if (bytes.size() < kHeaderSize + kTagSize)
        return fail(error, "enciphered texture truncated");
    const uint8_t* p = bytes.data();
    if (readLe16(p + 4) != kVersion)
        return fail(error, "unsupported enciphered texture version " + std::to_string(readLe16(p + 4)));
    if (readLe16(p + 6) != kFormatRgba8888)
        return fail(error, "unsupported pixel format " + std::to_string(readLe16(p + 6)));
    header.width = readLe32(p + 8);
    header.height = readLe32(p + 12);
    header.pixelBytes = readLe32(p + 16);
    std::memcpy(header.nonce.data(), p + kNonceOffset, kNonceSize);
    if (!validSize(header.width, header.height))
        return fail(error,
                    "bad texture size " + std::to_string(header.width) + "x" + std::to_string(header.height));
    if (header.pixelBytes != expectedPixelBytes(header.width, header.height))
        return fail(error, "pixel length does not match the texture size");
    // validSize holds the format's own bound, the limits the caller's: with the default limits a
    // 5000x100 picture passes the first and is refused here.
    if (const std::string refusal = limits.refusal(header.width, header.height); !refusal.empty())
        return fail(error, refusal);
    // zlib cannot grow data more than about a thousandfold: fewer bytes than that can never hold the
    // picture, so no memory is taken for it.
    const uint64_t packedBytes = bytes.size() - kHeaderSize - kTagSize;
    // For example, 4096x4096 needs 67108864 bytes, so anything under 64528 packed bytes is
    // refused. An empty payload fails here too, as the pixel length is never zero by now.
    if (packedBytes * kMaxInflateRatio < header.pixelBytes)
        return fail(error, "too little compressed data for the texture size");
    return true;
}

std::vector<uint8_t> compressPixels(const std::vector<uint8_t>& pixels) {
    // compressBound gives the worst case, so pixels that do not shrink still fit. compress2 then
    // sets `length` to the bytes really written, and the buffer is cut to that.
    uLongf length = compressBound(static_cast<uLong>(pixels.size()));
    std::vector<uint8_t> out(length);
    if (compress2(out.data(), &length, pixels.data(), static_cast<uLong>(pixels.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(length);
    return out;
}

bool decompressPixels(const std::vector<uint8_t>& packed, uint32_t pixelBytes, std::vector<uint8_t>& pixels,
                      std::string* error) {
    pixels.assign(pixelBytes, 0);
    uLongf length = pixelBytes;
    // `length` goes in as the room available and comes out as the bytes written. A stream that
    // holds more than the header promised fails here instead of writing past the buffer; one that
    // holds less is caught by the next check.
    if (uncompress(pixels.data(), &length, packed.data(), static_cast<uLong>(packed.size())) != Z_OK)
        return fail(error, "damaged compressed pixels");
    if (length != pixelBytes)
        return fail(error, "decompressed pixel length does not match the texture size");
    return true;
}

// AES-128-GCM over `input`; the header rides along as authenticated data.
bool seal(const std::array<uint8_t, 16>& key, const Header& header, const std::vector<uint8_t>& aad,
          const std::vector<uint8_t>& input, std::vector<uint8_t>& out) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    // Appends after what `out` already holds, which is the header. GCM cipher text is as long as
    // its input, so input plus tag is the exact room needed. The pointer is taken after the
    // resize, which may move the buffer.
    const std::size_t start = out.size();
    out.resize(start + input.size() + kTagSize);
    uint8_t* cipherText = out.data() + start;
    // The order matters: cipher, nonce length, then key and nonce. The update with a null output
    // feeds the header into the tag without enciphering it and must precede the pixel data. The
    // tag exists only after the final call.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), header.nonce.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, aad.data(), static_cast<int>(aad.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), cipherText, &length, input.data(), static_cast<int>(input.size())) !=
            1 ||
        EVP_EncryptFinal_ex(context.get(), cipherText + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipherText + input.size()) != 1)
        return false;
    return true;
}

// Mirrors seal and needs `bytes` to have passed parseHeader, or the length subtraction below could
// wrap. The header is authenticated exactly as it stands in the file, so a changed width or nonce
// fails just as changed cipher text does.
bool open(const std::array<uint8_t, 16>& key, const Header& header, std::span<const uint8_t> bytes,
          std::vector<uint8_t>& plain, std::string* error) {
    const std::span<const uint8_t> aad = bytes.first(kHeaderSize);
    const std::span<const uint8_t> cipherText =
        bytes.subspan(kHeaderSize, bytes.size() - kHeaderSize - kTagSize);
    std::array<uint8_t, kTagSize> tag{};
    std::memcpy(tag.data(), bytes.data() + bytes.size() - kTagSize, kTagSize);
    plain.assign(cipherText.size(), 0);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), header.nonce.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, aad.data(), static_cast<int>(aad.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), plain.data(), &length, cipherText.data(),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1)
        return fail(error, "cannot set up the texture cipher");
    // Only this call compares the tag. Until it succeeds `plain` holds unverified bytes, which a
    // caller must not use when false comes back.
    if (EVP_DecryptFinal_ex(context.get(), plain.data() + length, &length) != 1)
        return fail(error, "texture authentication failed (wrong key or damaged data)");
    return true;
}

}  // namespace

std::vector<uint8_t> EncipheredImage::encode(const RgbaImage& image, const TextureKey& key) {
    const auto width = static_cast<uint32_t>(image.width);
    const auto height = static_cast<uint32_t>(image.height);
    // The signed sides are tested as well, because the casts above turn a negative one into a huge
    // unsigned number.
    if (image.width <= 0 || image.height <= 0 || !validSize(width, height) ||
        image.pixels.size() != expectedPixelBytes(width, height))
        return {};
    Header header;
    header.width = width;
    header.height = height;
    header.pixelBytes = static_cast<uint32_t>(image.pixels.size());
    header.nonce = contentNonce(image);
    const std::vector<uint8_t> packed = compressPixels(image.pixels);
    if (packed.empty())
        return {};
    std::vector<uint8_t> out = headerBytes(header);
    // A copy, not a reference: seal grows `out` while it still needs the header bytes as they
    // were.
    const std::vector<uint8_t> aad = out;
    if (!seal(keyBytes(key), header, aad, packed, out))
        return {};
    return out;
}

std::optional<RgbaImage> EncipheredImage::decode(std::span<const uint8_t> bytes, const TextureKey& key,
                                                 std::string* error, const ImageLimits& limits) {
    Header header;
    if (!parseHeader(bytes, limits, header, error))
        return std::nullopt;
    std::vector<uint8_t> packed;
    // The tag is verified before zlib sees any data, so a wrong key is reported as such and not as
    // damaged pixels.
    if (!open(keyBytes(key), header, bytes, packed, error))
        return std::nullopt;
    RgbaImage image;
    if (!decompressPixels(packed, header.pixelBytes, image.pixels, error))
        return std::nullopt;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    return image;
}

}  // namespace engine
