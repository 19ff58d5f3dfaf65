#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/formats/CsbNodeData.h"

namespace engine {

// The ".csb" scene-layout file: a UTF-8 JSON document holding one node tree, documented in
// docs/formats.md. The asset generator writes it; the engine's layout reader turns it into nodes.
class CsbFile {
public:
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxNodes = 4096;
    static constexpr std::size_t kMaxTextLength = 512;
    // Every number but tags, z-orders, opacity and colours lies within ± this.
    static constexpr float kMaxMagnitude = 1e6f;

    // The bytes of a file holding `root`; the same tree always gives the same bytes, and decode gives the
    // tree back exactly. Empty, with `error` set, when the tree holds what decode would refuse (a number
    // that is not finite or out of range, an empty class name, too many nodes or levels).
    [[nodiscard]] static std::string encode(const CsbNodeData& root, std::string* error = nullptr);
    // The tree of a file; nothing, with `error` set to a one-line reason, when the bytes are truncated,
    // malformed or beyond the limits above. Unknown keys are ignored, so older readers skip newer fields.
    [[nodiscard]] static std::optional<CsbNodeData> decode(std::string_view bytes,
                                                           std::string* error = nullptr);
};

}  // namespace engine
