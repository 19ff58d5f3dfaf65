#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/formats/SkeletonData.h"

namespace engine {

// The skeleton atlas file (".atlas"): a UTF-8 JSON document naming one picture and its regions,
// documented in docs/formats.md. Like skeletons, atlases may arrive with asset updates: the picture must
// be a plain file name beside the atlas (no folders), and regions must lie in 0..kMaxPixels.
class SkeletonAtlasFile {
public:
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr std::size_t kMaxRegions = 4096;
    static constexpr float kMaxPixels = 8192.f;

    // The bytes of a file holding `atlas`; empty, with `error` set, when decode would refuse it.
    [[nodiscard]] static std::string encode(const SkeletonAtlasData& atlas, std::string* error = nullptr);
    // The atlas of a file; nothing, with `error` set to a one-line reason, when it is malformed.
    [[nodiscard]] static std::optional<SkeletonAtlasData> decode(std::string_view bytes,
                                                                 std::string* error = nullptr);
};

}  // namespace engine
