/*
 * Measures how deep a parsed JSON tree nests and checks bytes for well-formed UTF-8, both in loops
 * rather than recursion. JsonText::parse ends in checkDepth, which refuses a document after it has
 * been read, so on failure the document still holds the tree.
 */
#include "engine/base/JsonText.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Swallows what the validator copies; only its verdict is wanted.
struct DiscardStream {
    using Ch = char;
    void Put(Ch) {}
};

}  // namespace

int JsonText::depthOf(const rapidjson::Value& value, int limit) {
    int deepest = 0;
    // A stack on the heap, pairing each value with the number of containers around it. "[[1]]"
    // counts 1 for the outer array and 2 for the inner one; the scalar adds nothing.
    std::vector<std::pair<const rapidjson::Value*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->IsObject() && !node->IsArray())
            continue;
        deepest = std::max(deepest, depth + 1);
        // Children are queued after their parent was counted, so the depth grows by one at a time
        // and this returns limit + 1.
        if (deepest > limit)
            return deepest;
        if (node->IsObject()) {
            for (const auto& member : node->GetObject())
                pending.emplace_back(&member.value, depth + 1);
        } else {
            for (const auto& item : node->GetArray())
                pending.emplace_back(&item, depth + 1);
        }
    }
    return deepest;
}

bool JsonText::isValidUtf8(std::string_view bytes) {
    rapidjson::MemoryStream in(bytes.data(), bytes.size());
    DiscardStream out;
    // Counts bytes instead of stopping at a NUL, which is itself valid UTF-8. Each pass consumes
    // one code point.
    while (in.Tell() < bytes.size()) {
        if (!rapidjson::UTF8<>::Validate(in, out))
            return false;
    }
    return true;
}

bool JsonText::checkDepth(const rapidjson::Document& document, int maxDepth, std::string& error) {
    if (depthOf(document, maxDepth) <= maxDepth)
        return true;
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return false;
}

}  // namespace engine
