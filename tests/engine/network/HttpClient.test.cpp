/*
 * Checks the HTTP client against small servers on the loopback interface, so no outside network is
 * needed. A request is sent, worker threads carry it out, and its callback runs on the main thread
 * during a later frame, so the tests must keep running the director's loop to see an answer. The
 * fixture's fetch wraps that cycle for a single request; tests with several requests or none
 * expected to answer send and pump by themselves. The last test runs in a process of its own to
 * see whether the library gets loaded.
 */
#include "engine/network/HttpClient.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/director/Director.h"
#include "support/EngineHarness.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackSocket.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// "hello world\n"
constexpr const char* kHelloSha256 = "a948904f2f0f479b8f8197694b30184b0d2ed1c1cd2a1ec0fb85d299a192a447";

// RTLD_NOLOAD returns a handle only if the library is already in the process, so asking does not
// load it. A handle that is returned adds a reference, which dlclose gives back.
bool httpLibraryLoaded() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

}  // namespace

class HttpClientTest : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        writeFile("www/hello.txt", "hello world\n");
        writeFile("www/big.bin", std::string(4000, 'x'));
        writeFile("www/folder/index.html", "inside");
        server_.emplace(writableDir() + "www");
        // Without a port every later request would fail in a confusing way, so set-up stops here.
        ASSERT_GT(server_->port(), 0);
        HttpClient::getInstance()->setTimeouts(5, 10);
    }
    // The client goes first: destroying it joins its workers, so no transfer is still using the
    // server when that is taken down.
    void TearDown() override {
        HttpClient::destroyInstance();
        server_.reset();
        EngineHarness::TearDown();
    }

    // Sends `request` and runs frames until its callback has run (ten seconds at most).
    HttpResponse fetch(HttpRequest request, const std::string& downloadPath = "") {
        std::optional<HttpResponse> answer;
        // The main thread's id is taken here, where the lambda is made, and compared when the
        // callback runs. The response is copied out so that it outlives the call.
        request.callback = [&answer, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = response;
        };
        if (downloadPath.empty())
            HttpClient::getInstance()->send(std::move(request));
        else
            HttpClient::getInstance()->downloadToFile(std::move(request), downloadPath);
        // Holds even when the transfer is already over, because no frame has run since the request
        // was sent.
        EXPECT_FALSE(answer.has_value()) << "callbacks wait for the next frame";
        pumpUntil([&] { return answer.has_value(); });
        if (answer)
            return *answer;
        // Reached only if the pump gave up. The special text tells this apart from a failure
        // reported by the client.
        HttpResponse none;
        none.errorText = "never answered";
        return none;
    }

    template <class Done>
    void pumpUntil(Done done) {
        // The condition is tested before each frame, so a finished wait costs nothing. 2000 rounds
        // of 5 ms make the ten seconds. Running out is not reported here, so callers check their
        // condition again afterwards.
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine::Director::getInstance()->mainLoop(kStep, nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    static HttpRequest get(const std::string& url, const std::string& tag = "t") {
        HttpRequest request;
        request.url = url;
        request.tag = tag;
        return request;
    }

    // Optional because it needs the writable folder, which is asked for only in SetUp, and so that
    // TearDown can choose when it ends.
    std::optional<LoopbackHttpServer> server_;
};

TEST_F(HttpClientTest, GetReturnsBodyStatusAndTagOnTheMainThread) {
    const HttpResponse response = fetch(get(server_->url("hello.txt"), "greeting"));
    EXPECT_TRUE(response.succeeded) << response.errorText;
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.tag, "greeting");
    EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "hello world\n");
    EXPECT_TRUE(response.errorText.empty());
}

TEST_F(HttpClientTest, WithoutAMainThreadSchedulerTheTransferRunsButItsAnswerIsDropped) {
    // Without a scheduler there is no route back to the main thread, so the downloaded file is the
    // only proof that the transfer ran.
    HttpClient::setMainThreadScheduler(nullptr);
    bool called = false;
    HttpRequest request = get(server_->url("hello.txt"));
    request.callback = [&called](const HttpResponse&) { called = true; };
    const std::string path = writableDir() + "hello.copy";
    HttpClient::getInstance()->downloadToFile(std::move(request), path);
    EXPECT_TRUE(logged("HttpClient: no main-thread scheduler set up"));
    pumpUntil([&path] { return std::filesystem::exists(path); });
    EXPECT_TRUE(std::filesystem::exists(path));
    // A few more frames give a callback the chance to arrive, which makes its absence mean
    // something.
    frames(3);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, RedirectsAreFollowed) {
    // The server answers "folder" with a redirect to "folder/".
    const HttpResponse response = fetch(get(server_->url("folder")));
    EXPECT_TRUE(response.succeeded) << response.errorText;
    EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "inside");
}

TEST_F(HttpClientTest, FailuresCarryStatusAndReason) {
    // With false the socket turns connections away; other tests pass true for one that leaves the
    // client waiting without an answer.
    LoopbackSocket refusing(false);
    struct Case {
        const char* name;
        std::string url;
        long status;
    };
    // Status 0 means that no HTTP answer was received. Only the missing page gets as far as a real
    // status, and even so 404 counts as a failure with its own reason. Schemes other than HTTP
    // fail like a lost connection.
    const Case cases[] = {
        {"not found", server_->url("missing.txt"), 404},
        {"connection refused", refusing.url("x"), 0},
        {"file scheme", "file:///etc/hostname", 0},
        {"ftp scheme", "ftp://127.0.0.1/x", 0},
        {"empty url", "", 0},
    };
    for (const Case& c : cases) {
        const HttpResponse response = fetch(get(c.url, c.name));
        EXPECT_FALSE(response.succeeded) << c.name;
        EXPECT_EQ(response.statusCode, c.status) << c.name;
        EXPECT_EQ(response.tag, c.name);
        EXPECT_FALSE(response.errorText.empty()) << c.name;
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
    LoopbackSocket silent(true);
    // Replaces the longer limits from SetUp, so the test ends after a fraction of a second and
    // well within the pump's ten seconds.
    HttpClient::getInstance()->setTimeouts(1, 0.3);
    const HttpResponse response = fetch(get(silent.url("slow")));
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_NE(response.errorText.find("timed out"), std::string::npos) << response.errorText;
}

TEST_F(HttpClientTest, BodiesOverTheCapFail) {
    // big.bin holds 4000 bytes. fetch takes its request by value, so this one can be changed and
    // sent again below.
    HttpRequest capped = get(server_->url("big.bin"));
    capped.maxBodyBytes = 1000;
    HttpResponse response = fetch(capped);
    EXPECT_FALSE(response.succeeded);
    EXPECT_NE(response.errorText.find("larger than 1000"), std::string::npos) << response.errorText;

    // The client-wide cap applies to a request that sets none of its own, and here it is one byte
    // too small.
    HttpClient::getInstance()->setMaxBodyBytes(3999);
    response = fetch(get(server_->url("big.bin")));
    EXPECT_FALSE(response.succeeded);
    EXPECT_TRUE(response.body.size() <= 3999);

    // The request's own cap wins over the client's 3999, and a body of exactly the cap is allowed.
    capped.maxBodyBytes = 4000;
    EXPECT_TRUE(fetch(capped).succeeded);
}

TEST_F(HttpClientTest, DownloadStreamsToAFileWithItsHash) {
    const std::string path = writableDir() + "hello.part";
    HttpResponse response = fetch(get(server_->url("hello.txt")), path);
    ASSERT_TRUE(response.succeeded) << response.errorText;
    // The content goes to the file, not to memory, so the body stays empty. The size of 12 is
    // eleven characters and the newline.
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(response.fileSize, 12u);
    EXPECT_EQ(response.sha256, kHelloSha256);
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "hello world\n");

    // A failed download leaves nothing behind, not even the error page.
    const std::string missing = writableDir() + "missing.part";
    response = fetch(get(server_->url("missing.txt")), missing);
    EXPECT_FALSE(response.succeeded);
    EXPECT_FALSE(std::filesystem::exists(missing));

    HttpRequest capped = get(server_->url("big.bin"));
    capped.maxBodyBytes = 100;
    const std::string big = writableDir() + "big.part";
    EXPECT_FALSE(fetch(capped, big).succeeded);
    EXPECT_FALSE(std::filesystem::exists(big));

    // The client does not create missing folders; it reports that the file cannot be created.
    response = fetch(get(server_->url("hello.txt")), writableDir() + "no/such/folder/x.part");
    EXPECT_FALSE(response.succeeded);
    EXPECT_NE(response.errorText.find("cannot create"), std::string::npos) << response.errorText;
}

TEST_F(HttpClientTest, ManyRequestsAllComeBackWithTheirTags) {
    std::vector<std::string> tags;
    for (int i = 0; i < 12; ++i) {
        // Indices 0, 3, 6 and 9 ask for a missing page, so four requests fail and eight succeed.
        // The callback works out from the tag alone which result to expect, so a tag attached to
        // the wrong answer is noticed.
        HttpRequest request = get(server_->url(i % 3 == 0 ? "missing.txt" : "hello.txt"), std::to_string(i));
        request.callback = [&tags](const HttpResponse& response) {
            EXPECT_EQ(response.succeeded, std::stoi(response.tag) % 3 != 0) << response.tag;
            tags.push_back(response.tag);
        };
        HttpClient::getInstance()->send(std::move(request));
    }
    pumpUntil([&] { return tags.size() == 12; });
    // Answers may arrive in any order. Sorting by number matters because as text "10" would come
    // before "2". Once sorted, a lost or doubled tag breaks the comparison below.
    std::sort(tags.begin(), tags.end(), [](auto& a, auto& b) { return std::stoi(a) < std::stoi(b); });
    ASSERT_EQ(tags.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(tags[static_cast<std::size_t>(i)], std::to_string(i));
}

TEST_F(HttpClientTest, ShutdownCancelsTransfersInFlightWithoutCallingBack) {
    LoopbackSocket silent(true);
    HttpClient::getInstance()->setTimeouts(60, 600);
    bool called = false;
    for (int i = 0; i < 6; ++i) {
        HttpRequest request = get(silent.url("hang"));
        request.callback = [&called](const HttpResponse&) { called = true; };
        HttpClient::getInstance()->send(std::move(request));
    }
    // Lets some frames pass before the shutdown; the server stays silent, so no request can have
    // been answered by then.
    frames(3);
    // Returns only once the workers are joined; with ten-minute time-outs that needs the cancel.
    HttpClient::destroyInstance();
    // Frames after the shutdown would run any callback that had still been queued.
    frames(3);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, OfflineEveryRequestFailsNextFrameWithoutReachingTheServer) {
    // Offline requests still answer through the callback on a later frame, as fetch checks, so
    // callers need no special path.
    HttpClient::getInstance()->setOffline(true);
    const HttpResponse response = fetch(get(server_->url("hello.txt"), "kept"));
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.errorText, "offline");
    EXPECT_EQ(response.tag, "kept");
    const HttpResponse download = fetch(get(server_->url("hello.txt")), writableDir() + "hello.part");
    EXPECT_FALSE(download.succeeded);
    EXPECT_FALSE(std::filesystem::exists(writableDir() + "hello.part"));
    // The server's own count proves that neither the request nor the download went out.
    EXPECT_EQ(server_->requestsFor("hello.txt"), 0);

    HttpClient::getInstance()->setOffline(false);
    EXPECT_TRUE(fetch(get(server_->url("hello.txt"))).succeeded);
    // The count rising to one shows that the zero above was a real measurement and that going
    // online again takes effect at once.
    EXPECT_EQ(server_->requestsFor("hello.txt"), 1);
}

// In a fresh process: other tests here load the library on purpose.
TEST(HttpClientLibrary, AGameThatStaysOfflineNeverLoadsIt) {
    // In this style the death test starts the test program afresh for its child, so libraries
    // loaded by earlier tests are not there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 if the library is absent, 1 if it was loaded.
    // _Exit ends it at once, without running destructors of static objects or other exit handlers.
    EXPECT_EXIT(
        {
            HttpClient* client = HttpClient::getInstance();
            client->setOffline(true);
            client->setTimeouts(5, 10);
            HttpRequest request;
            request.url = "http://127.0.0.1:9/never";
            client->send(std::move(request));
            std::_Exit(httpLibraryLoaded() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}
