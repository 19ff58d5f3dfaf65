/*
 * Turns the command line into a ProgramOptions by looking each argument up in two tables:
 * switches, which stand alone, and valued flags, which consume the argument after them. The first
 * unknown flag or refused value ends the parse with no options and, if asked for, a message. When
 * a flag is repeated the last one wins. The help text is written out separately, so a new option
 * needs an entry in a table and a line in usage.
 */
#include "ProgramOptions.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace {

// Reads WIDTHxHEIGHT and touches `size` only on success. For "1334x750" the x is at index 4, the
// first number must stop exactly there and the second must run to the end of the text.
bool parseSize(const std::string& text, engine::Size& size) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    char* end = nullptr;
    const long width = std::strtol(text.c_str(), &end, 10);
    // Anything between the width and the x is refused, as in "1334 x750".
    if (end != text.c_str() + x)
        return false;
    const long height = std::strtol(text.c_str() + x + 1, &end, 10);
    // Both sides may be 64 to 8192, limits included. The lower limit also catches a missing
    // number, which strtol reads as 0: "x750" and "1334x" both fail here.
    if (*end != '\0' || width < 64 || height < 64 || width > 8192 || height > 8192)
        return false;
    size = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool parseSeed(const std::string& text, std::optional<uint32_t>& seed) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    // Empty text has to be checked by itself, because strtoul then stops at the terminator just as
    // it does after a complete number. The largest seed taken is 4294967295.
    if (text.empty() || *end != '\0' || value > 0xFFFFFFFFul)
        return false;
    seed = static_cast<uint32_t>(value);
    return true;
}

// "house" turns the house ads on, "none" off.
bool parseAds(const std::string& text, std::optional<bool>& houseAds) {
    if (text != "house" && text != "none")
        return false;
    // Written only for a known word, so the option stays unset when the flag is not given.
    houseAds = text == "house";
    return true;
}

}  // namespace

// `error` may be null, and it is written only when the parse fails.
std::optional<ProgramOptions> ProgramOptionsParser::parse(int argc, const char* const* argv,
                                                          std::string* error) {
    ProgramOptions options;
    using Setter = std::function<bool(const std::string&)>;
    // Each setter stores its value in `options` and returns whether it is acceptable. They hold
    // references to the local `options`, so the tables must not outlive this call.
    const std::map<std::string, Setter> valued = {
        {"--size", [&](const std::string& v) { return parseSize(v, options.app.screenSize); }},
        {"--writable",
         [&](const std::string& v) {
             // An empty value is stored too, but the false returned makes the parse drop all the
             // options.
             options.writableDir = v;
             return !v.empty();
         }},
        {"--resources",
         [&](const std::string& v) {
             options.resourcesDir = v;
             return !v.empty();
         }},
        {"--settings",
         [&](const std::string& v) {
             options.settingsFile = v;
             return !v.empty();
         }},
        {"--script",
         [&](const std::string& v) {
             options.app.scriptPath = v;
             return !v.empty();
         }},
        {"--seed", [&](const std::string& v) { return parseSeed(v, options.seed); }},
        {"--log",
         [&](const std::string& v) {
             options.logFile = v;
             return !v.empty();
         }},
        {"--host-log",
         [&](const std::string& v) {
             options.hostLogFile = v;
             return !v.empty();
         }},
        {"--ads", [&](const std::string& v) { return parseAds(v, options.houseAds); }},
        {"--start",
         [&](const std::string& v) {
             options.startMode = v;
             return !v.empty();
         }},
        {"--demo",
         [&](const std::string& v) {
             options.demoDir = v;
             return !v.empty();
         }},
    };
    // --fullscreen and --window set the same field, so whichever comes later decides.
    const std::map<std::string, std::function<void()>> switches = {
        {"--headless", [&] { options.app.headless = true; }},
        {"--offline", [&] { options.offline = true; }},
        {"--verbose", [&] { options.verbose = true; }},
        {"--fullscreen", [&] { options.fullscreen = true; }},
        {"--window", [&] { options.fullscreen = false; }},
        {"--help", [&] { options.help = true; }},
        {"-h", [&] { options.help = true; }},
        {"--version", [&] { options.version = true; }},
    };
    // Starts at 1 because argv[0] is the program's name. Nothing ends the loop early on success,
    // so --help followed by an unknown option is still an error.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (const auto toggle = switches.find(flag); toggle != switches.end()) {
            toggle->second();
        } else if (const auto found = valued.find(flag); found != valued.end()) {
            // The bounds check comes first, so a valued flag at the very end never reads past the
            // arguments. The next argument is taken as the value whatever it looks like: "--log
            // --verbose" logs to a file called "--verbose" and does not turn verbose on.
            if (i + 1 >= argc || !found->second(argv[i + 1])) {
                if (error)
                    *error = "bad or missing value for " + flag;
                return std::nullopt;
            }
            // Steps over the value, which would otherwise be looked up as a flag itself.
            ++i;
        } else {
            if (error)
                *error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    // Done after the loop, so it holds wherever --demo stood among the arguments.
    if (!options.demoDir.empty()) {
        // The tour is a headless run by definition.
        options.app.headless = true;
    }
    return options;
}

std::string ProgramOptionsParser::usage(const std::string& title, const std::vector<std::string>& modes) {
    std::string text =
        title +
        ": picture and dress-up puzzles about princesses for young children.\n"
        "\n"
        "Usage: princess [options]\n"
        "  --fullscreen        start fullscreen (F11 or Alt+Enter toggles; the choice is remembered)\n"
        "  --window            start in a window\n"
        "  --offline           open no network connection at all\n"
        "  --ads house|none    show the maker's house ads between levels, or none (the default)\n"
        "  --verbose           show the debug log on standard error\n"
        "  --log FILE          also write the debug log to FILE\n"
        "  --writable DIR      keep settings, downloads, analytics and photos in DIR\n"
        "  --resources DIR     the asset pack (default: Resources next to the program)\n"
        "  --settings FILE     JSON file overriding build settings\n"
        "  --headless          render offscreen, no audio device, fixed 0.02 s steps\n"
        "  --size WxH          screen size in pixels (default 1334x750)\n"
        "  --script FILE|-     run automation commands from FILE or standard input\n"
        "  --seed N            make every random draw reproducible\n"
        "  --host-log FILE     write every host call as one JSON line to FILE\n"
        "  --start MODE        for testing: enter a screen directly (modes below)\n"
        "  --demo DIR          headless tour of every screen, a screenshot each into DIR\n"
        "  --version           the program's version\n"
        "  --help              this text\n"
        "\n"
        "Keys: Escape goes back (twice quickly on the home screen: quit), F11 or Alt+Enter toggles\n"
        "fullscreen, Ctrl+Q quits.\n"
        "\n"
        "Start modes (testing aids; a player starts at the loading screen):";
    // Each mode brings its own leading space, so the names follow the colon on one line and an
    // empty list leaves nothing after it.
    for (const std::string& mode : modes)
        text += " " + mode;
    return text + "\n";
}
