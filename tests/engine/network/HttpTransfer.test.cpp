#include "engine/network/HttpTransfer.h"

#include <gtest/gtest.h>

#include <string>

using engine::HttpTransfer;

// A loopback server cannot speak TLS that the transfer trusts (it verifies against the system's
// certificates), so the rule is read where the transfer takes it from.
TEST(HttpTransfer, ATransferThatStartsOnHttpsMayOnlyBeRedirectedToHttps) {
    struct Case {
        std::string url;
        std::string redirectProtocols;
    };
    const Case cases[] = {
        {"https://updates.example.com/project.manifest", "https"},
        {"HTTPS://updates.example.com/project.manifest", "https"},
        {"Https://updates.example.com/", "https"},
        {"http://127.0.0.1:8000/number.plist", "http,https"},
        {"httpsx://example.com/", "http,https"},
        {"", "http,https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(HttpTransfer::redirectProtocolsFor(c.url), c.redirectProtocols);
    }
}
