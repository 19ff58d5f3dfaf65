#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/formats/SkeletonData.h"

namespace engine {

// The skeleton file (".json"): a UTF-8 JSON document holding one SkeletonData, documented in
// docs/formats.md. The generator writes it; the skeletal runtime reads it. Skeletons also arrive with
// asset updates, so decoding is bounded in size, counts and numbers.
class SkeletonFile {
public:
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static constexpr std::size_t kMaxBones = 256;
    static constexpr std::size_t kMaxSlots = 256;
    static constexpr std::size_t kMaxAttachments = 4096;
    static constexpr std::size_t kMaxAnimations = 64;
    static constexpr std::size_t kMaxKeys = 65536;
    static constexpr std::size_t kMaxNameLength = 128;
    // Every length and angle lies within ± this; key times within 0..kMaxTime seconds.
    static constexpr float kMaxMagnitude = 1e6f;
    static constexpr float kMaxTime = 3600.f;

    // The bytes of a file holding `data`; the same data always gives the same bytes, and decode gives
    // it back exactly. Empty, with `error` set, when the data holds what decode would refuse.
    [[nodiscard]] static std::string encode(const SkeletonData& data, std::string* error = nullptr);
    // The data of a file; nothing, with `error` set to a one-line reason, when the bytes are malformed,
    // name unknown bones, slots or skins' slots, or go beyond the limits above.
    [[nodiscard]] static std::optional<SkeletonData> decode(std::string_view bytes,
                                                            std::string* error = nullptr);
};

}  // namespace engine
