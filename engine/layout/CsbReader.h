#pragma once

#include <optional>
#include <string>

#include "engine/formats/CsbNodeData.h"

namespace engine {

class Node;

// Builds the node tree of a scene layout (".csb", docs/formats.md). Pictures come from the pack's files
// or from sprite frames the game has loaded before; each class is made by CsbNodeFactory. A class no
// maker knows (particle systems until their maker is registered) becomes a plain Node carrying the
// stored name, tag, geometry, look and children, with one log line per class and file.
class CsbReader {
public:
    // The root node of the layout `file` (a name the file utilities find), autoreleased. A missing,
    // truncated or malformed file logs one line and gives null.
    [[nodiscard]] static Node* createNode(const std::string& file);
    // The decoded tree of the layout `file`, for a caller that adjusts it before building; nothing (logged
    // as createNode does) when missing, truncated or malformed.
    [[nodiscard]] static std::optional<CsbNodeData> readData(const std::string& file);
    // The root node of an already decoded layout; `source` only names it in log lines.
    [[nodiscard]] static Node* createNodeFromData(const CsbNodeData& root, const std::string& source = "");
};

}  // namespace engine
