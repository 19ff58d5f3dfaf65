/*
 * Turns a SkeletonData into JSON text and back. SkeletonFile::encode first checks that each index
 * can be turned into a name, lets Encoder write the text, then runs Decoder over the result and
 * compares, so it returns nothing that decode would refuse or read differently. Decoder parses the
 * bytes into a document and fills its own SkeletonData list by list. The text holds names where
 * the data holds indices, so Decoder can only resolve a name once the list it points into has been
 * read: bones before slots, slots before skins, and both before animations.
 */
#include "engine/formats/SkeletonFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace engine {
namespace {

// Encoder writes this name and version and Decoder::run demands both unchanged, so changing either
// one makes files written earlier unreadable.
constexpr const char* kFormatName = "princess-skeleton";
constexpr int kVersion = 1;

using JsonValue = rapidjson::Value;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Gives two lower-case hex digits per channel in the order r, g, b, a, the form Decoder::color
// reads back. {255, 128, 0, 255} becomes "ff8000ff"; the ninth char of the buffer is for the
// terminating zero.
std::string colorText(const Color4B& color) {
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
    return text;
}

// --- Writing ------------------------------------------------------------------------------------------

// Floats go out as the double they widen to, so the text reads back to exactly the same float. Members
// equal to the format's default are left out.
class Encoder {
public:
    // Keeps only a reference to the data, which must outlive the encoder.
    explicit Encoder(const SkeletonData& data) : data_(data), writer_(buffer_) {}

    // Writes the whole document into buffer_ in one pass, so an Encoder serves a single call. The
    // fixed order of the keys keeps equal data giving equal bytes; Decoder finds members by key
    // and does not depend on that order.
    std::string run() {
        writer_.StartObject();
        text("format", kFormatName);
        writer_.Key("version");
        writer_.Int(kVersion);
        writer_.Key("bounds");
        // Origin first, then size, as Decoder::bounds takes them. They are written even when all
        // are zero, because the reader requires "bounds".
        numbers({data_.bounds.origin.x, data_.bounds.origin.y, data_.bounds.size.width,
                 data_.bounds.size.height});
        list("bones", data_.bones, [this](const SkeletonBone& bone) { writeBone(bone); });
        list("slots", data_.slots, [this](const SkeletonSlot& slot) { writeSlot(slot); });
        list("skins", data_.skins, [this](const SkeletonSkin& skin) { writeSkin(skin); });
        list("animations", data_.animations, [this](const SkeletonAnimationData& a) { writeAnimation(a); });
        writer_.EndObject();
        return std::string(buffer_.GetString(), buffer_.GetSize());
    }

private:
    void text(const char* key, const std::string& value) {
        writer_.Key(key);
        writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    void numbers(std::initializer_list<float> values) {
        writer_.StartArray();
        for (float value : values)
            writer_.Double(value);
        writer_.EndArray();
    }
    // The fallback has to equal the value the struct's field starts with, because
    // Decoder::optionalNumber leaves that field alone when the key is absent. With a fallback of
    // 0, a rotation of 0 writes nothing and 45 writes the key. If the two disagreed, the
    // comparison in SkeletonFile::encode would reject the data.
    void numberChanged(const char* key, float value, float fallback) {
        if (value == fallback)
            return;
        writer_.Key(key);
        writer_.Double(value);
    }
    // Writes both parts even if only one differs: a scale of {1, 2} against {1, 1} gives
    // [1.0,2.0].
    void pairChanged(const char* key, const Vec2& value, const Vec2& fallback) {
        if (value == fallback)
            return;
        writer_.Key(key);
        numbers({value.x, value.y});
    }
    template <class T, class Write>
    void list(const char* key, const std::vector<T>& items, const Write& write) {
        // An empty list leaves its key out, which Decoder::array reads as an empty list again.
        if (items.empty())
            return;
        writer_.Key(key);
        writer_.StartArray();
        for (const T& item : items)
            write(item);
        writer_.EndArray();
    }
    // at() throws for an index outside the list, so SkeletonFile::encode checks the indices before
    // it makes an Encoder.
    const std::string& slotName(int index) { return data_.slots.at(static_cast<std::size_t>(index)).name; }
    const std::string& boneName(int index) { return data_.bones.at(static_cast<std::size_t>(index)).name; }

    void writeBone(const SkeletonBone& bone) {
        writer_.StartObject();
        text("name", bone.name);
        // A negative parent means the bone has none, and the missing key says so in the file.
        if (bone.parent >= 0)
            text("parent", boneName(bone.parent));
        pairChanged("position", bone.position, {});
        numberChanged("rotation", bone.rotation, 0.f);
        pairChanged("scale", bone.scale, {1.f, 1.f});
        writer_.EndObject();
    }
    void writeSlot(const SkeletonSlot& slot) {
        writer_.StartObject();
        text("name", slot.name);
        text("bone", boneName(slot.bone));
        if (!slot.attachment.empty())
            text("attachment", slot.attachment);
        // When the key is left out, the reader keeps the colour a new SkeletonSlot starts with, so
        // that colour and this default must agree.
        if (!(slot.color == Color4B{}))
            text("color", colorText(slot.color));
        writer_.EndObject();
    }
    void writeSkin(const SkeletonSkin& skin) {
        writer_.StartObject();
        text("name", skin.name);
        list("attachments", skin.attachments, [this](const SkeletonRegionAttachment& attachment) {
            writer_.StartObject();
            text("slot", slotName(attachment.slot));
            text("name", attachment.name);
            text("region", attachment.region);
            pairChanged("position", attachment.position, {});
            numberChanged("rotation", attachment.rotation, 0.f);
            pairChanged("scale", attachment.scale, {1.f, 1.f});
            // The size has no default in the format: it is written for each attachment, and
            // Decoder::skin refuses an attachment without it.
            writer_.Key("size");
            numbers({attachment.size.width, attachment.size.height});
            writer_.EndObject();
        });
        writer_.EndObject();
    }
    // A linear curve writes nothing, so a key without "curve" has to read back as linear. Stepped
    // is written as a word and a Bezier curve as its four numbers.
    void curve(const SkeletonCurve& curve) {
        if (curve.kind == SkeletonCurve::Kind::Linear)
            return;
        writer_.Key("curve");
        if (curve.kind == SkeletonCurve::Kind::Stepped)
            writer_.String("stepped");
        else
            numbers({curve.x1, curve.y1, curve.x2, curve.y2});
    }
    // Writes one list of keys for any value type and leaves only the value itself to writeValue.
    // Keys go out in their stored order; a list out of time order is caught when
    // SkeletonFile::encode reads the text back.
    template <class Value, class WriteValue>
    void keys(const char* key, const std::vector<SkeletonKey<Value>>& items, const WriteValue& writeValue) {
        list(key, items, [&](const SkeletonKey<Value>& item) {
            writer_.StartObject();
            writer_.Key("time");
            writer_.Double(item.time);
            writer_.Key("value");
            writeValue(item.value);
            curve(item.curve);
            writer_.EndObject();
        });
    }
    void writeAnimation(const SkeletonAnimationData& animation) {
        writer_.StartObject();
        text("name", animation.name);
        writer_.Key("duration");
        writer_.Double(animation.duration);
        const auto pair = [this](const Vec2& value) { numbers({value.x, value.y}); };
        // Inside a timeline only the lists that hold keys are written, but the timeline itself is
        // written even when all three are empty, so the number of timelines survives the round
        // trip.
        list("bones", animation.bones, [&](const SkeletonBoneTimeline& timeline) {
            writer_.StartObject();
            text("bone", boneName(timeline.bone));
            keys("rotate", timeline.rotate, [this](float value) { writer_.Double(value); });
            keys("translate", timeline.translate, pair);
            keys("scale", timeline.scale, pair);
            writer_.EndObject();
        });
        list("slots", animation.slots, [&](const SkeletonSlotTimeline& timeline) {
            writer_.StartObject();
            text("slot", slotName(timeline.slot));
            keys("attachment", timeline.attachment, [this](const std::string& value) {
                writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
            });
            // The temporary string from colorText lives until the call ends, and by then the
            // writer has put its characters into the buffer.
            keys("color", timeline.color,
                 [this](const Color4B& value) { writer_.String(colorText(value).c_str()); });
            writer_.EndObject();
        });
        writer_.EndObject();
    }

    const SkeletonData& data_;
    // Declared before writer_ because members are built in this order and the writer is
    // constructed on the buffer.
    rapidjson::StringBuffer buffer_;
    JsonWriter writer_;
};

// --- Reading ------------------------------------------------------------------------------------------

// Reads one document; the first refusal sets `error_` (with where it happened) and every step after it
// gives up, so a reason is never overwritten.
class Decoder {
public:
    // One call per Decoder: success moves data_ out, and neither error nor keyCount_ is reset.
    std::optional<SkeletonData> run(std::string_view bytes);
    std::string error;

private:
    // Returns false in both cases, so a check can end by returning its result and the false
    // travels up through the && chains to run. The text in where_ is joined in at the moment of
    // failure, so clearing where_ later does not lose it.
    bool fail(const std::string& reason) {
        if (error.empty())
            error = where_ + reason;
        return false;
    }
    bool member(const JsonValue& object, const char* key, const JsonValue*& out, bool required = false);
    bool number(const JsonValue& value, float& out, float low, float high);
    bool length(const JsonValue& value, float& out) {
        return number(value, out, -SkeletonFile::kMaxMagnitude, SkeletonFile::kMaxMagnitude);
    }
    bool pair(const JsonValue& value, Vec2& out);
    bool name(const JsonValue& value, std::string& out);
    bool color(const JsonValue& value, Color4B& out);
    bool curve(const JsonValue& value, SkeletonCurve& out);
    bool optionalNumber(const JsonValue& object, const char* key, float& out);
    bool optionalPair(const JsonValue& object, const char* key, Vec2& out);
    bool optionalName(const JsonValue& object, const char* key, std::string& out);
    bool requiredName(const JsonValue& object, const char* key, std::string& out);
    template <class Item>
    bool array(const JsonValue& object, const char* key, std::size_t limit, const Item& item);
    template <class T>
    bool index(const std::vector<T>& items, const std::string& wanted, int& out, const char* what);
    template <class Value, class ReadValue>
    bool keys(const JsonValue& object, const char* key, std::vector<SkeletonKey<Value>>& out,
              const ReadValue& readValue);

    bool bounds(const JsonValue& root);
    bool bone(const JsonValue& value);
    bool slot(const JsonValue& value);
    bool skin(const JsonValue& value);
    bool animation(const JsonValue& value);
    bool boneTimeline(const JsonValue& value, SkeletonAnimationData& animation);
    bool slotTimeline(const JsonValue& value, SkeletonAnimationData& animation);

    // Filled while reading and searched by index for the names that later parts refer to. After a
    // failure it may hold part of a skeleton, which run does not hand out.
    SkeletonData data_;
    // Counts the keys of all lists in all animations together, because a limit on each list alone
    // would not bound their sum.
    std::size_t keyCount_ = 0;
    // Put in front of a reason; set only while animation reads its timelines, and empty otherwise.
    std::string where_;
};

// Has three results: false for a failure, true with a pointer when the key is there, and true with
// null when an optional key is absent. Callers of the optional form must therefore test the
// pointer too. The pointer leads into the parsed document and is valid only as long as that lives.
bool Decoder::member(const JsonValue& object, const char* key, const JsonValue*& out, bool required) {
    out = nullptr;
    // FindMember needs an object, so a list entry such as 5, or a root that is a list, has to be
    // stopped here.
    if (!object.IsObject())
        return fail("not an object");
    const auto found = object.FindMember(key);
    if (found != object.MemberEnd())
        out = &found->value;
    else if (required)
        return fail(std::string("\"") + key + "\" missing");
    return true;
}

// Both limits are inclusive: with low 0 and high 1, the values 0 and 1 pass and 1.5 is refused.
bool Decoder::number(const JsonValue& value, float& out, float low, float high) {
    if (!value.IsNumber())
        return fail("a number expected");
    const double number = value.GetDouble();
    // Tested as a double, before narrowing, so a value such as 1e300 never reaches the cast to
    // float, which could not represent it.
    if (!std::isfinite(number) || number < low || number > high)
        return fail("number out of range");
    out = static_cast<float>(number);
    return true;
}

// The first number may already be stored when the second is refused. The callers then give up the
// whole item, so a half-read pair is not kept.
bool Decoder::pair(const JsonValue& value, Vec2& out) {
    if (!value.IsArray() || value.Size() != 2)
        return fail("a pair of numbers expected");
    return length(value[0], out.x) && length(value[1], out.y);
}

// The limit counts bytes, not characters: 128 bytes pass and 129 do not, and a letter that takes
// two bytes in UTF-8 counts twice. The text is copied, so the name outlives the document.
bool Decoder::name(const JsonValue& value, std::string& out) {
    if (!value.IsString() || value.GetStringLength() > SkeletonFile::kMaxNameLength)
        return fail("a name of at most " + std::to_string(SkeletonFile::kMaxNameLength) + " bytes expected");
    out.assign(value.GetString(), value.GetStringLength());
    return true;
}

// sscanf does not count %n among its four results, so consumed is checked separately to see that
// the fields used up all eight characters. "ff8000ff" gives 255, 128, 0, 255. In "ff8000fg" the
// last field reads only the "f", consumed is 7, and the colour is refused.
bool Decoder::color(const JsonValue& value, Color4B& out) {
    unsigned r = 0, g = 0, b = 0, a = 0;
    int consumed = 0;
    if (!value.IsString() || value.GetStringLength() != 8 ||
        std::sscanf(value.GetString(), "%2x%2x%2x%2x%n", &r, &g, &b, &a, &consumed) != 4 || consumed != 8)
        return fail("a colour of eight hex digits (rrggbbaa) expected");
    out = Color4B{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                  static_cast<uint8_t>(a)};
    return true;
}

// Accepts "linear" although Encoder leaves that case out. For four numbers, x1 and x2 must lie in
// 0..1 while y1 and y2 may go beyond it: 1.5 is refused as an x and accepted as a y.
bool Decoder::curve(const JsonValue& value, SkeletonCurve& out) {
    if (value.IsString() && std::string_view(value.GetString()) == "stepped") {
        out.kind = SkeletonCurve::Kind::Stepped;
        return true;
    }
    if (value.IsString() && std::string_view(value.GetString()) == "linear") {
        out.kind = SkeletonCurve::Kind::Linear;
        return true;
    }
    if (!value.IsArray() || value.Size() != 4)
        return fail("a curve is \"linear\", \"stepped\" or four numbers");
    out.kind = SkeletonCurve::Kind::Bezier;
    const float big = SkeletonFile::kMaxMagnitude;
    return number(value[0], out.x1, 0.f, 1.f) && number(value[1], out.y1, -big, big) &&
           number(value[2], out.x2, 0.f, 1.f) && number(value[3], out.y2, -big, big);
}

// An absent key succeeds and leaves out as the caller set it, which is how defaults take effect. A
// JSON null is not the same as an absent key: it is a value that is no number, and is refused.
bool Decoder::optionalNumber(const JsonValue& object, const char* key, float& out) {
    const JsonValue* value = nullptr;
    return member(object, key, value) && (!value || length(*value, out));
}

// A key that is present must hold both numbers; one number is not completed from the default.
bool Decoder::optionalPair(const JsonValue& object, const char* key, Vec2& out) {
    const JsonValue* value = nullptr;
    return member(object, key, value) && (!value || pair(*value, out));
}

bool Decoder::optionalName(const JsonValue& object, const char* key, std::string& out) {
    const JsonValue* value = nullptr;
    return member(object, key, value) && (!value || name(*value, out));
}

// With required set, member succeeds only with a pointer, so the value can be used without a null
// test.
bool Decoder::requiredName(const JsonValue& object, const char* key, std::string& out) {
    const JsonValue* value = nullptr;
    return member(object, key, value, true) && name(*value, out);
}

// Hands the entries to item in file order and stops at the first one it refuses. An absent key
// counts as an empty list, the counterpart of Encoder::list.
template <class Item>
bool Decoder::array(const JsonValue& object, const char* key, std::size_t limit, const Item& item) {
    const JsonValue* value = nullptr;
    if (!member(object, key, value))
        return false;
    if (!value)
        return true;
    if (!value->IsArray())
        return fail(std::string("\"") + key + "\" is not a list");
    // Checked before the loop, so a list over the limit is refused before any of its entries is
    // read.
    if (value->Size() > limit)
        return fail(std::string("too many entries in \"") + key + "\"");
    for (const JsonValue& entry : value->GetArray())
        if (!item(entry))
            return false;
    return true;
}

// Finds the first item with the wanted name. If items 0 and 1 are both called "arm", a reference
// to item 1 is written as "arm" and comes back as 0, which SkeletonFile::encode then notices as a
// difference. It sees only what has been read so far, so the order of reading decides which names
// are known.
template <class T>
bool Decoder::index(const std::vector<T>& items, const std::string& wanted, int& out, const char* what) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == wanted) {
            out = static_cast<int>(i);
            return true;
        }
    }
    return fail(std::string("unknown ") + what + " \"" + wanted + "\"");
}

// The counterpart of Encoder::keys: reads time, value and optional curve, and leaves the value's
// type to readValue. Each key is added to out only after all its checks have passed.
template <class Value, class ReadValue>
bool Decoder::keys(const JsonValue& object, const char* key, std::vector<SkeletonKey<Value>>& out,
                   const ReadValue& readValue) {
    return array(object, key, SkeletonFile::kMaxKeys, [&](const JsonValue& entry) {
        // The limit given to array covers this list alone; this count covers the document. A list
        // of 40000 keys followed by one of 30000 passes the first check twice, but fails here at
        // key 65537.
        if (++keyCount_ > SkeletonFile::kMaxKeys)
            return fail("too many keys");
        SkeletonKey<Value> item;
        const JsonValue* time = nullptr;
        const JsonValue* value = nullptr;
        const JsonValue* curveValue = nullptr;
        if (!member(entry, "time", time, true) || !number(*time, item.time, 0.f, SkeletonFile::kMaxTime) ||
            !member(entry, "value", value, true) || !readValue(*value, item.value) ||
            !member(entry, "curve", curveValue) || (curveValue && !curve(*curveValue, item.curve)))
            return false;
        // Equal times are allowed and keep their file order: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4
        // is refused at the third key.
        if (!out.empty() && item.time < out.back().time)
            return fail(std::string("keys of \"") + key + "\" out of time order");
        out.push_back(std::move(item));
        return true;
    });
}

// The origin may be negative, but width and height must be zero or more.
bool Decoder::bounds(const JsonValue& root) {
    const JsonValue* value = nullptr;
    if (!member(root, "bounds", value, true))
        return false;
    if (!value->IsArray() || value->Size() != 4)
        return fail("\"bounds\" is not four numbers");
    Rect& rect = data_.bounds;
    return length((*value)[0], rect.origin.x) && length((*value)[1], rect.origin.y) &&
           number((*value)[2], rect.size.width, 0.f, SkeletonFile::kMaxMagnitude) &&
           number((*value)[3], rect.size.height, 0.f, SkeletonFile::kMaxMagnitude);
}

// The parent is looked up before this bone joins data_.bones, so it has to stand earlier in the
// file. That rules out a bone being its own parent and any cycle, and each parent index is lower
// than its child's.
bool Decoder::bone(const JsonValue& value) {
    SkeletonBone bone;
    std::string parent;
    if (!requiredName(value, "name", bone.name) || !optionalName(value, "parent", parent) ||
        (!parent.empty() && !index(data_.bones, parent, bone.parent, "parent bone")) ||
        !optionalPair(value, "position", bone.position) ||
        !optionalNumber(value, "rotation", bone.rotation) || !optionalPair(value, "scale", bone.scale))
        return false;
    data_.bones.push_back(std::move(bone));
    return true;
}

// Resolves the bone's name against data_.bones, so the bones must already be complete when this
// runs.
bool Decoder::slot(const JsonValue& value) {
    SkeletonSlot slot;
    std::string bone;
    const JsonValue* colorValue = nullptr;
    if (!requiredName(value, "name", slot.name) || !requiredName(value, "bone", bone) ||
        !index(data_.bones, bone, slot.bone, "bone") || !optionalName(value, "attachment", slot.attachment) ||
        !member(value, "color", colorValue) || (colorValue && !color(*colorValue, slot.color)))
        return false;
    data_.slots.push_back(std::move(slot));
    return true;
}

bool Decoder::skin(const JsonValue& value) {
    SkeletonSkin skin;
    if (!requiredName(value, "name", skin.name))
        return false;
    // The attachment limit is shared by all skins. If earlier skins hold 4000, this one may have
    // 96 more. The subtraction below cannot wrap, because each earlier skin was held to what
    // remained at its turn.
    std::size_t total = 0;
    for (const SkeletonSkin& other : data_.skins)
        total += other.attachments.size();
    const bool ok =
        array(value, "attachments", SkeletonFile::kMaxAttachments - total, [&](const JsonValue& entry) {
            SkeletonRegionAttachment attachment;
            std::string slot;
            const JsonValue* size = nullptr;
            Vec2 extent;
            if (!requiredName(entry, "slot", slot) || !index(data_.slots, slot, attachment.slot, "slot") ||
                !requiredName(entry, "name", attachment.name) ||
                !requiredName(entry, "region", attachment.region) ||
                !optionalPair(entry, "position", attachment.position) ||
                !optionalNumber(entry, "rotation", attachment.rotation) ||
                !optionalPair(entry, "scale", attachment.scale) || !member(entry, "size", size, true) ||
                !pair(*size, extent))
                return false;
            attachment.size = Size(extent.x, extent.y);
            skin.attachments.push_back(std::move(attachment));
            return true;
        });
    // The skin joins the data only when all its attachments were read.
    if (ok)
        data_.skins.push_back(std::move(skin));
    return ok;
}

// Adds to the animation being built, not to data_, so a timeline that fails takes its whole
// animation with it. The key lists are optional, and an absent one stays empty.
bool Decoder::boneTimeline(const JsonValue& value, SkeletonAnimationData& animation) {
    SkeletonBoneTimeline timeline;
    std::string bone;
    const auto readPair = [this](const JsonValue& v, Vec2& out) { return pair(v, out); };
    if (!requiredName(value, "bone", bone) || !index(data_.bones, bone, timeline.bone, "bone") ||
        !keys(value, "rotate", timeline.rotate,
              [this](const JsonValue& v, float& out) { return length(v, out); }) ||
        !keys(value, "translate", timeline.translate, readPair) ||
        !keys(value, "scale", timeline.scale, readPair))
        return false;
    animation.bones.push_back(std::move(timeline));
    return true;
}

// Works like boneTimeline, but resolves its target against data_.slots. Attachment keys obey the
// same length limit as other names.
bool Decoder::slotTimeline(const JsonValue& value, SkeletonAnimationData& animation) {
    SkeletonSlotTimeline timeline;
    std::string slot;
    if (!requiredName(value, "slot", slot) || !index(data_.slots, slot, timeline.slot, "slot") ||
        !keys(value, "attachment", timeline.attachment,
              [this](const JsonValue& v, std::string& out) { return name(v, out); }) ||
        !keys(value, "color", timeline.color,
              [this](const JsonValue& v, Color4B& out) { return color(v, out); }))
        return false;
    animation.slots.push_back(std::move(timeline));
    return true;
}

// Reads name and duration first, because the name is needed for the prefix that tells where a
// later failure happened.
bool Decoder::animation(const JsonValue& value) {
    SkeletonAnimationData animation;
    const JsonValue* duration = nullptr;
    if (!requiredName(value, "name", animation.name) || !member(value, "duration", duration, true) ||
        !number(*duration, animation.duration, 0.f, SkeletonFile::kMaxTime))
        return false;
    // From here a reason reads, for example: animation "walk": unknown bone "arm".
    where_ = "animation \"" + animation.name + "\": ";
    const bool ok = array(value, "bones", SkeletonFile::kMaxBones,
                          [&](const JsonValue& entry) { return boneTimeline(entry, animation); }) &&
                    array(value, "slots", SkeletonFile::kMaxSlots,
                          [&](const JsonValue& entry) { return slotTimeline(entry, animation); });
    // Cleared on success and on failure alike, so the prefix does not stick to reasons from the
    // next animation.
    where_.clear();
    if (ok)
        data_.animations.push_back(std::move(animation));
    return ok;
}

// Checks from the outside in: size, JSON syntax, format and version, then the contents. Any
// failure gives nothing and leaves the reason in error.
std::optional<SkeletonData> Decoder::run(std::string_view bytes) {
    // Comes before the parser, so an oversized input costs no parsing time or memory.
    if (bytes.size() > SkeletonFile::kMaxFileBytes) {
        fail("file larger than " + std::to_string(SkeletonFile::kMaxFileBytes) + " bytes");
        return std::nullopt;
    }
    rapidjson::Document document;
    // Iterative: a hostile file of nested brackets must not run the stack out.
    document.Parse<rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
    if (document.HasParseError()) {
        fail(std::string("not valid JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) +
             " at offset " + std::to_string(document.GetErrorOffset()));
        return std::nullopt;
    }
    const JsonValue* format = nullptr;
    const JsonValue* version = nullptr;
    if (!member(document, "format", format, true) || !member(document, "version", version, true))
        return std::nullopt;
    // The version must be the very number kVersion: a higher, lower or fractional one is refused.
    if (!format->IsString() || std::string_view(format->GetString()) != kFormatName || !version->IsInt() ||
        version->GetInt() != kVersion) {
        fail(std::string("not a ") + kFormatName + " file of version " + std::to_string(kVersion));
        return std::nullopt;
    }
    // The order matters, and && keeps it: slots look up bones, skins look up slots, and animations
    // look up both. Moving a list ahead of one it refers to would make its names unknown.
    const bool ok =
        bounds(document) &&
        array(document, "bones", SkeletonFile::kMaxBones, [this](const JsonValue& v) { return bone(v); }) &&
        array(document, "slots", SkeletonFile::kMaxSlots, [this](const JsonValue& v) { return slot(v); }) &&
        array(document, "skins", SkeletonFile::kMaxAttachments,
              [this](const JsonValue& v) { return skin(v); }) &&
        array(document, "animations", SkeletonFile::kMaxAnimations,
              [this](const JsonValue& v) { return animation(v); });
    if (!ok)
        return std::nullopt;
    // A member is not moved by a plain return, so without std::move the whole skeleton would be
    // copied.
    return std::move(data_);
}

}  // namespace

// Gives an empty string on any failure. The error text is written only then and only if the caller
// passed a pointer; on success it is left untouched.
std::string SkeletonFile::encode(const SkeletonData& data, std::string* error) {
    // The writer needs valid indices to name bones and slots; anything else decode checks below.
    const auto validIndex = [](int index, std::size_t count) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    };
    bool indicesValid = true;
    // A parent must come before its child, as Decoder::bone demands. For bone 2, the parents 0, 1
    // and any negative value pass, while 2 and 3 do not; bone 0 can only be without a parent.
    for (std::size_t i = 0; i < data.bones.size(); ++i)
        indicesValid &= data.bones[i].parent < static_cast<int>(i);
    for (const SkeletonSlot& slot : data.slots)
        indicesValid &= validIndex(slot.bone, data.bones.size());
    for (const SkeletonSkin& skin : data.skins)
        for (const SkeletonRegionAttachment& attachment : skin.attachments)
            indicesValid &= validIndex(attachment.slot, data.slots.size());
    for (const SkeletonAnimationData& animation : data.animations) {
        for (const SkeletonBoneTimeline& timeline : animation.bones)
            indicesValid &= validIndex(timeline.bone, data.bones.size());
        for (const SkeletonSlotTimeline& timeline : animation.slots)
            indicesValid &= validIndex(timeline.slot, data.slots.size());
    }
    if (!indicesValid) {
        if (error)
            *error = "a bone or slot index out of range (or a parent after its child)";
        return {};
    }
    std::string bytes = Encoder(data).run();
    // One set of rules: what we write must read back as the same skeleton.
    Decoder check;
    // Limits on counts, name lengths, number ranges and key order are not checked separately here;
    // reading the text back applies them, and the decoder's reason is passed on.
    const std::optional<SkeletonData> back = check.run(bytes);
    // The comparison catches what reads without complaint but comes back different, such as
    // references to items that share a name.
    if (!back || !(*back == data)) {
        if (error)
            *error = back ? "the data does not survive a round trip (duplicate names?)" : check.error;
        return {};
    }
    return bytes;
}

// Uses a new Decoder for each call, so no count or reason carries over from an earlier file.
std::optional<SkeletonData> SkeletonFile::decode(std::string_view bytes, std::string* error) {
    Decoder decoder;
    std::optional<SkeletonData> data = decoder.run(bytes);
    if (!data && error)
        *error = decoder.error;
    return data;
}

}  // namespace engine
