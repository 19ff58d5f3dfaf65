/*
 * Saves pictures from the writable folder into an album under the user's home and checks which
 * files are turned down. The fixture points the engine and the environment at temporary folders;
 * the test lays links, a folder and a pipe beside one real picture, expects an empty result and a
 * log line for each, then saves the picture itself.
 */
#include "host/PictureAlbum.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "support/EngineHarness.h"

namespace fs = std::filesystem;

namespace {

// The writable folder "data/" beside a user's home with its pictures folder, both temporary.
class PictureAlbumTest : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        data = writableDir() + "data/";
        fs::create_directories(data);
        // One level below writableDir(), so files written there directly lie outside the game's
        // folder.
        engine::FileUtils::getInstance()->setWritablePath(data);
        home = writableDir() + "home";
        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        // Keeps the real user's folder settings from moving the pictures folder elsewhere.
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        EngineHarness::TearDown();
    }

    [[nodiscard]] bool albumHasFiles() const {
        const fs::path album = home + "/Pictures/Album";
        // is_empty throws on a missing path, so existence is tested first.
        return fs::exists(album) && !fs::is_empty(album);
    }

    std::string data;
    std::string home;
};

}  // namespace

TEST_F(PictureAlbumTest, OnlyARegularFileThatLiesInTheWritableFolderIsCopied) {
    const std::string secret = writeFile("secret.txt", "not the game's");
    writeFile("data/Princess.jpg", "picture");
    fs::create_directories(writableDir() + "elsewhere");
    writeFile("elsewhere/picture.jpg", "not the game's either");
    fs::create_symlink(secret, data + "secret.jpg");
    // Its target would be allowed; being a link is reason enough to refuse.
    fs::create_symlink(data + "Princess.jpg", data + "again.jpg");
    // Here the file is regular and only its folder is a link, so the path has to be resolved to
    // notice.
    fs::create_symlink(writableDir() + "elsewhere", data + "outside");
    fs::create_directories(data + "folder.jpg");
    // Opening a pipe that has no writer blocks, so its type must be checked before any read.
    ASSERT_EQ(mkfifo((data + "pipe.jpg").c_str(), 0644), 0);
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"secret.jpg", "it is a link"},
        {"again.jpg", "it is a link"},
        {"outside/picture.jpg", "it lies outside the writable folder"},
        {"folder.jpg", "not a regular file"},
        {"pipe.jpg", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(PictureAlbum::save(c.file, "Album"), "");
        EXPECT_TRUE(logged(std::string("gallery: refused ") + data + c.file + ": " + c.message));
        EXPECT_FALSE(albumHasFiles());
    }

    const std::string saved = PictureAlbum::save("Princess.jpg", "Album");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(saved), "picture");
}
