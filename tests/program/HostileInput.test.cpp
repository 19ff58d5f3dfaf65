// Hostile files and flags fed to the real program through the paths it really reads them from: a file
// of the pack, a --settings file, a script, the command line. Each must end in one clear log line (or
// message) while the game goes on to its screen, in bounded memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/ProgramProcess.h"

namespace fs = std::filesystem;

namespace {

// The memory the game may use for a hostile run: far above what it needs, far below what the faults
// once asked for (1 GiB for one texture, 20 GB for one picture).
constexpr int kMemoryLimitMb = 3072;

// A shell prefix that holds the program to that limit: its address space, or, under AddressSanitizer
// (whose shadow memory alone reserves terabytes of address space), the sanitizer's allocation cap.
std::string memoryLimit() {
#if defined(__SANITIZE_ADDRESS__)
    return "ASAN_OPTIONS=verify_asan_link_order=0:allocator_may_return_null=1:max_allocation_size_mb=" +
           std::to_string(kMemoryLimitMb) + " ";
#else
    return "ulimit -v " + std::to_string(kMemoryLimitMb * 1024) + "; ";
#endif
}

// Its output is the program's standard error.
using ProgramRun = program_process::Run;
using program_process::quoted;

std::string nested(const std::string& open, const std::string& close, int depth,
                   const std::string& inner = "") {
    std::string text;
    text.reserve((open.size() + close.size()) * depth + inner.size());
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string littleEndian(uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// A file of another format (a TGA header claiming 30000 x 30000) under a picture's name.
std::string otherFormatPicture() {
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = static_cast<char>(30000 & 0xff);
    tga[13] = static_cast<char>(30000 >> 8);
    tga[14] = tga[12];
    tga[15] = tga[13];
    tga[16] = 32;
    return tga + std::string(160, '\x7f');
}

// A PNG whose data chunk claims 33 MB of a 200-byte file.
std::string chunkPastTheEndPicture() {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += bigEndian(13) + "IHDR" + bigEndian(64) + bigEndian(64) + std::string("\x08\x06\0\0\0", 5) +
           bigEndian(0);
    png += bigEndian(0x02000096) + "IDAT" + std::string(150, 'x');
    return png;
}

// A sheet container whose header claims 16384 x 16384.
std::string hugeEncipheredTexture() {
    std::string file = "PCCZ";
    file += std::string("\x01\x00\x01\x00", 4) + littleEndian(16384) + littleEndian(16384) +
            littleEndian(16384u * 16384u * 4u);
    file += std::string(12, '\0');
    return file + std::string(112 - file.size(), '\0');
}

}  // namespace

class HostileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/princess-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A pack that is the real one but for `replaced` (pack path → content): folders on the way to a
    // replaced file are made, everything else links to the real pack.
    std::string packWith(const std::map<std::string, std::string>& replaced) const {
        const fs::path pack = dir_ + "/pack";
        linkEntries(PRINCESS_RESOURCES_DIR, pack, replaced, "");
        return pack.string();
    }

    ProgramRun runProgram(const std::string& flags, const std::string& script) const {
        const std::string scriptFile = dir_ + "/script.txt";
        std::ofstream(scriptFile) << script;
        const std::string command = memoryLimit() + quoted(PRINCESS_BINARY) + " --headless --writable " +
                                    quoted(dir_ + "/writable") + " --log " + quoted(dir_ + "/log.txt") +
                                    " --script " + quoted(scriptFile) + " " + flags + " 2>&1 >/dev/null";
        return program_process::run(command);
    }

    [[nodiscard]] std::string log() const { return program_process::readText(dir_ + "/log.txt"); }

    [[nodiscard]] int countLogged(const std::string& text) const {
        const std::string all = log();
        int count = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++count;
        return count;
    }

    std::string dir_;

private:
    static void linkEntries(const fs::path& real, const fs::path& copy,
                            const std::map<std::string, std::string>& replaced, const std::string& prefix) {
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(real)) {
            const std::string relative = prefix + entry.path().filename().string();
            const auto own = replaced.find(relative);
            const bool leadsToReplaced = std::any_of(replaced.begin(), replaced.end(), [&](const auto& item) {
                return item.first.starts_with(relative + "/");
            });
            if (own != replaced.end())
                std::ofstream(copy / entry.path().filename(), std::ios::binary) << own->second;
            else if (leadsToReplaced)
                linkEntries(entry.path(), copy / entry.path().filename(), replaced, relative + "/");
            else
                fs::create_symlink(entry.path(), copy / entry.path().filename());
        }
    }
};

TEST_F(HostileInputTest, HostileFilesAreRefusedWithOneLineAndTheGameReachesItsScreen) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> packFiles;
        std::string settings;  // a --settings file, when not empty
        std::string start;     // --start mode, when not empty
        std::string logLine;
        std::string screen;
    };
    const std::string home = "HomeScene";
    const Case cases[] = {
        {"an ad configuration nested a million levels deep",
         {{"sdkbox_config.json", "{\"android\":{\"AdMob\":{\"ads\":" + nested("[", "]", 1000000) + "}}}"}},
         "",
         "easy",
         "1 error parsing the json sdkbox_config",
         "EasyMode"},
        {"a settings file nested 100,000 levels deep",
         {},
         "{\"app\":" + nested("{\"a\":", "}", 100000, "1") + "}",
         "",
         "BuildSettings: malformed",
         home},
        {"a picture of another format under a .png name",
         {{"Home/white.png", otherFormatPicture()}},
         "",
         "",
         "image: cannot load",
         home},
        {"a PNG whose chunk runs past the end of the file",
         {{"Home/loading.png", chunkPastTheEndPicture()}},
         "",
         "",
         "PNG chunk runs past the end of the file",
         home},
        {"a sheet container claiming 16384 x 16384",
         {{"HardUpdate1/Prin8_Indo.pvr.ccz", hugeEncipheredTexture()}},
         "",
         "",
         "is over the limit 4096x4096",
         home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::string flags = "--resources " + quoted(packWith(c.packFiles));
        if (!c.settings.empty()) {
            std::ofstream(dir_ + "/settings.json") << c.settings;
            flags += " --settings " + quoted(dir_ + "/settings.json");
        }
        if (!c.start.empty())
            flags += " --start " + c.start;
        const ProgramRun run = runProgram(flags, "wait 3\nexpect-scene " + c.screen + "\nquit\n");
        EXPECT_EQ(run.status, 0) << log();
        EXPECT_EQ(countLogged(c.logLine), 1) << log();
    }
}

TEST_F(HostileInputTest, WaitsAndDragsPastADayAreRefusedWithTheirLine) {
    const std::string lines[] = {"wait 1e8", "wait 1e9", "wait 86401", "drag 0 0 10 10 1e12"};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const ProgramRun run = runProgram("", "wait 0.1\n" + line + "\nquit\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(log().find("line 2: "), std::string::npos) << log();
        EXPECT_NE(log().find("from 0 to 86400"), std::string::npos) << log();
    }
}

TEST_F(HostileInputTest, StartInputThatIsNotThereEndsAtOnceWithStatusTwo) {
    fs::create_directories(dir_ + "/empty");
    std::ofstream(dir_ + "/plain.txt") << "not a folder";
    struct Case {
        std::string flags;
        std::string message;
    };
    const Case cases[] = {
        {"--resources " + quoted(dir_ + "/missing"), "is not a folder"},
        {"--resources " + quoted(dir_ + "/empty"), "holds no asset pack"},
        {"--resources " + quoted(dir_ + "/plain.txt"), "is not a folder"},
        {"--script " + quoted(dir_ + "/empty"), "is not a readable file"},
        {"--script " + quoted(dir_ + "/missing.txt"), "is not a readable file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // The later --script wins over the harmless one runProgram gives.
        const ProgramRun run = runProgram(c.flags, "wait 5\nquit\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("princess: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(dir_ + "/writable")) << "nothing may start";
    }
}
