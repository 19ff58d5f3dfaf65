/*
 * Reads a layout file and builds its tree of nodes. readData checks and decodes the file,
 * createNode passes the result on, and TreeBuilder walks the tree, asking CsbNodeFactory for each
 * node and then applying the common properties.
 */
#include "engine/layout/CsbReader.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/formats/CsbFile.h"
#include "engine/layout/CsbNodeFactory.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Turns one decoded tree into nodes, noting the classes it had to stand in for.
class TreeBuilder {
public:
    explicit TreeBuilder(const std::string& source) : source_(source) {}

    // Builds depth first: each child is complete, with its own children, before it is added to its
    // parent. Children are added in stored order, each with its own zOrder.
    Node* build(const CsbNodeData& data) {
        Node* node = make(data);
        applyCommon(*node, data);
        for (const CsbNodeData& child : data.children)
            node->addChild(build(child), child.zOrder);
        return node;
    }

private:
    Node* make(const CsbNodeData& data) {
        if (Node* made = CsbNodeFactory::getInstance()->create(data))
            return made;
        // The insert succeeds only the first time a class name is seen, so ten nodes of one
        // unknown class log a single line per tree.
        if (standIns_.insert(data.className).second)
            log("csb: %s: no maker for class \"%s\", plain nodes stand in", source_.c_str(),
                data.className.c_str());
        return Node::create();
    }

    static void applyCommon(Node& node, const CsbNodeData& data) {
        node.setName(data.name);
        node.setTag(data.tag);
        // Without a stored size, the node keeps the one its maker gave it.
        if (data.size)
            node.setContentSize(*data.size);
        node.setAnchorPoint(data.anchor);
        node.setPosition(data.position);
        node.setScale(data.scaleX, data.scaleY);
        node.setRotation(data.rotation);
        node.setVisible(data.visible);
        node.setOpacity(static_cast<uint8_t>(data.opacity));
        node.setColor(data.color);
    }

    // A reference, so the string must outlive the builder.
    const std::string& source_;
    std::set<std::string> standIns_;
};

}  // namespace

std::optional<CsbNodeData> CsbReader::readData(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        log("csb: cannot find %s", file.c_str());
        return std::nullopt;
    }
    // Not read at all when it is too big: a layout is a few kilobytes.
    if (files->getFileSize(file) > static_cast<long long>(CsbFile::kMaxFileBytes)) {
        log("csb: %s is broken: larger than %zu bytes", file.c_str(), CsbFile::kMaxFileBytes);
        return std::nullopt;
    }
    const std::string bytes = files->getStringFromFile(file);
    std::string error;
    std::optional<CsbNodeData> root = CsbFile::decode(bytes, &error);
    if (!root)
        log("csb: %s is broken: %s", file.c_str(), error.c_str());
    return root;
}

Node* CsbReader::createNode(const std::string& file) {
    const std::optional<CsbNodeData> root = readData(file);
    return root ? createNodeFromData(*root, file) : nullptr;
}

// Each call has its own TreeBuilder, so the record of logged classes starts empty for each tree.
Node* CsbReader::createNodeFromData(const CsbNodeData& root, const std::string& source) {
    return TreeBuilder(source).build(root);
}

}  // namespace engine
