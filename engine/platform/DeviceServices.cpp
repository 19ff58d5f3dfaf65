/*
 * Opens links, reports the screen density and picks the user's language through one process-wide
 * object. A URL first has to pass isOpenableUrl; openURL then hands it to the gate if one is set,
 * or goes straight to openNow, which appends it to a log file or starts xdg-open in a child
 * process. Density and language are looked up afresh on each call; the object itself holds just
 * the density override and the gate.
 */
#include "engine/platform/DeviceServices.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr size_t kMaxUrlLength = 8192;
constexpr std::array<const char*, 3> kOpenableSchemes = {"http://", "https://", "market://"};

// A function-local static is built on first use, so getInstance and destroyInstance share one slot
// whatever the order of static initialisation.
std::unique_ptr<DeviceServices>& instanceSlot() {
    static std::unique_ptr<DeviceServices> instance;
    return instance;
}

bool startsWithIgnoringCase(const std::string& text, const char* prefix) {
    const size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

size_t schemeLength(const std::string& url) {
    for (const char* scheme : kOpenableSchemes) {
        if (startsWithIgnoringCase(url, scheme))
            return std::strlen(scheme);
    }
    return 0;
}

// Spaces, control characters and raw non-ASCII bytes have no place in the links the game builds; refusing
// them keeps a crafted link from smuggling anything past the opener.
bool isPlainUrlText(const std::string& url) {
    return std::all_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7f;
    });
}

// An empty variable counts as unset. The pointer belongs to the environment, so copy the text
// before anything changes a variable.
const char* firstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && value[0] != '\0')
            return value;
    }
    return "";
}

}  // namespace

DeviceServices* DeviceServices::getInstance() {
    auto& instance = instanceSlot();
    if (!instance)
        instance.reset(new DeviceServices());
    return instance.get();
}

void DeviceServices::destroyInstance() {
    instanceSlot().reset();
}

bool DeviceServices::isOpenableUrl(const std::string& url) {
    const size_t scheme = schemeLength(url);
    return scheme > 0 && url.size() > scheme && url.size() <= kMaxUrlLength && isPlainUrlText(url);
}

bool DeviceServices::openURL(const std::string& url) {
    if (!isOpenableUrl(url)) {
        log("DeviceServices: refused to open URL: %s", url.c_str());
        return false;
    }
    if (!openGate_)
        return openNow(url);
    // The instance may be gone (and made anew) by the time the gate lets the URL through.
    openGate_(url, [url] { getInstance()->openNow(url); });
    return true;
}

bool DeviceServices::openNow(const std::string& url) const {
    if (const char* logFile = std::getenv(kOpenUrlLogVariable); logFile && logFile[0] != '\0')
        return appendToLog(logFile, url);
    return launchOpener(url);
}

bool DeviceServices::appendToLog(const std::string& file, const std::string& url) const {
    const int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    const std::string line = url + "\n";
    // URL and newline go out in one write on an O_APPEND descriptor, so the line lands at the end
    // of the file in one piece; a short write counts as failure.
    const bool ok = fd >= 0 && write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (fd >= 0)
        close(fd);
    if (!ok)
        log("DeviceServices: cannot record URL in %s: %s", file.c_str(), std::strerror(errno));
    return ok;
}

bool DeviceServices::launchOpener(const std::string& url) const {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output carries the automation replies; the opener and the browser must not write there.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // argv takes pointers to mutable char, hence local copies instead of the literal and the const
    // reference.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error code, so the message is built from that value and not from
    // errno.
    if (error != 0) {
        log("DeviceServices: cannot start xdg-open: %s", std::strerror(error));
        return false;
    }
    // xdg-open may live as long as the browser it started; reap it off the main thread so it never lingers
    // as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

float DeviceServices::getDPI() const {
    if (dpiOverride_ > 0.f)
        return dpiOverride_;
    float dpi = 0.f;
    // Display 0 is asked for its diagonal density; a failed query or a density of 0 falls through
    // to the default.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.f)
        return dpi;
    return kDefaultDpi;
}

void DeviceServices::setDPIOverride(float dpi) {
    // Negative values become 0, which getDPI treats as no override.
    dpiOverride_ = std::max(dpi, 0.f);
}

std::string DeviceServices::getCurrentLanguageCode() const {
    // The first non-empty variable decides alone: LC_ALL=C with LANG=fr_FR.UTF-8 gives "en", not
    // "fr".
    return languageCodeFromLocale(firstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

std::string DeviceServices::languageCodeFromLocale(const std::string& locale) {
    // Cuts at the first separator, or keeps the whole text without one: "PT-br" leaves "PT" and
    // ends as "pt", while "fil_PH" leaves three letters and falls back to "en".
    const std::string language = locale.substr(0, locale.find_first_of("_.@-"));
    const bool twoLetters = language.size() == 2 && std::isalpha(static_cast<unsigned char>(language[0])) &&
                            std::isalpha(static_cast<unsigned char>(language[1]));
    if (!twoLetters)
        return "en";
    std::string code;
    for (char c : language)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace engine
