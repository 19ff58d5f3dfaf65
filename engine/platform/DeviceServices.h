#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

// What the game asks of the device: opening a web or store page, the screen density and the user's
// language. Main thread only.
class DeviceServices {
public:
    // With this variable set to a file name, openURL appends the URL there instead of launching anything.
    static constexpr const char* kOpenUrlLogVariable = "PRINCESS_OPEN_URL_LOG";
    static constexpr float kDefaultDpi = 160.f;
    // Decides whether and when an accepted URL opens: handed the URL and the function that opens it, it
    // may call that function at once, later (on the main thread) or never.
    using OpenGate = std::function<void(const std::string& url, std::function<void()> open)>;

    // The process-wide instance, created on first use.
    static DeviceServices* getInstance();
    // Drops the instance and its overrides (tests).
    static void destroyInstance();

    // Opens an http://, https:// or market:// URL with xdg-open, handed over as one argument (no shell
    // ever sees it). Anything else is refused with a log line. True when the opener was started (or the
    // URL was logged); the page itself may still fail to open.
    bool openURL(const std::string& url);
    // With a gate set, every URL openURL accepts goes to the gate instead (openURL then answers true);
    // an empty gate opens URLs directly again.
    void setOpenGate(OpenGate gate) { openGate_ = std::move(gate); }
    // Whether openURL would accept `url`.
    [[nodiscard]] static bool isOpenableUrl(const std::string& url);

    // The override if set, else the primary display's density while SDL video runs, else 160.
    [[nodiscard]] float getDPI() const;
    // Forces getDPI's answer; 0 goes back to asking the display.
    void setDPIOverride(float dpi);

    // The two-letter language of the user's locale (LC_ALL, then LC_MESSAGES, then LANG), "en" when the
    // locale names none.
    [[nodiscard]] std::string getCurrentLanguageCode() const;
    // The two-letter language of a locale name: "fr_FR.UTF-8" gives "fr", "C", "POSIX" or "" give "en".
    [[nodiscard]] static std::string languageCodeFromLocale(const std::string& locale);
    // "linux".
    [[nodiscard]] std::string getPlatformName() const { return "linux"; }

private:
    DeviceServices() = default;

    bool openNow(const std::string& url) const;
    bool appendToLog(const std::string& file, const std::string& url) const;
    bool launchOpener(const std::string& url) const;

    float dpiOverride_ = 0.f;
    OpenGate openGate_;
};

}  // namespace engine
