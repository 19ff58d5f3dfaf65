#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What came back for one HttpRequest. Handed to the request's callback on the main thread.
struct HttpResponse {
    std::string tag;
    // True only when the transfer completed and the server answered with a 2xx status.
    bool succeeded = false;
    // The final HTTP status after redirects; 0 when no answer came (refused, time-out, cancelled).
    long statusCode = 0;
    // The body in memory; stays empty for a download to a file.
    std::vector<uint8_t> body;
    // One line saying what went wrong; empty on success.
    std::string errorText;
    // Downloads to a file only: the bytes written and their SHA-256 in lower-case hex.
    uint64_t fileSize = 0;
    std::string sha256;
};

}  // namespace engine
