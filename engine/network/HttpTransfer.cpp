/*
 * Carries out one GET through libcurl and turns its outcome into an HttpResponse. perform() opens
 * the target file if there is one, sets up the handle and blocks in easyPerform(), which calls
 * back into onData() for body bytes and onProgress() for cancellation. accept() counts the bytes
 * against the cap and stores them in memory, or in the file and its running hash; finishDownload()
 * then keeps or removes the file. An object serves one perform() call, since the response is moved
 * out and the counters are not reset.
 */
#include "engine/network/HttpTransfer.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/network/CurlLibrary.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kAllowedProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";
constexpr std::string_view kSecureScheme = "https:";

std::string toHex(const unsigned char* bytes, unsigned length) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(std::size_t{length} * 2);
    for (unsigned i = 0; i < length; ++i) {
        hex.push_back(digits[bytes[i] >> 4]);
        hex.push_back(digits[bytes[i] & 0x0f]);
    }
    return hex;
}

// Frees the header lines when perform() returns. libcurl does not copy the list it is given, so
// the list has to stay alive until the transfer is over.
struct HeaderList {
    const CurlLibrary& curl;
    curl_slist* list = nullptr;
    ~HeaderList() { curl.slistFreeAll(list); }
};

}  // namespace

const char* HttpTransfer::redirectProtocolsFor(const std::string& url) {
    // Schemes are case-insensitive: "HTTPS://" starts on TLS as well.
    const bool secure =
        url.size() >= kSecureScheme.size() &&
        std::equal(kSecureScheme.begin(), kSecureScheme.end(), url.begin(),
                   [](char wanted, char c) { return wanted == std::tolower(static_cast<unsigned char>(c)); });
    return secure ? kSecureProtocols : kAllowedProtocols;
}

HttpTransfer::HttpTransfer(const HttpRequest& request, const TransferLimits& limits,
                           const std::atomic<bool>& cancel)
    : request_(request), limits_(limits), cancel_(cancel) {
    // A request's cap of 0 means it has none of its own, so the client's applies.
    cap_ = request.maxBodyBytes > 0 ? request.maxBodyBytes : limits.maxBodyBytes;
    response_.tag = request.tag;
}

HttpTransfer::~HttpTransfer() {
    if (file_)
        finishDownload(false);
    EVP_MD_CTX_free(digest_);
}

HttpResponse HttpTransfer::perform() {
    if (!request_.downloadPath.empty() && !openDownload())
        return std::move(response_);
    const CurlLibrary* api = CurlLibrary::get();
    CURL* curl = api ? api->easyInit() : nullptr;
    if (!curl) {
        fail("cannot start a transfer");
        finishDownload(false);
        return std::move(response_);
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HeaderList headers{*api};
    for (const std::string& line : request_.headers)
        headers.list = api->slistAppend(headers.list, line.c_str());

    api->easySetopt(curl, CURLOPT_URL, request_.url.c_str());
    api->easySetopt(curl, CURLOPT_HTTPGET, 1L);
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    api->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocolsFor(request_.url));
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easySetopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    api->easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Worker threads must not have curl touching signals.
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    api->easySetopt(curl, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // Refuses a body whose announced size is over the cap; one that comes without a size is caught
    // by the running count in accept().
    api->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
    api->easySetopt(curl, CURLOPT_HTTPHEADER, headers.list);
    api->easySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::onData);
    api->easySetopt(curl, CURLOPT_WRITEDATA, this);
    api->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
    api->easySetopt(curl, CURLOPT_XFERINFODATA, this);
    // libcurl calls the progress function only when this is 0, and cancellation depends on that
    // call.
    api->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = api->easyPerform(curl);
    api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response_.statusCode);
    api->easyCleanup(curl);

    // The order picks the message: going over the cap or cancelling also makes libcurl return an
    // error code, whose general text would hide the real cause.
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED)
        fail("response larger than " + std::to_string(cap_) + " bytes");
    else if (cancel_.load())
        fail("cancelled");
    else if (code != CURLE_OK)
        fail(errorBuffer[0] ? errorBuffer : api->easyStrerror(code));
    else if (response_.statusCode < 200 || response_.statusCode > 299)
        fail("HTTP status " + std::to_string(response_.statusCode));
    else
        response_.succeeded = true;
    if (file_ && !finishDownload(response_.succeeded))
        response_.succeeded = false;
    return std::move(response_);
}

std::size_t HttpTransfer::onData(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t length = size * count;
    // Reporting fewer bytes than were offered makes libcurl abort the transfer.
    return static_cast<HttpTransfer*>(self)->accept(data, length) ? length : 0;
}

int HttpTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpTransfer*>(self)->cancel_.load() ? 1 : 0;
}

bool HttpTransfer::accept(const char* data, std::size_t length) {
    // Checked before the chunk is stored, so the cap is never passed: with a cap of 100 and 90
    // bytes received, a chunk of 10 is taken and one of 11 stops the transfer.
    if (received_ + length > cap_) {
        overCap_ = true;
        return false;
    }
    received_ += length;
    if (!file_) {
        response_.body.insert(response_.body.end(), data, data + length);
        return true;
    }
    if (std::fwrite(data, 1, length, file_) != length) {
        fail("cannot write " + request_.downloadPath);
        return false;
    }
    return EVP_DigestUpdate(digest_, data, length) == 1;
}

bool HttpTransfer::openDownload() {
    digest_ = EVP_MD_CTX_new();
    file_ = std::fopen(request_.downloadPath.c_str(), "wb");
    // Lets finishDownload() remove the path only if it was really opened here; after a failed
    // fopen() whatever is there stays.
    createdFile_ = file_ != nullptr;
    if (!file_ || !digest_ || EVP_DigestInit_ex(digest_, EVP_sha256(), nullptr) != 1) {
        fail("cannot create " + request_.downloadPath);
        finishDownload(false);
        return false;
    }
    return true;
}

// A kept download is flushed to the disk before anyone renames it into place.
bool HttpTransfer::finishDownload(bool keep) {
    bool written = keep;
    if (file_) {
        if (keep)
            written = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
        // fclose() stands first so that the file is closed even after a failed flush, and its own
        // failure counts as a failed write too.
        written = std::fclose(file_) == 0 && written;
        file_ = nullptr;
    }
    if (keep && written) {
        unsigned char hash[EVP_MAX_MD_SIZE];
        unsigned int hashLength = 0;
        EVP_DigestFinal_ex(digest_, hash, &hashLength);
        response_.sha256 = toHex(hash, hashLength);
        response_.fileSize = received_;
        return true;
    }
    if (keep)
        fail("cannot write " + request_.downloadPath);
    if (createdFile_)
        std::remove(request_.downloadPath.c_str());
    return false;
}

void HttpTransfer::fail(const std::string& text) {
    // The first message wins: after a failed write in accept(), libcurl's general write error
    // would otherwise replace the one naming the path.
    if (response_.errorText.empty())
        response_.errorText = text;
    response_.succeeded = false;
}

}  // namespace engine
