/*
 * Stores a tree of layout nodes as JSON text and reads it back. Encoding writes a format name, a
 * version and the root node, leaving out many members that equal their defaults, then decodes its
 * own output and returns it only if that succeeds. Decoding checks the size and the header, then
 * walks the nodes depth first, filling default-constructed CsbNodeData so that omitted members get
 * the same defaults. The first problem ends the walk, and the caller gets a whole tree or nothing.
 */
#include "engine/formats/CsbFile.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/base/JsonText.h"

namespace engine {
namespace {

// Both values are written by encode and must match exactly in Decoder::header, so changing either
// one makes the files stored before unreadable.
constexpr const char* kFormatName = "princess-layout";
constexpr int kVersion = 1;

using JsonValue = rapidjson::Value;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// These two words are also the ones toDirection accepts; the two functions have to change
// together.
const char* directionName(CsbBarDirection direction) {
    return direction == CsbBarDirection::Right ? "right" : "left";
}

// --- Writing ------------------------------------------------------------------------------------------

// Writes the members of one object; the "Changed" forms only when the value is not the format's default.
// Floats go out as the double they widen to: the text then reads back to exactly the same float.
class FieldWriter {
public:
    explicit FieldWriter(JsonWriter& writer) : writer_(writer) {}

    void text(const char* key, const std::string& value) {
        writer_.Key(key);
        writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    void pair(const char* key, float first, float second) {
        writer_.Key(key);
        writer_.StartArray();
        writer_.Double(first);
        writer_.Double(second);
        writer_.EndArray();
    }
    void image(const char* key, const CsbImage& image) {
        // An unset image is left out altogether, since toImage refuses an object with an empty
        // name.
        if (!image.isSet())
            return;
        writer_.Key(key);
        writer_.StartObject();
        text(image.source == CsbImage::Source::File ? "file" : "frame", image.name);
        writer_.EndObject();
    }
    void textChanged(const char* key, const std::string& value, const std::string& fallback) {
        if (value != fallback)
            text(key, value);
    }
    void wholeChanged(const char* key, int value, int fallback) {
        if (value == fallback)
            return;
        writer_.Key(key);
        writer_.Int(value);
    }
    void numberChanged(const char* key, float value, float fallback) {
        // The comparison is exact, so a value one bit away from the default is still written. NaN
        // equals nothing, so it also gets past this test and is left for the decode inside encode
        // to refuse.
        if (value == fallback)
            return;
        writer_.Key(key);
        writer_.Double(value);
    }
    void pairChanged(const char* key, const Vec2& value, const Vec2& fallback) {
        if (value != fallback)
            pair(key, value.x, value.y);
    }

private:
    // Held by reference, so several FieldWriters over one JsonWriter continue the same text, as
    // those of writeNode and writeLook do.
    JsonWriter& writer_;
};

// Adds its members to the object writeNode has already opened, so it may only be called between
// that StartObject and EndObject.
void writeLook(JsonWriter& writer, const CsbNodeData& node, const CsbNodeData& defaults) {
    FieldWriter fields(writer);
    if (node.visible != defaults.visible) {
        writer.Key("visible");
        writer.Bool(node.visible);
    }
    fields.wholeChanged("opacity", node.opacity, defaults.opacity);
    if (node.color != defaults.color) {
        writer.Key("color");
        writer.StartArray();
        for (uint8_t channel : {node.color.r, node.color.g, node.color.b})
            writer.Uint(channel);
        writer.EndArray();
    }
    fields.image("image", node.image);
    fields.image("pressedImage", node.pressedImage);
    fields.image("disabledImage", node.disabledImage);
}

void writeNode(JsonWriter& writer, const CsbNodeData& node) {
    // The reader starts from a default-constructed CsbNodeData as well, which is what makes
    // leaving a member out lossless. Changing a default in that type therefore changes what stored
    // files without the member mean.
    static const CsbNodeData defaults;
    FieldWriter fields(writer);
    writer.StartObject();
    fields.text("class", node.className);
    fields.textChanged("name", node.name, defaults.name);
    fields.wholeChanged("tag", node.tag, defaults.tag);
    fields.wholeChanged("z", node.zOrder, defaults.zOrder);
    fields.pairChanged("position", node.position, defaults.position);
    fields.pairChanged("anchor", node.anchor, defaults.anchor);
    // Size is optional rather than defaulted: a set size is written even when it is 0 by 0, and a
    // missing member reads back as no size.
    if (node.size)
        fields.pair("size", node.size->width, node.size->height);
    // The two factors travel as one pair, so a change in either writes both: scaleX 2 with an
    // unchanged scaleY of 1 gives [2.0,1.0].
    fields.pairChanged("scale", Vec2(node.scaleX, node.scaleY), Vec2(defaults.scaleX, defaults.scaleY));
    fields.numberChanged("rotation", node.rotation, defaults.rotation);
    writeLook(writer, node, defaults);
    fields.textChanged("particle", node.particleFile, defaults.particleFile);
    fields.numberChanged("percent", node.percent, defaults.percent);
    fields.textChanged("direction", directionName(node.direction), directionName(defaults.direction));
    if (!node.children.empty()) {
        writer.Key("children");
        writer.StartArray();
        for (const CsbNodeData& child : node.children)
            writeNode(writer, child);
        writer.EndArray();
    }
    writer.EndObject();
}

// --- Reading ------------------------------------------------------------------------------------------

bool toFloat(const JsonValue& value, float& out) {
    if (!value.IsNumber())
        return false;
    const double number = value.GetDouble();
    // The limit is tested on the double, before narrowing could overflow or round it. NaN compares
    // false with any limit, so isfinite is needed to refuse it.
    if (!std::isfinite(number) || std::fabs(number) > CsbFile::kMaxMagnitude)
        return false;
    out = static_cast<float>(number);
    return true;
}

bool toPair(const JsonValue& value, float& first, float& second) {
    // The array and size tests must come first, since indexing is only valid after them. On
    // failure first may already be overwritten: [1,"x"] sets it to 1 and returns false. That is
    // harmless here because a refused member discards the whole document.
    return value.IsArray() && value.Size() == 2 && toFloat(value[0], first) && toFloat(value[1], second);
}

// Escapes can spell what raw bytes may not (a lone surrogate, "\u0000"): the text is checked once
// unescaped, so nothing is read that the writer would refuse to write.
bool toText(const JsonValue& value, std::string& out) {
    // The length counts UTF-8 bytes, not characters: "é" takes 2 of the allowance.
    if (!value.IsString() || value.GetStringLength() > CsbFile::kMaxTextLength)
        return false;
    // Built with the explicit length, so a NUL inside the text is seen by the search instead of
    // cutting the text short.
    const std::string_view text(value.GetString(), value.GetStringLength());
    if (text.find('\0') != std::string_view::npos || !JsonText::isValidUtf8(text))
        return false;
    out.assign(value.GetString(), value.GetStringLength());
    return true;
}

bool toByte(const JsonValue& value, int& out) {
    // IsInt goes by how the number was parsed: 255 passes, while 255.0 is a double and is refused,
    // as are -1 and 256.
    if (!value.IsInt() || value.GetInt() < 0 || value.GetInt() > 255)
        return false;
    out = value.GetInt();
    return true;
}

bool toColor(const JsonValue& value, Color3B& out) {
    int channels[3] = {};
    if (!value.IsArray() || value.Size() != 3)
        return false;
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        if (!toByte(value[i], channels[i]))
            return false;
    }
    // Assigned only once all three channels have passed, so a refused colour leaves out untouched.
    out = Color3B{static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                  static_cast<uint8_t>(channels[2])};
    return true;
}

bool toImage(const JsonValue& value, CsbImage& out) {
    if (!value.IsObject())
        return false;
    const bool hasFile = value.HasMember("file");
    // Equal answers mean both keys are present or neither is; exactly one of them has to name the
    // picture.
    if (hasFile == value.HasMember("frame"))
        return false;
    CsbImage image{hasFile ? CsbImage::Source::File : CsbImage::Source::Frame, {}};
    if (!toText(value[hasFile ? "file" : "frame"], image.name) || image.name.empty())
        return false;
    out = std::move(image);
    return true;
}

bool toDirection(const JsonValue& value, CsbBarDirection& out) {
    std::string name;
    if (!toText(value, name) || (name != "left" && name != "right"))
        return false;
    out = name == "right" ? CsbBarDirection::Right : CsbBarDirection::Left;
    return true;
}

// Walks the document; the first problem met stops it and is kept in `error`.
class Decoder {
public:
    // Meant for one call per Decoder, because nodeCount_ is never set back to zero.
    std::optional<CsbNodeData> document(std::string_view bytes);
    std::string error;

private:
    using Take = std::function<bool(const JsonValue&)>;

    bool header(const rapidjson::Document& document);
    bool node(const JsonValue& value, int depth, const std::string& path, CsbNodeData& out);
    bool fields(const JsonValue& value, CsbNodeData& out);
    bool geometry(const JsonValue& value, CsbNodeData& out);
    bool look(const JsonValue& value, CsbNodeData& out);
    bool children(const JsonValue& value, int depth, const std::string& path, CsbNodeData& out);
    // Hands member `key` of `object` to `take`; an absent member is fine, one `take` refuses is not.
    bool field(const JsonValue& object, const char* key, const char* expected, const Take& take);

    // What is wrong with the current node, without saying which node it is; node() puts the path
    // in front and stores the result in error.
    std::string problem_;
    // Counts over the whole document, not per list, so many small lists reach kMaxNodes just as
    // one long list does.
    std::size_t nodeCount_ = 0;
};

std::optional<CsbNodeData> Decoder::document(std::string_view bytes) {
    // Tested before parsing, so an oversized input costs no parse work or memory.
    if (bytes.size() > CsbFile::kMaxFileBytes) {
        error = "larger than " + std::to_string(CsbFile::kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    rapidjson::Document document;
    // The node walk below stops at kMaxDepth itself; the parser's own limit only has to leave room for
    // the containers a node level takes (its object, its children list, a picture).
    constexpr int kContainersPerLevel = 3;
    if (!JsonText::parse<rapidjson::kParseValidateEncodingFlag>(
            bytes, document, error, kContainersPerLevel * (CsbFile::kMaxDepth + 2)))
        return std::nullopt;
    if (!header(document))
        return std::nullopt;
    CsbNodeData root;
    if (!node(document["root"], 0, "root", root))
        return std::nullopt;
    return root;
}

bool Decoder::header(const rapidjson::Document& document) {
    // Compared by hand: RapidJSON's own comparison operators recurse forever under C++20's rewritten ones.
    const auto isLayout = [&document] {
        // FindMember may only be called on an object. The version and root lookups further down
        // rely on this test having passed.
        if (!document.IsObject())
            return false;
        const auto format = document.FindMember("format");
        return format != document.MemberEnd() && format->value.IsString() &&
               std::strcmp(format->value.GetString(), kFormatName) == 0;
    };
    if (!isLayout()) {
        error = std::string("not a scene layout (\"format\" is not \"") + kFormatName + "\")";
        return false;
    }
    const auto version = document.FindMember("version");
    if (version == document.MemberEnd() || !version->value.IsInt() || version->value.GetInt() != kVersion) {
        error = "\"version\" is not " + std::to_string(kVersion);
        return false;
    }
    if (!document.HasMember("root")) {
        error = "no \"root\" node";
        return false;
    }
    return true;
}

// Reads one node and, through children, everything below it. The root has depth 0 and path "root";
// the third child of its first child has depth 2 and path "root/0/2", which is how error messages
// point at a node.
bool Decoder::node(const JsonValue& value, int depth, const std::string& path, CsbNodeData& out) {
    if (depth > CsbFile::kMaxDepth) {
        error = "node " + path + ": nested deeper than " + std::to_string(CsbFile::kMaxDepth) + " levels";
        return false;
    }
    // Counted before the node is read, so the node numbered kMaxNodes is still accepted and the
    // next one stops the walk.
    if (++nodeCount_ > CsbFile::kMaxNodes) {
        error = "more than " + std::to_string(CsbFile::kMaxNodes) + " nodes";
        return false;
    }
    if (!value.IsObject()) {
        error = "node " + path + ": not an object";
        return false;
    }
    if (!fields(value, out)) {
        error = "node " + path + ": " + problem_;
        return false;
    }
    return children(value, depth, path, out);
}

bool Decoder::fields(const JsonValue& value, CsbNodeData& out) {
    if (!value.HasMember("class") || !toText(value["class"], out.className) || out.className.empty()) {
        problem_ = "\"class\" is missing or not a class name";
        return false;
    }
    // Makes a reader for one int member. The returned lambda refers to the field of out that was
    // passed in, not to anything local to whole, so it stays valid after whole returns.
    const auto whole = [](int& target) {
        return [&target](const JsonValue& v) {
            if (!v.IsInt())
                return false;
            target = v.GetInt();
            return true;
        };
    };
    // The && chain stops at the first refused member, so problem_ describes that one. Members are
    // tried in this order, whatever their order in the text, and keys not asked for are ignored.
    return field(value, "name", "text", [&](const JsonValue& v) { return toText(v, out.name); }) &&
           field(value, "tag", "a whole number", whole(out.tag)) &&
           field(value, "z", "a whole number", whole(out.zOrder)) && geometry(value, out) &&
           look(value, out) &&
           field(value, "particle", "text",
                 [&](const JsonValue& v) { return toText(v, out.particleFile); }) &&
           field(value, "percent", "a number from 0 to 100",
                 [&](const JsonValue& v) {
                     // The range is tested after the value has been stored: 100.5 lands in
                     // out.percent, but the refusal then discards the whole tree.
                     return toFloat(v, out.percent) && out.percent >= 0.f && out.percent <= 100.f;
                 }) &&
           field(value, "direction", "\"left\" or \"right\"",
                 [&](const JsonValue& v) { return toDirection(v, out.direction); });
}

bool Decoder::geometry(const JsonValue& value, CsbNodeData& out) {
    const auto pair = [](Vec2& target) {
        return [&target](const JsonValue& v) { return toPair(v, target.x, target.y); };
    };
    constexpr const char* kPair = "a pair of numbers";
    return field(value, "position", kPair, pair(out.position)) &&
           field(value, "anchor", kPair, pair(out.anchor)) &&
           field(value, "size", "a pair of numbers not below 0",
                 [&](const JsonValue& v) {
                     // Read into a local first, so out.size becomes set only when both numbers
                     // have passed.
                     Size size;
                     if (!toPair(v, size.width, size.height) || size.width < 0.f || size.height < 0.f)
                         return false;
                     out.size = size;
                     return true;
                 }) &&
           field(value, "scale", kPair,
                 [&](const JsonValue& v) { return toPair(v, out.scaleX, out.scaleY); }) &&
           field(value, "rotation", "a number", [&](const JsonValue& v) { return toFloat(v, out.rotation); });
}

bool Decoder::look(const JsonValue& value, CsbNodeData& out) {
    const auto image = [](CsbImage& target) {
        return [&target](const JsonValue& v) { return toImage(v, target); };
    };
    constexpr const char* kImage = "an object with one non-empty \"file\" or \"frame\"";
    return field(value, "visible", "true or false",
                 [&](const JsonValue& v) {
                     if (!v.IsBool())
                         return false;
                     out.visible = v.GetBool();
                     return true;
                 }) &&
           field(value, "opacity", "a whole number from 0 to 255",
                 [&](const JsonValue& v) { return toByte(v, out.opacity); }) &&
           field(value, "color", "three whole numbers from 0 to 255",
                 [&](const JsonValue& v) { return toColor(v, out.color); }) &&
           field(value, "image", kImage, image(out.image)) &&
           field(value, "pressedImage", kImage, image(out.pressedImage)) &&
           field(value, "disabledImage", kImage, image(out.disabledImage));
}

bool Decoder::children(const JsonValue& value, int depth, const std::string& path, CsbNodeData& out) {
    const auto found = value.FindMember("children");
    if (found == value.MemberEnd())
        return true;
    if (!found->value.IsArray()) {
        error = "node " + path + ": \"children\" is not a list";
        return false;
    }
    const auto& list = found->value;
    out.children.reserve(list.Size());
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        // The child is added first and filled in place. The reference from back() stays valid
        // during the call, because the recursion grows only the child's own list, never this one.
        out.children.emplace_back();
        if (!node(list[i], depth + 1, path + "/" + std::to_string(i), out.children.back()))
            return false;
    }
    return true;
}

// The expected text completes the message: a percent of 150 in the root's first child ends up as:
// node root/0: "percent" is not a number from 0 to 100.
bool Decoder::field(const JsonValue& object, const char* key, const char* expected, const Take& take) {
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd() || take(found->value))
        return true;
    problem_ = std::string("\"") + key + "\" is not " + expected;
    return false;
}

}  // namespace

// Returns an empty string on failure and fills error only then; a null error is allowed.
std::string CsbFile::encode(const CsbNodeData& root, std::string* error) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    FieldWriter(writer).text("format", kFormatName);
    writer.Key("version");
    writer.Int(kVersion);
    writer.Key("root");
    writeNode(writer, root);
    writer.EndObject();
    std::string bytes(buffer.GetString(), buffer.GetSize());
    // Reading it back is the one check of everything the reader refuses; what passes is what is stored.
    std::string why;
    // This also catches numbers JSON cannot hold: RapidJSON's writer emits nothing for a NaN or
    // infinity, which leaves a key without a value, and the parse fails on that.
    if (!decode(bytes, &why)) {
        if (error)
            *error = "the layout cannot be stored: " + why;
        return {};
    }
    return bytes;
}

std::optional<CsbNodeData> CsbFile::decode(std::string_view bytes, std::string* error) {
    Decoder decoder;
    std::optional<CsbNodeData> root = decoder.document(bytes);
    // On success error is left as it was, so callers should go by the returned optional and not by
    // the text.
    if (!root && error)
        *error = decoder.error;
    return root;
}

}  // namespace engine
