/*
 * Turns the text of an embedded picture into pixels in three layers: base64 to bytes, inflating
 * when the bytes look compressed, then image decoding. Each layer hands its bytes to the next and
 * gives nullopt on failure. Only decode logs, so the message can name the layer that broke.
 */
#include "engine/particles/ParticleImageData.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/textures/ImageFile.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

std::optional<Bytes> fromBase64(const std::string& text) {
    // Four characters make at most three bytes, so this bounds the memory taken; it also keeps the
    // length within the int that EVP_DecodeUpdate takes.
    if (text.size() > ParticleImageData::kMaxImageBytes * 2)
        return std::nullopt;
    std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                            EVP_ENCODE_CTX_free);
    if (!context)
        return std::nullopt;
    Bytes bytes(text.size() / 4 * 3 + 64);
    int written = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    const auto* input = reinterpret_cast<const unsigned char*>(text.data());
    // Zero is a good result here: OpenSSL gives it when the end of the data was seen, and -1 for
    // an error.
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &written, input, static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + written, &tail) < 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return bytes;
}

bool isCompressed(const Bytes& bytes) {
    if (bytes.size() < 2)
        return false;
    const bool gzip = bytes[0] == 0x1f && bytes[1] == 0x8b;
    // A zlib header has the deflate method in the low four bits of its first byte and, read as a
    // big-endian 16-bit number, divides by 31: 0x789c is 30876, or 31 * 996. PNG (0x89) and JPEG
    // (0xff) fail the first test and stay as they are.
    const bool zlib = (bytes[0] & 0x0f) == Z_DEFLATED && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
    return gzip || zlib;
}

// gzip or zlib, told apart by zlib itself; nothing when broken or larger than the cap.
std::optional<Bytes> inflateAll(const Bytes& packed) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return std::nullopt;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    Bytes out;
    int status = Z_OK;
    while (status == Z_OK && out.size() < ParticleImageData::kMaxImageBytes) {
        uint8_t chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
    }
    inflateEnd(&stream);
    // Cut-off input stops with Z_BUF_ERROR, and output stopped by the cap is still at Z_OK; only a
    // finished stream counts.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

}  // namespace

std::optional<RgbaImage> ParticleImageData::decode(const std::string& base64, const std::string& source) {
    const std::optional<Bytes> packed = fromBase64(base64);
    if (!packed || packed->empty()) {
        log("particle: '%s' has broken textureImageData (base64)", source.c_str());
        return std::nullopt;
    }
    const std::optional<Bytes> file = isCompressed(*packed) ? inflateAll(*packed) : packed;
    if (!file) {
        log("particle: '%s' has broken textureImageData (compression)", source.c_str());
        return std::nullopt;
    }
    // The data names no format: a PNG or a JPEG, told by its signature, within the usual limits.
    std::string error;
    std::optional<RgbaImage> image = ImageFile::decode(*file, std::nullopt, ImageFile::limits(), error);
    if (!image)
        log("particle: '%s' has broken textureImageData (image): %s", source.c_str(), error.c_str());
    return image;
}

}  // namespace engine
