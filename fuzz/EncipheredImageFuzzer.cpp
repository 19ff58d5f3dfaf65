// The enciphered texture container. The first byte picks the way in: 0, the bytes as a file (header
// checks, authentication); otherwise the next 32 bytes are a header and the rest the compressed pixels,
// sealed here with a key of the harness's own, so hostile headers and zlib streams reach the inflater.
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "engine/formats/EncipheredImage.h"

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kNonceOffset = 20;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// A key made up for fuzzing; the pack's key does not matter here.
constexpr engine::TextureKey kFuzzKey{{0x01234567u, 0x89abcdefu, 0xfedcba98u, 0x76543210u}};
// Small limits keep each input fast; the checks are the same at any size.
constexpr engine::ImageLimits kLimits{256, 256, 256 * 256 * 4};

std::array<uint8_t, 16> keyBytes() {
    std::array<uint8_t, 16> bytes{};
    for (std::size_t part = 0; part < 4; ++part) {
        for (std::size_t b = 0; b < 4; ++b)
            bytes[part * 4 + b] = static_cast<uint8_t>(kFuzzKey.parts[part] >> (8 * b));
    }
    return bytes;
}

// Header, then `packed` enciphered with AES-128-GCM under the header's nonce, then the tag.
std::vector<uint8_t> seal(const uint8_t* header, const uint8_t* packed, std::size_t packedSize) {
    std::vector<uint8_t> out(header, header + kHeaderSize);
    out.resize(kHeaderSize + packedSize + kTagSize);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    const std::array<uint8_t, 16> key = keyBytes();
    int length = 0;
    EVP_EncryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr);
    EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), header + kNonceOffset);
    EVP_EncryptUpdate(context.get(), nullptr, &length, header, static_cast<int>(kHeaderSize));
    EVP_EncryptUpdate(context.get(), out.data() + kHeaderSize, &length, packed, static_cast<int>(packedSize));
    EVP_EncryptFinal_ex(context.get(), out.data() + kHeaderSize + length, &length);
    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kHeaderSize + packedSize);
    return out;
}

void checkDecoded(const std::optional<engine::RgbaImage>& image) {
    if (!image)
        return;
    if (image->width <= 0 || image->height <= 0 || static_cast<uint32_t>(image->width) > kLimits.maxWidth ||
        static_cast<uint32_t>(image->height) > kLimits.maxHeight)
        fuzz_support::finding("a texture over the limits was decoded");
    if (image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4)
        fuzz_support::finding("texture pixels of the wrong length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    std::string error;
    if (data[0] == 0 || size < 1 + kHeaderSize) {
        checkDecoded(engine::EncipheredImage::decode({data + 1, size - 1}, kFuzzKey, &error, kLimits));
        return 0;
    }
    const std::vector<uint8_t> file = seal(data + 1, data + 1 + kHeaderSize, size - 1 - kHeaderSize);
    checkDecoded(engine::EncipheredImage::decode(file, kFuzzKey, &error, kLimits));
    return 0;
}
