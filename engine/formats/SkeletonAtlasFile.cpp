/*
 * Turns a skeleton atlas into JSON text and back, with the reading side holding the rules for
 * both. decode checks the byte count, parses, and hands the document to decodeDocument, which
 * checks format and version before the picture name and the regions. encode writes unchecked, then
 * puts its own bytes through decode and compares the result with its input. A field added to the
 * data therefore needs both writing and reading here, or encode fails once it holds something
 * other than its default.
 */
#include "engine/formats/SkeletonAtlasFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace engine {
namespace {

constexpr const char* kFormatName = "princess-atlas";
constexpr int kVersion = 1;
// Counted in bytes, not characters, for picture and region names alike.
constexpr std::size_t kMaxNameLength = 128;

using JsonValue = rapidjson::Value;

std::string encodeUnchecked(const SkeletonAtlasData& atlas) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("format");
    writer.String(kFormatName);
    writer.Key("version");
    writer.Int(kVersion);
    writer.Key("image");
    // The length is passed along so that a zero byte inside a name is written out, not taken for
    // its end; the reader then judges the whole name.
    writer.String(atlas.image.c_str(), static_cast<rapidjson::SizeType>(atlas.image.size()));
    writer.Key("regions");
    writer.StartArray();
    for (const SkeletonAtlasRegion& region : atlas.regions) {
        writer.StartObject();
        writer.Key("name");
        writer.String(region.name.c_str(), static_cast<rapidjson::SizeType>(region.name.size()));
        writer.Key("rect");
        writer.StartArray();
        // In the order readRect expects: x, y, width, height. A float widens to double without
        // loss, so it can come back equal. NaN and infinity are not written as numbers, which
        // makes encode's own decode refuse the result.
        for (float value :
             {region.rect.origin.x, region.rect.origin.y, region.rect.size.width, region.rect.size.height})
            writer.Double(value);
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// A picture name that cannot leave the atlas's folder.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool readRect(const JsonValue& value, Rect& out) {
    if (!value.IsArray() || value.Size() != 4)
        return false;
    float numbers[4];
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        if (!value[i].IsNumber())
            return false;
        // The range is tested on the double, before narrowing, so a number too large for a float
        // never reaches the cast. Zero is allowed, for sizes too.
        const double number = value[i].GetDouble();
        if (!std::isfinite(number) || number < 0 || number > SkeletonAtlasFile::kMaxPixels)
            return false;
        numbers[i] = static_cast<float>(number);
    }
    out = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    // Numbers that pass one by one can still reach too far together: x 8000 with width 300 ends at
    // 8300, over 8192.
    return out.getMaxX() <= SkeletonAtlasFile::kMaxPixels && out.getMaxY() <= SkeletonAtlasFile::kMaxPixels;
}

// May leave `out` partly filled when it returns false, so the caller drops it. Empty and repeated
// names are accepted.
bool readRegion(const JsonValue& value, SkeletonAtlasRegion& out) {
    if (!value.IsObject())
        return false;
    const auto name = value.FindMember("name");
    const auto rect = value.FindMember("rect");
    if (name == value.MemberEnd() || !name->value.IsString() ||
        name->value.GetStringLength() > kMaxNameLength || rect == value.MemberEnd())
        return false;
    out.name.assign(name->value.GetString(), name->value.GetStringLength());
    return readRect(rect->value, out.rect);
}

std::optional<SkeletonAtlasData> decodeDocument(const rapidjson::Document& document, std::string& error) {
    // The order of the tests matters: a member must be known to exist, and to have the right type,
    // before its value is read. Another version number is refused outright, older or newer.
    if (!document.IsObject() || !document.HasMember("format") || !document["format"].IsString() ||
        std::string_view(document["format"].GetString()) != kFormatName || !document.HasMember("version") ||
        !document["version"].IsInt() || document["version"].GetInt() != kVersion) {
        error = std::string("not a ") + kFormatName + " file of version " + std::to_string(kVersion);
        return std::nullopt;
    }
    SkeletonAtlasData atlas;
    const auto image = document.FindMember("image");
    if (image == document.MemberEnd() || !image->value.IsString() ||
        !isPlainFileName(std::string_view(image->value.GetString(), image->value.GetStringLength()))) {
        error = "\"image\" is not a plain file name";
        return std::nullopt;
    }
    // Copied, because the document owns the text and is gone by the time decode returns.
    atlas.image.assign(image->value.GetString(), image->value.GetStringLength());
    const auto regions = document.FindMember("regions");
    if (regions == document.MemberEnd() || !regions->value.IsArray() ||
        regions->value.Size() > SkeletonAtlasFile::kMaxRegions) {
        error = "\"regions\" missing, not a list or too long";
        return std::nullopt;
    }
    for (const JsonValue& entry : regions->value.GetArray()) {
        SkeletonAtlasRegion region;
        if (!readRegion(entry, region)) {
            // The failed region is not in the list yet, so the list's size is its index from zero:
            // a bad third entry is reported as region 2.
            error = "region " + std::to_string(atlas.regions.size()) +
                    ": a name and a rect of four pixel counts within " +
                    std::to_string(static_cast<int>(SkeletonAtlasFile::kMaxPixels)) + " expected";
            return std::nullopt;
        }
        atlas.regions.push_back(std::move(region));
    }
    return atlas;
}

}  // namespace

std::string SkeletonAtlasFile::encode(const SkeletonAtlasData& atlas, std::string* error) {
    std::string bytes = encodeUnchecked(atlas);
    std::string reason;
    const std::optional<SkeletonAtlasData> back = decode(bytes, &reason);
    // Comparing catches what decode accepts but does not give back unchanged. The limits on file
    // size and region count reach encode through the same call.
    if (!back || !(*back == atlas)) {
        if (error)
            *error = back ? "the atlas does not survive a round trip" : reason;
        return {};
    }
    return bytes;
}

std::optional<SkeletonAtlasData> SkeletonAtlasFile::decode(std::string_view bytes, std::string* error) {
    std::string reason;
    std::optional<SkeletonAtlasData> atlas;
    // Tested before parsing, so an oversized file costs no parsing work or memory.
    if (bytes.size() > kMaxFileBytes) {
        reason = "file larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        rapidjson::Document document;
        // Iterative: a hostile file of nested brackets must not run the stack out.
        document.Parse<rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
        if (document.HasParseError())
            reason = std::string("not valid JSON: ") + rapidjson::GetParseError_En(document.GetParseError());
        else
            atlas = decodeDocument(document, reason);
    }
    // The reason is gathered locally, so `error` is left untouched on success.
    if (!atlas && error)
        *error = reason;
    return atlas;
}

}  // namespace engine
