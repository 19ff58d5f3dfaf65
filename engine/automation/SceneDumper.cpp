/*
 * Turns the director's current state into JSON by walking the node tree recursively.
 * dumpRunningScene opens the root object, adds the screen metrics and the scene class, then sends
 * the running scene and the notification node through the same recursive writer that dumpNode
 * uses. The helpers share one RapidJSON writer and append to it in call order, so keys and values
 * must alternate and each started object or array must be ended before its parent goes on. Nodes
 * are reached through const pointers and only read.
 */
#include "engine/automation/SceneDumper.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace engine {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Needs an open object around it, since it emits a key and then its two-element array: "anchor"
// with 0.5 and 0.5 becomes "anchor":[0.5,0.5]. The floats widen to double, so 0.1f is printed as
// 0.10000000149011612 and a reader should compare with a tolerance.
void writePair(JsonWriter& writer, const char* key, float x, float y) {
    writer.Key(key);
    writer.StartArray();
    writer.Double(x);
    writer.Double(y);
    writer.EndArray();
}

// Passing the size keeps a value with an embedded NUL whole; the writer escapes quotes and control
// characters itself.
void writeString(JsonWriter& writer, const char* key, const std::string& value) {
    writer.Key(key);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

// Whether a widget takes touches, and where a list has scrolled to: what a script needs to steer one.
void writeWidget(JsonWriter& writer, const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    // A node that is no widget gets none of these keys, so a reader must treat them as optional;
    // the list keys further down are optional in the same way.
    if (!widget)
        return;
    writer.Key("enabled");
    writer.Bool(widget->isEnabled());
    writer.Key("touchEnabled");
    writer.Bool(widget->isTouchEnabled());
    const auto* list = dynamic_cast<const ListView*>(widget);
    if (!list)
        return;
    writeString(writer, "direction",
                list->getDirection() == ListView::Direction::Horizontal ? "horizontal" : "vertical");
    // As laid out for the last frame drawn or updated.
    const Node* inner = list->getInnerContainer();
    writePair(writer, "innerPosition", inner->getPositionX(), inner->getPositionY());
    writePair(writer, "innerSize", inner->getContentSize().width, inner->getContentSize().height);
    writer.Key("items");
    writer.Uint64(list->getItems().size());
}

// Writes one complete object and calls itself for the children, so the call depth follows the
// depth of the tree. The node must not be null; writeNodeOrNull is the entry for pointers that may
// be.
void writeNode(JsonWriter& writer, const Node* node) {
    writer.StartObject();
    writeString(writer, "class", node->getClassName());
    writeString(writer, "name", node->getName());
    writer.Key("tag");
    writer.Int(node->getTag());
    writer.Key("localZ");
    writer.Int(node->getLocalZOrder());
    writer.Key("globalZ");
    writer.Double(node->getGlobalZOrder());
    writePair(writer, "position", node->getPositionX(), node->getPositionY());
    // The zero vector is the anchor point itself in anchor-relative coordinates, so this gives the
    // place of the anchor in the world, while "position" above is relative to the parent.
    const Vec2 world = node->convertToWorldSpaceAR(Vec2());
    writePair(writer, "worldPosition", world.x, world.y);
    writePair(writer, "anchor", node->getAnchorPoint().x, node->getAnchorPoint().y);
    writePair(writer, "contentSize", node->getContentSize().width, node->getContentSize().height);
    writer.Key("scaleX");
    writer.Double(node->getScaleX());
    writer.Key("scaleY");
    writer.Double(node->getScaleY());
    writer.Key("rotation");
    writer.Double(node->getRotation());
    writer.Key("opacity");
    writer.Int(node->getOpacity());
    writer.Key("visible");
    writer.Bool(node->isVisible());
    // A button draws its pictures itself, so they are not children: report the one shown.
    const auto* button = dynamic_cast<const Button*>(node);
    const auto* sprite = button ? button->getShownPicture() : dynamic_cast<const Sprite*>(node);
    // Both keys are written for nodes without a picture too, as empty strings, so a reader need
    // not test for them.
    writeString(writer, "texture", sprite ? sprite->getTextureFileName() : std::string());
    writeString(writer, "frame", sprite ? sprite->getSpriteFrameName() : std::string());
    writer.Key("actions");
    writer.Uint64(node->getNumberOfRunningActions());
    writeWidget(writer, node);
    writer.Key("children");
    writer.StartArray();
    // Children keep the order of getChildren(); a leaf still gets an empty array.
    for (const Node* child : node->getChildren()) {
        writeNode(writer, child);
    }
    writer.EndArray();
    writer.EndObject();
}

// A key that is already written needs a value, so a missing node becomes a JSON null: with no
// scene running the dump holds "scene":null.
void writeNodeOrNull(JsonWriter& writer, const Node* node) {
    if (node)
        writeNode(writer, node);
    else
        writer.Null();
}

}  // namespace

std::string SceneDumper::sceneClass(const Scene* scene) {
    if (!scene)
        return "";
    std::string own = scene->getClassName();
    // Only the exact name "Scene" is looked through. A scene subclass reports its own name, and a
    // plain scene without children reports "Scene".
    if (own == "Scene" && !scene->getChildren().empty()) {
        // The screens are layers wrapped in a plain scene: the first layer added is the screen.
        return scene->getChildren().front()->getClassName();
    }
    return own;
}

std::string SceneDumper::dumpNode(const Node* node) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writeNode(writer, node);
    // The pointer belongs to the local buffer; building the returned string copies the text before
    // the buffer is destroyed.
    return buffer.GetString();
}

std::string SceneDumper::dumpRunningScene() {
    const Director* director = Director::getInstance();
    const Scene* scene = director->getRunningScene();
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writePair(writer, "visibleSize", director->getVisibleSize().width, director->getVisibleSize().height);
    writePair(writer, "visibleOrigin", director->getVisibleOrigin().x, director->getVisibleOrigin().y);
    writePair(writer, "designSize", director->getWinSize().width, director->getWinSize().height);
    writeString(writer, "sceneClass", sceneClass(scene));
    writer.Key("scene");
    writeNodeOrNull(writer, scene);
    // Drawn over every scene by the host (house ads, notes); a script reads and closes them here.
    writer.Key("notification");
    writeNodeOrNull(writer, director->getNotificationNode());
    // The root object must be ended before the buffer is read, or the text would lack its closing
    // brace.
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace engine
