#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include <curl/curl.h>

#include "engine/network/HttpRequest.h"

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace engine {

// Limits one transfer runs under, copied from the client when the request is sent.
struct TransferLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    uint64_t maxBodyBytes = 64ull << 20;
};

// One blocking GET through libcurl, run on an HTTP worker thread. Only http and https, TLS verified,
// at most five redirects (a transfer that starts on https stays on https), the body capped.
class HttpTransfer {
public:
    // The protocols a redirect of a transfer of `url` may lead to, as libcurl lists them: "https" when
    // `url` starts on https, so no redirect can take the transfer off TLS, else "http,https".
    [[nodiscard]] static const char* redirectProtocolsFor(const std::string& url);

    // `cancel` is polled during the transfer; when it turns true the transfer stops with an error.
    HttpTransfer(const HttpRequest& request, const TransferLimits& limits, const std::atomic<bool>& cancel);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Runs the transfer to its end and returns what came back (never throws).
    [[nodiscard]] HttpResponse perform();

private:
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    bool accept(const char* data, std::size_t length);
    bool openDownload();
    bool finishDownload(bool keep);
    void fail(const std::string& text);

    const HttpRequest& request_;
    TransferLimits limits_;
    const std::atomic<bool>& cancel_;
    uint64_t cap_ = 0;
    uint64_t received_ = 0;
    bool overCap_ = false;
    std::FILE* file_ = nullptr;
    bool createdFile_ = false;
    EVP_MD_CTX* digest_ = nullptr;
    HttpResponse response_;
};

}  // namespace engine
