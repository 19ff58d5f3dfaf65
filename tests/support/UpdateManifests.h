/*
 * Builds the JSON text of a manifest from files held in memory, so sizes and hashes match the
 * bytes a test serves. manifestJson sends every caller's string through jsonString and every
 * content through sha256Hex, then joins the pieces by hand without a JSON library.
 */
#pragma once

#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <string>

// Update manifests as the asset-update manager reads them, for tests that serve them over loopback.
namespace update_manifests {

inline std::string sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        // High half first, so the byte 0xaf becomes "af" and a digest of 32 bytes gives 64
        // lower-case digits.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

inline std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// A manifest listing `files` (path → content) with their real sizes and hashes.
inline std::string manifestJson(const std::string& version, const std::string& remoteUrl,
                                const std::string& packageUrl,
                                const std::map<std::string, std::string>& files) {
    std::string assets;
    for (const auto& [path, content] : files) {
        // The comma goes before every entry but the first. The map is sorted by path, so equal
        // files give equal text.
        assets += (assets.empty() ? "" : ",") + jsonString(path) +
                  ":{\"size\":" + std::to_string(content.size()) + ",\"sha256\":\"" + sha256Hex(content) +
                  "\"}";
    }
    return "{\"version\":" + jsonString(version) + ",\"remoteManifestUrl\":" + jsonString(remoteUrl) +
           ",\"packageUrl\":" + jsonString(packageUrl) + ",\"assets\":{" + assets + "}}";
}

}  // namespace update_manifests
