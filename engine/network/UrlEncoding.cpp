#include "engine/network/UrlEncoding.h"

#include <curl/curl.h>

namespace engine {

std::string UrlEncoding::percentEncoded(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped)
        return "";
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

}  // namespace engine
