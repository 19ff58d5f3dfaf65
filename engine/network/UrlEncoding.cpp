#include "engine/network/UrlEncoding.h"

namespace engine {
namespace {

// RFC 3986's unreserved characters: the only ones that mean nothing special anywhere in a URL.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlEncoding::percentEncoded(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (const char signedByte : text) {
        const auto c = static_cast<unsigned char>(signedByte);
        if (isUnreserved(c)) {
            result.push_back(signedByte);
        } else {
            result.push_back('%');
            result.push_back(digits[c >> 4]);
            result.push_back(digits[c & 0x0f]);
        }
    }
    return result;
}

}  // namespace engine
