// The princess program end to end: a real headless run driven by automation scripts.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "support/LoopbackHttpServer.h"
#include "support/UpdateManifests.h"

#include "support/ProgramProcess.h"

namespace fs = std::filesystem;

namespace {

// The status stays -1 when the pipe cannot be opened or the shell behind it does not exit
// normally, so it never passes for an exit code of the program.
struct ProgramRun {
    int status = -1;
    std::string output;  // standard output only: the debug log goes to standard error
    std::string errors;  // standard error
};

// How a run is set up beyond its flags.
struct RunSetup {
    // Reaches the program through a file redirected to its standard input. Left empty, the program
    // meets the end of the input at its first read.
    std::string input;
    // Prefixed to the command, e.g. "HOME=/tmp/x".
    std::string environment;
    // Without --writable the program picks its XDG folders itself.
    bool ownWritable = true;
};

// Single quotes keep the shell from splitting or expanding the text. The text must not hold a
// single quote itself, since that would end the quoting early.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

// Each test works in a fresh folder that holds the script, the log, the standard error and the
// program's writable folder. Runs within one test share it, so what one run stores is there for
// the next.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a modifiable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/princess-program-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the program headless in the test folder with `flags`, feeding `input` on standard input.
    ProgramRun runProgram(const std::string& flags, const std::string& input = "") const {
        RunSetup setup;
        setup.input = input;
        return runProgram(flags, setup);
    }
    // The whole command goes through a shell. `flags` is put in unquoted so that it splits into
    // separate arguments, which leaves callers to quote the paths inside it. Standard output comes
    // back through the pipe and standard error through a file, so the two never mix.
    ProgramRun runProgram(const std::string& flags, const RunSetup& setup) const {
        const std::string inputFile = dir_ + "/stdin.txt";
        // The unnamed stream is closed at the end of this statement, so the input is complete on
        // disk before the shell opens it.
        std::ofstream(inputFile) << setup.input;
        const std::string errorFile = dir_ + "/stderr.txt";
        const std::string writable = setup.ownWritable ? " --writable " + quoted(dir_ + "/writable") : "";
        const std::string command = setup.environment + " " + quoted(PRINCESS_BINARY) + " --headless" +
                                    writable + " --log " + quoted(dir_ + "/log.txt") + " " + flags + " < " +
                                    quoted(inputFile) + " 2>" + quoted(errorFile);
        ProgramRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[4096];
        size_t n = 0;
        // Reading goes on until the program closes its end. Waiting in pclose first could hang,
        // because a program with much to print blocks once the pipe is full. Appending with a
        // length also keeps zero bytes.
        while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
            run.output.append(buffer, n);
        const int status = pclose(pipe);
        // pclose gives a wait status, not an exit code: an exit with 2 must be unpacked to 2, and
        // an end by a signal has no code and becomes -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read only after pclose has waited for the end of the run, when nothing more can be added
        // to the file.
        run.errors = textOf(errorFile);
        return run;
    }

    // Steers a headless run through standard input, a little game time at once, until the debug log has
    // `text` (or twenty seconds have gone), and for at least a fifth of a second; then quits.
    int driveUntilLogged(const std::string& flags, const std::string& text) const {
        // Here the pipe carries commands to the program, so its own output is dropped and the log
        // file is the only thing to watch.
        const std::string command = quoted(PRINCESS_BINARY) + " --headless --writable " +
                                    quoted(dir_ + "/writable") + " --log " + quoted(dir_ + "/log.txt") + " " +
                                    flags + " --script - >/dev/null 2>&1";
        // A program that ended early must fail the test, not kill it with a broken pipe.
        std::signal(SIGPIPE, SIG_IGN);
        FILE* pipe = popen(command.c_str(), "w");
        if (!pipe)
            return -1;
        const auto start = std::chrono::steady_clock::now();
        const auto since = [&] { return std::chrono::steady_clock::now() - start; };
        // A text logged after 50 ms still keeps the loop going until 200 ms; one that never comes
        // ends it at 20 s. Both ends look the same to the caller, who has to check the log for the
        // text again.
        while (since() < std::chrono::seconds(20) &&
               (log().find(text) == std::string::npos || since() < std::chrono::milliseconds(200))) {
            std::fputs("wait 0.02\n", pipe);
            // Without the flush the lines would sit in this process's buffer, and the program
            // would wait for commands that were already written.
            std::fflush(pipe);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // No flush is needed here: pclose writes out what is buffered, closes the pipe and then
        // waits for the program to end.
        std::fputs("quit\n", pipe);
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Every call in a test writes the same path, so a later script replaces an earlier one. The
    // path comes back unquoted.
    std::string writeScript(const std::string& text) const {
        const std::string path = dir_ + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }

    // A file that is missing or cannot be opened reads as an empty string, so a search in it
    // simply finds nothing.
    [[nodiscard]] static std::string textOf(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Read afresh at each call, which lets driveUntilLogged follow the log while the program is
    // still writing it.
    [[nodiscard]] std::string log() const { return textOf(dir_ + "/log.txt"); }

    std::string dir_;
};

TEST_F(ProgramTest, AScriptWaitsDumpsAndShoots) {
    // The dump and the shot are taken 0.1 s in, on the loading screen. The second wait brings the
    // script to 2.7 s, by which time the home must be running.
    const std::string script =
        writeScript("wait 0.1\nexpect-scene LoadScene\ndump " + dir_ + "/tree.json\nshot " + dir_ +
                    "/frame.png\nwait 2.6\nexpect-scene HomeScene\nquit\n");
    const ProgramRun run = runProgram("--script " + quoted(script));
    ASSERT_EQ(run.status, 0) << log();

    std::ifstream in(dir_ + "/tree.json");
    std::stringstream json;
    json << in.rdbuf();
    rapidjson::Document tree;
    tree.Parse(json.str().c_str());
    ASSERT_FALSE(tree.HasParseError());
    EXPECT_STREQ(tree["sceneClass"].GetString(), "LoadScene");
    EXPECT_EQ(tree["visibleSize"][0].GetDouble(), 1334.0);
    const auto& children = tree["scene"]["children"];
    // Stops the test on a wrong count, because the lines below index the children up to 2 and an
    // index past the end is not allowed in rapidjson.
    ASSERT_EQ(children.Size(), 3u) << "background, logo and indicator";
    EXPECT_STREQ(children[0]["texture"].GetString(), "Home/white.png");
    EXPECT_STREQ(children[2]["class"].GetString(), "ProgressTimer");

    std::ifstream png(dir_ + "/frame.png", std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG file starts with the byte 0x89 and then the letters PNG, hence the offset of one. If
    // the file is missing, `magic` stays all zeros and the comparison fails.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_NE(log().find("storage path = "), std::string::npos);
}

TEST_F(ProgramTest, CommandsFromStandardInputDumpToStandardOutput) {
    const ProgramRun run = runProgram("--script -", "wait 0.5\ndump -\nquit\n");
    ASSERT_EQ(run.status, 0);
    rapidjson::Document tree;
    // The whole output is parsed as one document, so any stray line printed beside the dump would
    // be a parse error.
    tree.Parse(run.output.c_str());
    ASSERT_FALSE(tree.HasParseError()) << run.output;
    EXPECT_STREQ(tree["sceneClass"].GetString(), "LoadScene");
}

// The table separates two exit codes: 1 for a script that was read but has a line that fails, 2
// for a command line or script file that cannot be used at all.
TEST_F(ProgramTest, FailuresExitNonZeroAndNameTheLine) {
    struct Case {
        const char* what;
        std::string flags;
        int status;
    };
    const Case cases[] = {
        {"a failed expectation", "--script " + quoted(writeScript("wait 0.1\nexpect-scene HomeScene\n")), 1},
        {"a malformed line", "--script " + quoted(writeScript("wait 0.1\njump 3\n")), 1},
        {"a missing script", "--script " + quoted(dir_ + "/nothing.txt"), 2},
        {"an unknown flag", "--fly", 2},
        {"an unknown start mode", "--start moon", 2},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(c.flags);
        EXPECT_EQ(run.status, c.status) << c.what;
    }
    runProgram("--script " + quoted(writeScript("wait 0.1\nexpect-scene HomeScene\n")));
    EXPECT_NE(log().find("line 2"), std::string::npos) << log();
}

// The scene is checked by the script itself, so the exit status carries the result. After 0.1 s a
// normal start would still show the loading scene.
TEST_F(ProgramTest, StartEntersAScreenDirectly) {
    const ProgramRun run = runProgram("--start home --script -", "wait 0.1\nexpect-scene HomeScene\nquit\n");
    EXPECT_EQ(run.status, 0) << log();
}

// The popups' start modes open them the way the settings bar does: the chooser hides the play button
// and the princess, the info page leaves them.
TEST_F(ProgramTest, PopupStartModesOpenThePopupAsTheBarDoes) {
    const struct {
        const char* mode;
        const char* popup;
        bool contentShown;
    } cases[] = {{"language-popup", "LanguageChoose", false}, {"info-popup", "InfoHome", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const ProgramRun run =
            runProgram(std::string("--start ") + c.mode + " --script -", "wait 0.5\ndump -\nquit\n");
        ASSERT_EQ(run.status, 0) << log();
        rapidjson::Document tree;
        tree.Parse(run.output.c_str());
        ASSERT_FALSE(tree.HasParseError()) << run.output;
        const auto& home = tree["scene"]["children"][0];
        int popups = 0;
        bool contentShown = false;
        // The popup is looked for among the home's direct children. The play button sits one level
        // deeper, and the flag read is that of its parent, which holds the content. If no play
        // button is found, `contentShown` stays false.
        for (const auto& child : home["children"].GetArray()) {
            popups += std::string(child["class"].GetString()) == c.popup ? 1 : 0;
            for (const auto& grandchild : child["children"].GetArray()) {
                if (std::string(grandchild["name"].GetString()) == "buttonPlay")
                    contentShown = child["visible"].GetBool();
            }
        }
        EXPECT_EQ(popups, 1);
        EXPECT_EQ(contentShown, c.contentShown);
    }
}

// A drag that starts on a named node: the play button leads on; a hidden one or a missing name fails the
// line.
TEST_F(ProgramTest, DragNodeStartsOnANodeThatIsSeen) {
    const struct {
        const char* mode;
        const char* node;
        bool found;
    } cases[] = {
        {"home", "buttonPlay", true}, {"language-popup", "buttonPlay", false}, {"home", "nobody", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.node);
        const std::string script = std::string("wait 0.5\ndrag-node ") + c.node +
                                   " 1062 445 0.1\nwait 0.5\nexpect-scene SelectionScene\nquit\n";
        const ProgramRun run = runProgram(std::string("--start ") + c.mode + " --script -", script);
        // For a node that is seen the script runs through to the selection scene and exits with 0.
        // In the other two cases the drag line ends it with 1, and the message must be on standard
        // error.
        EXPECT_EQ(run.status, c.found ? 0 : 1) << log();
        EXPECT_EQ(run.errors.find("no node of that name is seen") == std::string::npos, c.found)
            << run.errors;
    }
}

TEST_F(ProgramTest, TheDemoTourLeavesAScreenshotOfEveryScreen) {
    RunSetup setup;
    // With HOME inside the test folder, a copy written to the user's pictures would show up there,
    // where the test can look for it.
    setup.environment = "HOME=" + quoted(dir_ + "/home");
    const ProgramRun run = runProgram("--demo " + quoted(dir_ + "/shots"), setup);
    ASSERT_EQ(run.status, 0) << log();
    EXPECT_FALSE(fs::exists(dir_ + "/home/Pictures"))
        << "the hard photo's album copy stays below the tour's own --writable folders";
    for (const char* shot : {"01-loading.png",
                             "03-home.png",
                             "04-easy.png",
                             "07-easy-end-buttons.png",
                             "08-easy-next-level.png",
                             "15-normal-end-buttons.png",
                             "09-celebration-effects.png",
                             "11-celebration-poppers.png",
                             "12-celebration-balls.png",
                             "16-selection.png",
                             "18-selection-overlay-half.png",
                             "19-selection-to-easy.png",
                             "21-hard-waiting.png",
                             "24-hard-photo.png",
                             "25-language.png",
                             "26-info.png",
                             "27-hardest-dressed.png",
                             "28-hardest-presented.png",
                             "29-hardest-placement.png",
                             "30-hardest-won.png"}) {
        EXPECT_TRUE(fs::exists(dir_ + "/shots/" + shot)) << shot;
        // file_size throws for a missing file, so the size is asked only when the file exists; the
        // expectation above has already reported its absence.
        if (fs::exists(dir_ + "/shots/" + shot)) {
            EXPECT_GT(fs::file_size(dir_ + "/shots/" + shot), 1000u) << shot;
        }
    }
}

TEST_F(ProgramTest, VersionAndHelpSayWhatTheProgramIs) {
    const ProgramRun version = runProgram("--version");
    EXPECT_EQ(version.status, 0);
    // regex_match has to cover the whole output, final newline included: "princess 1.2.3\n"
    // passes, while a second line would fail.
    EXPECT_TRUE(std::regex_match(version.output, std::regex("princess [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.output;

    const ProgramRun help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    const std::string firstLine = help.output.substr(0, help.output.find('\n'));
    EXPECT_NE(firstLine.find("Princess Puzzle Party"), std::string::npos) << firstLine;
    EXPECT_NE(firstLine.find("young children"), std::string::npos) << firstLine;
    for (const char* text :
         {"--fullscreen", "--window", "--offline", "--ads house|none", "--verbose", "--version", "Ctrl+Q",
          "F11", "Start modes (testing aids", " loading", " home", " easy", " normal", " celebration-balls"})
        EXPECT_NE(help.output.find(text), std::string::npos) << text;
}

TEST_F(ProgramTest, StandardErrorCarriesWarningsOnlyUnlessVerbose) {
    const std::string script = "wait 0.2\nquit\n";
    const ProgramRun quiet = runProgram("--script -", script);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.errors, "");
    EXPECT_NE(log().find("storage path = "), std::string::npos) << "the debug log still has everything";

    const ProgramRun verbose = runProgram("--verbose --script -", script);
    EXPECT_NE(verbose.errors.find("storage path = "), std::string::npos) << verbose.errors;

    // Even without --verbose a failing line is reported on standard error, so a script's author
    // sees it without opening the log.
    const ProgramRun failing = runProgram("--script -", "wait 0.1\nexpect-scene Nowhere\n");
    EXPECT_EQ(failing.status, 1);
    EXPECT_NE(failing.errors.find("script: line 2 failed"), std::string::npos) << failing.errors;
}

// A stored manifest in the download folder stands in for a pack built with an update server: the
// program reads it first, so its loopback addresses are the ones a request would go to.
TEST_F(ProgramTest, TheUpdateAsksTheServerOnlyWhenOneIsConfiguredAndTheGameIsOnline) {
    fs::create_directories(dir_ + "/www");
    // The server must be running before a manifest is written, because the addresses in the
    // manifest come from it.
    LoopbackHttpServer server(dir_ + "/www");
    ASSERT_TRUE(server.isRunning());
    std::ofstream(dir_ + "/www/project.manifest")
        << update_manifests::manifestJson("1.0.0", server.url("project.manifest"), server.url("files/"), {});
    struct Case {
        const char* what;
        bool serverConfigured;
        std::string flags;
        int requests;
        const char* logLine;
    };
    const Case cases[] = {
        {"no server configured", false, "", 0, "no update server in the manifest"},
        {"offline", true, "--offline", 0, "asset update: offline"},
        {"online with a server", true, "", 1, "event->getEventCode():"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a stored manifest. The old log goes too, since driveUntilLogged
        // would take a text left in it for one from the new run.
        fs::remove_all(dir_ + "/writable");
        fs::remove(dir_ + "/log.txt");
        if (c.serverConfigured) {
            fs::create_directories(dir_ + "/writable/quendari");
            std::ofstream(dir_ + "/writable/quendari/project.manifest") << update_manifests::manifestJson(
                "1.0.0", server.url("project.manifest"), server.url("files/"), {});
        }
        // The server lives through all the cases and its count keeps growing, so only the
        // difference belongs to this run.
        const int before = server.requestsFor("project.manifest");
        // The status is 0 even when the text never came and the loop gave up, which is why the log
        // is searched again below.
        EXPECT_EQ(driveUntilLogged(c.flags, c.logLine), 0) << log();
        EXPECT_EQ(server.requestsFor("project.manifest") - before, c.requests);
        EXPECT_NE(log().find(c.logLine), std::string::npos) << log();
    }
}

// Without --writable the settings store lives in the XDG config folder, the rest in the XDG data folder;
// the window choice made there is remembered by the next start.
TEST_F(ProgramTest, TheSettingsStoreLivesInTheConfigFolderAndRemembersTheWindowChoice) {
    const std::string config = dir_ + "/config";
    const std::string data = dir_ + "/data";
    RunSetup setup;
    setup.ownWritable = false;
    // All three folders are redirected, so neither the XDG paths nor a fallback to HOME can reach
    // the real user's files.
    setup.environment = "HOME=" + quoted(dir_ + "/home") + " XDG_CONFIG_HOME=" + quoted(config) +
                        " XDG_DATA_HOME=" + quoted(data);
    setup.input = "wait 0.1\nquit\n";
    // A store an earlier version left in the data folder moves over, keeping what it held.
    fs::create_directories(data + "/princess");
    std::ofstream(data + "/princess/UserDefault.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>LANGUAGE</key><string>fr</string></dict></plist>\n";
    struct Case {
        const char* flags;
        bool fullscreenAtStart;
    };
    // The order matters, as each run starts from the choice stored by the one before: --fullscreen
    // turns it on, the bare start keeps it on, --window turns it off, and the last bare start
    // keeps it off.
    const Case cases[] = {{"--fullscreen", true}, {"", true}, {"--window", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        fs::remove(dir_ + "/log.txt");
        EXPECT_EQ(runProgram(std::string(c.flags) + " --script -", setup).status, 0) << log();
        EXPECT_EQ(log().find("GLView: fullscreen on") != std::string::npos, c.fullscreenAtStart) << log();
    }
    EXPECT_TRUE(fs::exists(config + "/princess/UserDefault.xml"));
    // The old store must be gone from the data folder: it is moved, not copied.
    EXPECT_FALSE(fs::exists(data + "/princess/UserDefault.xml"));
    EXPECT_TRUE(fs::is_directory(data + "/princess")) << "downloads go to the data folder";
    const std::string store = textOf(config + "/princess/UserDefault.xml");
    EXPECT_NE(store.find("desktopFullscreen"), std::string::npos) << store;
    EXPECT_NE(store.find("<string>fr</string>"), std::string::npos) << store;
}

// The auto-loader asks for ads a few seconds into a level; only with house ads on does one arrive.
TEST_F(ProgramTest, HouseAdsLoadOnlyWhenSwitchedOn) {
    struct Case {
        const char* flags;
        bool adArrives;
    };
    const Case cases[] = {{"", false}, {"--ads none", false}, {"--ads house", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::string hostLog = dir_ + "/host.jsonl";
        // An event left from an earlier case would count as this one's. A host log that was never
        // written reads as empty and counts as no ad.
        fs::remove(hostLog);
        const ProgramRun run =
            runProgram(std::string(c.flags) + " --host-log " + quoted(hostLog) + " --start easy --script -",
                       "wait 8\nquit\n");
        EXPECT_EQ(run.status, 0) << log();
        EXPECT_EQ(textOf(hostLog).find("admobDidReceiveAdEvent") != std::string::npos, c.adArrives);
    }
}
