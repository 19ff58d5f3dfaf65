#pragma once

#include <curl/curl.h>

namespace engine {

// libcurl, loaded on the first transfer rather than at start. With it come TLS, Kerberos, LDAP, SSH
// and their kin, about 4 MB resident before a single request; a game that never goes online never
// pays for them.
class CurlLibrary {
public:
    // The loaded library, its global set-up done; null (with a log line, once) where it cannot be
    // loaded. Safe to call from any thread.
    [[nodiscard]] static const CurlLibrary* get();

    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;

private:
    CurlLibrary() = default;
    bool load();

    CURLcode (*globalInit_)(long) = nullptr;
};

}  // namespace engine
