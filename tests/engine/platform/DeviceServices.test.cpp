/*
 * Checks which URLs DeviceServices agrees to open and how they reach the system opener, and also
 * where the language code and screen density come from. While the variable named by
 * kOpenUrlLogVariable is set, accepted URLs end up in a text file that the tests read back. With
 * it unset, openURL starts xdg-open from PATH, so those tests control PATH as well. Refusals and
 * failed starts are checked through both the return value and the captured log.
 */
#include "engine/platform/DeviceServices.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/PlatformFixture.h"

namespace fs = std::filesystem;
using engine::DeviceServices;

class DeviceServicesTest : public PlatformFixture {
protected:
    static DeviceServices* device() { return DeviceServices::getInstance(); }

    // The base SetUp must come first, because path() needs the root_ it creates. The variable is
    // set again for each test since some tests unset it.
    void SetUp() override {
        PlatformFixture::SetUp();
        urlLog_ = path("opened-urls.txt");
        setenv(DeviceServices::kOpenUrlLogVariable, urlLog_.c_str(), 1);
    }

    // Puts a stand-in xdg-open first on PATH that records how many arguments it got and the first one.
    std::string installRecordingOpener() {
        // The script writes to a .tmp file and renames it when done. awaitFile polls for the final
        // name, so it cannot pick up a half-written record.
        const std::string record = path("opener-record.txt");
        const std::string script =
            writeFile("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record +
                                          ".tmp\"\nmv \"" + record + ".tmp\" \"" + record + "\"\n");
        // writeFile creates an ordinary file, which cannot be started as a command without the
        // execute bits.
        chmod(script.c_str(), 0755);
        // The system folders stay on PATH because the script itself runs mv.
        setenv("PATH", (path("bin") + ":/usr/bin:/bin").c_str(), 1);
        unsetenv(DeviceServices::kOpenUrlLogVariable);
        return record;
    }

    // Waits for the child to write its record; the opener is a separate process, so it finishes in its
    // own time.
    static std::string awaitFile(const std::string& file) {
        // Gives up after 1000 waits of 10 ms, about ten seconds. If the file has still not
        // appeared, readFile returns an empty string and the caller's comparison fails instead of
        // hanging.
        for (int i = 0; i < 1000 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return readFile(file);
    }

    std::string urlLog_;
};

TEST_F(DeviceServicesTest, AcceptedUrlsAreRecordedVerbatim) {
    // The last entry shows that the scheme is matched without regard to case, while the recorded
    // text keeps its capitals.
    const std::vector<std::string> urls = {
        "http://localhost/page",
        "https://localhost/store?id=com.maker.princess&hl=fr",
        "market://details?id=com.maker.princess",
        "HTTPS://LOCALHOST/UPPER",
    };
    std::string expected;
    for (const std::string& url : urls) {
        EXPECT_TRUE(device()->openURL(url)) << url;
        expected += url + "\n";
    }
    EXPECT_EQ(readFile(urlLog_), expected);
    EXPECT_EQ(countLogged("refused"), 0);
}

TEST_F(DeviceServicesTest, OtherSchemesAndOddCharactersAreRefused) {
    // Besides foreign schemes, the list has an empty string, a scheme with nothing after it, extra
    // text before the scheme, a space, a newline, bytes outside ASCII and a URL of more than 9000
    // characters.
    const std::vector<std::string> urls = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://localhost/file",
        "mailto:someone@localhost",
        "",
        "https://",
        "xhttps://localhost/",
        " https://localhost/",
        "https://localhost/a b",
        "https://localhost/\n--help",
        "https://localhost/\xc3\xa4",
        "https://localhost/" + std::string(9000, 'a'),
    };
    for (const std::string& url : urls) {
        EXPECT_FALSE(DeviceServices::isOpenableUrl(url)) << url;
        EXPECT_FALSE(device()->openURL(url)) << url;
    }
    // Every URL is checked twice above, but only openURL logs, so the 12 URLs give 12 lines.
    EXPECT_EQ(countLogged("DeviceServices: refused to open URL"), static_cast<int>(urls.size()));
    EXPECT_FALSE(fs::exists(urlLog_));
}

TEST_F(DeviceServicesTest, AGateDecidesWhenAcceptedUrlsOpen) {
    std::vector<std::string> held;
    std::vector<std::function<void()>> openers;
    // The gate gets the URL and a callback that does the opening. Storing the callback leaves the
    // URL pending.
    device()->setOpenGate([&](const std::string& url, std::function<void()> open) {
        held.push_back(url);
        openers.push_back(std::move(open));
    });
    // The result is true once the gate has taken the URL, although nothing has opened yet.
    EXPECT_TRUE(device()->openURL("https://localhost/first"));
    EXPECT_FALSE(device()->openURL("file:///etc/passwd")) << "a refused URL never reaches the gate";
    EXPECT_EQ(held, std::vector<std::string>{"https://localhost/first"});
    EXPECT_FALSE(fs::exists(urlLog_)) << "nothing opens while the gate holds it";

    openers.at(0)();
    EXPECT_EQ(readFile(urlLog_), "https://localhost/first\n");
    // This goes back to opening at once. It also lets go of a lambda that refers to this test's
    // local vectors, while the singleton lives on until TearDown.
    device()->setOpenGate(nullptr);
    EXPECT_TRUE(device()->openURL("https://localhost/second"));
    EXPECT_EQ(readFile(urlLog_), "https://localhost/first\nhttps://localhost/second\n");
}

TEST_F(DeviceServicesTest, ShellMetacharactersReachTheOpenerAsOneArgument) {
    const std::string record = installRecordingOpener();
    // A shell that expanded the URL would create "pwned" in the working directory. Moving to root_
    // makes such a file visible to the last check and has it deleted with the test folder.
    ASSERT_EQ(chdir(root_.c_str()), 0);
    // In a shell ${IFS} expands to whitespace, so these commands need no literal space, which
    // openURL would refuse.
    const std::string url =
        "https://localhost/?a=$(touch${IFS}pwned)&b=`touch${IFS}pwned`;touch${IFS}pwned|x>pwned";

    ASSERT_TRUE(device()->openURL(url));

    // The leading 1 is the argument count. Waiting for the record first also means the opener has
    // run before "pwned" is looked for.
    EXPECT_EQ(awaitFile(record), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(path("pwned")));
}

TEST_F(DeviceServicesTest, MissingOpenerFailsWithALogLine) {
    fs::create_directories(path("empty-bin"));
    // With only an empty folder on PATH, xdg-open cannot be found, and openURL has to report that
    // failure to its caller.
    setenv("PATH", path("empty-bin").c_str(), 1);
    unsetenv(DeviceServices::kOpenUrlLogVariable);
    EXPECT_FALSE(device()->openURL("https://localhost/"));
    EXPECT_EQ(countLogged("DeviceServices: cannot start xdg-open"), 1);
}

TEST_F(DeviceServicesTest, LanguageComesFromTheLocaleVariablesInOrder) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    };
    // LC_ALL is asked before LC_MESSAGES and LANG, and an empty value counts as unset. Region,
    // encoding and modifier are cut off and the rest is lowercased, so "PT_br" gives "pt". "C",
    // "POSIX", the three-letter "fil" and no locale at all give "en".
    const std::vector<Case> cases = {
        {nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {nullptr, nullptr, "de", "de"},
        {nullptr, nullptr, "PT_br", "pt"},
        {nullptr, nullptr, "sr_RS@latin", "sr"},
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "fil_PH", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, "it_IT.UTF-8", "fr_FR.UTF-8", "it"},
        {"ru_RU.UTF-8", "it_IT.UTF-8", "fr_FR.UTF-8", "ru"},
        {"", "", "es_ES", "es"},
    };
    // A null has to unset the variable; otherwise a value from the previous case or the
    // surrounding environment would decide the result.
    auto put = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const Case& c : cases) {
        put("LC_ALL", c.all);
        put("LC_MESSAGES", c.messages);
        put("LANG", c.lang);
        EXPECT_EQ(device()->getCurrentLanguageCode(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST_F(DeviceServicesTest, DensityDefaultsWithoutVideoAndHonoursTheOverride) {
    EXPECT_EQ(device()->getDPI(), DeviceServices::kDefaultDpi);
    device()->setDPIOverride(320.f);
    EXPECT_EQ(device()->getDPI(), 320.f);
    // Zero switches the override off, so the density returns to the default instead of becoming 0.
    device()->setDPIOverride(0.f);
    EXPECT_EQ(device()->getDPI(), DeviceServices::kDefaultDpi);
}
