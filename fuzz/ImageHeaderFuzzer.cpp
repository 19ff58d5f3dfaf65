// The picture header check and the decode behind it: a picture is decoded only when its header is a
// PNG or JPEG within the limits, and then at exactly the size the header gave.
#include "FuzzSupport.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/ImageFileHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::scratchFolder();
    // Small limits keep each input fast; the checks are the same at any size.
    static constexpr engine::ImageLimits kLimits{512, 512, 512 * 512 * 4};
    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    const auto header = engine::ImageFileHeader::read(bytes, error);
    const auto image = engine::ImageFile::decode(bytes, std::nullopt, kLimits, error);
    if (!image)
        return 0;
    if (!header || !kLimits.refusal(header->width, header->height).empty())
        fuzz_support::finding("a picture was decoded past the header check");
    if (static_cast<uint32_t>(image->width) != header->width ||
        static_cast<uint32_t>(image->height) != header->height)
        fuzz_support::finding("decoded at another size than the header said");
    return 0;
}
