/*
 * Checks that a picture encoded with a key comes back pixel for pixel, and that spoiled input is
 * turned down with a message naming the cause. Tests build a synthetic picture, encode it under
 * one shared key, then damage the key, the length or chosen header bytes before decoding. The byte
 * offsets used here pin the stored layout, so a change of format has to be matched in these tests.
 * Errors are matched by fragments of their text, which makes the wording part of the contract too.
 */
#include "engine/formats/EncipheredImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::EncipheredImage;
using engine::RgbaImage;
using engine::TextureKey;

namespace {

const TextureKey kKey{{0x12345678u, 0x9abcdef0u, 0x0badf00du, 0xcafebabeu}};

// A gradient with some noise, so the compressed stream is not trivially short.
RgbaImage sampleImage(int width, int height, uint8_t salt = 0) {
    RgbaImage image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4))};
    // The i / 13 term shifts the pattern every 13 bytes so that it doesn't simply repeat. With
    // salt 0, byte 12 is 84 and byte 13 is 91 + 31 = 122. The salt is added to every byte, so two
    // salts that differ modulo 256 give pictures that differ everywhere.
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = static_cast<uint8_t>((i * 7 + (i / 13) * 31 + salt) & 0xff);
    return image;
}

std::optional<RgbaImage> decode(const std::vector<uint8_t>& bytes, const TextureKey& key,
                                std::string& error) {
    return EncipheredImage::decode(bytes, key, &error);
}

}  // namespace

TEST(EncipheredImage, RoundTripKeepsEveryPixelAndIsReproducible) {
    const RgbaImage image = sampleImage(37, 19);
    const std::vector<uint8_t> bytes = EncipheredImage::encode(image, kKey);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "PCCZ");
    // Equal output from two calls means the nonce cannot be a random draw; it has to follow from
    // the input.
    EXPECT_EQ(EncipheredImage::encode(image, kKey), bytes);

    std::string error;
    const std::optional<RgbaImage> back = decode(bytes, kKey, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 19);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(EncipheredImage, DifferentPicturesGetDifferentNonces) {
    const std::vector<uint8_t> a = EncipheredImage::encode(sampleImage(8, 8, 1), kKey);
    const std::vector<uint8_t> b = EncipheredImage::encode(sampleImage(8, 8, 2), kKey);
    // 8 x 8 and 16 x 4 both hold 64 pixels, and the salt is the same, so the two pixel buffers are
    // identical and only the shape differs.
    const std::vector<uint8_t> wide = EncipheredImage::encode(sampleImage(16, 4, 1), kKey);
    // The nonce is the 12 bytes at offsets 20 to 31, and the cipher bytes start right after it at
    // 32.
    auto nonce = [](const std::vector<uint8_t>& bytes) {
        return std::vector<uint8_t>(bytes.begin() + 20, bytes.begin() + 32);
    };
    EXPECT_NE(nonce(a), nonce(b));
    // Same bytes in another shape must not reuse the nonce either.
    EXPECT_NE(nonce(a), nonce(wide));
}

TEST(EncipheredImage, WrongKeyIsDetected) {
    const std::vector<uint8_t> bytes = EncipheredImage::encode(sampleImage(10, 10), kKey);
    TextureKey other = kKey;
    // One changed bit, 0xcafebabe to 0xcafebabf, must be enough to refuse the key.
    other.parts[3] ^= 1u;
    std::string error;
    EXPECT_FALSE(decode(bytes, other, error).has_value());
    EXPECT_NE(error.find("wrong key"), std::string::npos) << error;
}

TEST(EncipheredImage, TruncatedDataIsRefused) {
    const std::vector<uint8_t> bytes = EncipheredImage::encode(sampleImage(12, 9), kKey);
    // Lengths 0 and 3 end before the four magic bytes are complete, 31 is one byte short of the
    // header, 47 stops shortly after it, and the last two cut into the tail of a whole file.
    for (std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{31}, std::size_t{47},
                               bytes.size() - 17, bytes.size() - 1}) {
        std::string error;
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_FALSE(decode(cut, kKey, error).has_value()) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(EncipheredImage, AnyFlippedByteIsDetected) {
    const std::vector<uint8_t> bytes = EncipheredImage::encode(sampleImage(12, 9), kKey);
    struct Case {
        const char* where;
        std::size_t offset;
        const char* errorPart;
    };
    const Case cases[] = {
        {"magic", 0, "magic"},
        {"version", 4, "version"},
        {"pixel format", 6, "format"},
        {"width", 8, "size"},
        {"length", 16, "length"},
        {"nonce", 25, "authentication"},
        {"first cipher byte", 32, "authentication"},
        {"middle cipher byte", bytes.size() / 2 + 8, "authentication"},
        {"tag", bytes.size() - 1, "authentication"},
    };
    // Flipping 0x40 turns the stored width 12 into 76, for example. Damage to a plain header field
    // is reported by that field's own name, while a changed nonce, cipher byte or tag shows up
    // only as an authentication failure.
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = bytes;
        damaged[c.offset] ^= 0x40;
        std::string error;
        EXPECT_FALSE(decode(damaged, kKey, error).has_value()) << c.where;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.where << ": " << error;
    }
}

TEST(EncipheredImage, HostileSizesAndBadImagesAreRefused) {
    std::vector<uint8_t> bytes = EncipheredImage::encode(sampleImage(4, 4), kKey);
    // A header claiming a 65535 x 65535 picture must not make the decoder allocate for it.
    bytes[8] = bytes[9] = bytes[12] = bytes[13] = 0xff;
    std::string error;
    EXPECT_FALSE(decode(bytes, kKey, error).has_value());
    EXPECT_NE(error.find("size"), std::string::npos) << error;

    struct Case {
        const char* what;
        engine::ImageLimits limits;
        const char* errorPart;
    };
    const std::vector<uint8_t> picture = EncipheredImage::encode(sampleImage(64, 32), kKey);
    // Each case breaks one limit and leaves the others roomy. The 64 x 32 picture needs 8192
    // bytes, so the budget of 8191 misses by one.
    const Case cases[] = {
        {"wider than the limit", {32, 4096, 1u << 26}, "over the limit 32x4096"},
        {"taller than the limit", {4096, 16, 1u << 26}, "over the limit 4096x16"},
        {"over the byte budget", {4096, 4096, 64 * 32 * 4 - 1}, "needs more than"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(EncipheredImage::decode(picture, kKey, &error, c.limits)) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
    }
    // Limits are inclusive: a picture that meets all three exactly still decodes.
    EXPECT_TRUE(EncipheredImage::decode(picture, kKey, &error, {64, 32, 64 * 32 * 4}))
        << "exactly at the limits";

    // 4096 x 4096 is allowed, but a few bytes cannot inflate to 64 MiB: refused before any allocation.
    std::vector<uint8_t> claim = EncipheredImage::encode(sampleImage(4, 4), kKey);
    // The length is 4096 * 4096 * 4 = 67108864, in agreement with the claimed sides, so the header
    // is consistent and only the shortage of compressed data can give it away.
    const uint32_t side = 4096, length = side * side * 4;
    // Header numbers are stored lowest byte first. For 4096, which is 0x1000, byte 1 becomes 0x10
    // and the others 0.
    for (int b = 0; b < 4; ++b) {
        claim[8 + b] = claim[12 + b] = static_cast<uint8_t>(side >> (8 * b));
        claim[16 + b] = static_cast<uint8_t>(length >> (8 * b));
    }
    EXPECT_FALSE(decode(claim, kKey, error).has_value());
    EXPECT_NE(error.find("too little compressed data"), std::string::npos) << error;

    // Leaves 63 bytes where 4 x 4 pixels need 64. The encoder reports a bad image by returning no
    // bytes.
    RgbaImage mismatched = sampleImage(4, 4);
    mismatched.pixels.pop_back();
    EXPECT_TRUE(EncipheredImage::encode(mismatched, kKey).empty());
    EXPECT_TRUE(EncipheredImage::encode(RgbaImage{}, kKey).empty());
}
