/*
 * Turns manifest JSON into a Manifest, or into nothing plus a one-line error at the first check
 * that fails. The size of the text is bounded before it is parsed; then come the three strings,
 * the assets and, last, the form of the version. The helpers return false on failure, so parse can
 * chain them and stop at the first. Comparing versions does no checking of its own: both arguments
 * must already have passed isValidVersion.
 */
#include "engine/assets/ManifestReader.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/JsonText.h"

namespace engine {
namespace {

// Nine digits keep each part below 1,000,000,000, so the uint64_t sum in versionParts cannot
// overflow.
constexpr std::size_t kMaxVersionPartDigits = 9;
constexpr std::size_t kSha256HexLength = 64;

// An asset's error, saying which asset.
std::string aboutAsset(const std::string& path, const std::string& error) {
    return "asset \"" + path + "\": " + error;
}

// Splits at the dots; the last part is pushed after the loop because no dot follows it, so "1.10"
// gives {1, 10}. An empty string gives {0}.
std::vector<uint64_t> versionParts(std::string_view version) {
    std::vector<uint64_t> parts;
    uint64_t part = 0;
    for (char c : version) {
        if (c == '.') {
            parts.push_back(part);
            part = 0;
        } else {
            part = part * 10 + static_cast<uint64_t>(c - '0');
        }
    }
    parts.push_back(part);
    return parts;
}

bool readString(const rapidjson::Value& object, const char* key, std::string& out, std::string& error) {
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString()) {
        error = std::string("\"") + key + "\" missing or not a string";
        return false;
    }
    // Copying by length keeps a string whole even when it holds an escaped NUL character.
    out.assign(member->value.GetString(), member->value.GetStringLength());
    return true;
}

bool readSha256(const rapidjson::Value& entry, std::string& out) {
    const auto member = entry.FindMember("sha256");
    if (member == entry.MemberEnd() || !member->value.IsString() ||
        member->value.GetStringLength() != kSha256HexLength)
        return false;
    out.assign(member->value.GetString(), kSha256HexLength);
    // Upper-case digests are accepted and stored in lower case. The lambdas take unsigned char
    // because tolower and isxdigit are undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::all_of(out.begin(), out.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool readAsset(const rapidjson::Value& entry, ManifestAsset& asset, std::string& error) {
    if (!entry.IsObject()) {
        error = "not an object";
        return false;
    }
    const auto size = entry.FindMember("size");
    // IsUint64 refuses negative numbers and also ones written with a fraction, such as 12.0.
    if (size == entry.MemberEnd() || !size->value.IsUint64() ||
        size->value.GetUint64() > ManifestReader::kMaxAssetBytes) {
        error = "\"size\" missing, not a whole number or too large";
        return false;
    }
    asset.size = size->value.GetUint64();
    if (!readSha256(entry, asset.sha256)) {
        error = "\"sha256\" is not 64 hex digits";
        return false;
    }
    return true;
}

bool readAssets(const rapidjson::Value& root, Manifest& manifest, std::string& error) {
    const auto assets = root.FindMember("assets");
    if (assets == root.MemberEnd() || !assets->value.IsObject()) {
        error = "\"assets\" missing or not an object";
        return false;
    }
    // Checked before the loop, so an oversized list costs no copying.
    if (assets->value.MemberCount() > ManifestReader::kMaxAssets) {
        error = "too many assets";
        return false;
    }
    for (const auto& member : assets->value.GetObject()) {
        const std::string path(member.name.GetString(), member.name.GetStringLength());
        if (path.size() > ManifestReader::kMaxPathLength) {
            error = "asset path too long";
            return false;
        }
        ManifestAsset asset;
        if (!readAsset(member.value, asset, error)) {
            error = aboutAsset(path, error);
            return false;
        }
        // If a path occurs twice, emplace keeps the first entry and ignores the later one.
        manifest.assets.emplace(path, asset);
    }
    return true;
}

}  // namespace

std::optional<Manifest> ManifestReader::parse(std::string_view json, std::string& error) {
    if (json.size() > kMaxManifestBytes) {
        error = "manifest larger than " + std::to_string(kMaxManifestBytes) + " bytes";
        return std::nullopt;
    }
    rapidjson::Document document;
    if (!JsonText::parse(json, document, error))
        return std::nullopt;
    if (!document.IsObject()) {
        error = "manifest is not a JSON object";
        return std::nullopt;
    }
    Manifest manifest;
    if (!readString(document, "version", manifest.version, error) ||
        !readString(document, "remoteManifestUrl", manifest.remoteManifestUrl, error) ||
        !readString(document, "packageUrl", manifest.packageUrl, error) ||
        !readAssets(document, manifest, error))
        return std::nullopt;
    if (!isValidVersion(manifest.version)) {
        error = "\"version\" is not dot-separated numbers: " + manifest.version;
        return std::nullopt;
    }
    return manifest;
}

// Counts the digits of the current part. A count of zero at a dot or at the end means an empty
// part, so "", ".1", "1..2" and "1." are all refused, as is a part of ten digits.
bool ManifestReader::isValidVersion(std::string_view version) {
    std::size_t digits = 0;
    for (char c : version) {
        if (c == '.') {
            if (digits == 0)
                return false;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < kMaxVersionPartDigits) {
            ++digits;
        } else {
            return false;
        }
    }
    return digits > 0;
}

int ManifestReader::compareVersions(std::string_view a, std::string_view b) {
    std::vector<uint64_t> left = versionParts(a);
    std::vector<uint64_t> right = versionParts(b);
    const std::size_t length = std::max(left.size(), right.size());
    // Missing parts count as zero: "1" becomes {1, 0} against "1.0" and compares equal. Unpadded,
    // the shorter vector would rank lower.
    left.resize(length, 0);
    right.resize(length, 0);
    if (left == right)
        return 0;
    // Vectors compare element by element as numbers, so {1, 2} is below {1, 10}, where text order
    // would say the opposite.
    return left < right ? -1 : 1;
}

}  // namespace engine
