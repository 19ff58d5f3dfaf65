#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/network/HttpResponse.h"

namespace engine {

using HttpCallback = std::function<void(const HttpResponse&)>;

// One GET for HttpClient. The callback is created, run and destroyed on the main thread only.
struct HttpRequest {
    std::string url;
    // Comes back unchanged in the response, so one callback can serve several requests.
    std::string tag;
    // Extra header lines, each "Name: value".
    std::vector<std::string> headers;
    HttpCallback callback;
    // The most body bytes accepted; 0 means the client's cap. A bigger answer fails the request.
    uint64_t maxBodyBytes = 0;
    // When set, the body streams into this file (its folder must exist) instead of memory; the file is
    // removed again if the transfer fails.
    std::string downloadPath;
};

}  // namespace engine
