/*
 * Checks the key-value store behind UserDefault, which holds its values in memory and writes them
 * to UserDefault.xml in the writable folder on flush(). The file is located and read at the first
 * use, not when the instance is created, so the tests can prepare files or move the folder
 * beforehand. restart() stands for quitting and starting again: what was flushed must return and
 * the rest must be gone. The last test kills a child process during its flushes to check that the
 * file is replaced as a whole.
 */
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/PlatformFixture.h"

namespace fs = std::filesystem;
using engine::UserDefault;

class UserDefaultTest : public PlatformFixture {
protected:
    static UserDefault* store() { return UserDefault::getInstance(); }
    // Drops the in-memory store, as quitting the game would, and opens it again from the file.
    static UserDefault* restart() {
        // Pointers taken earlier are dangling after this. Callers must use the returned one or ask
        // store() again.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    [[nodiscard]] std::string storePath() const { return path("data/UserDefault.xml"); }
    [[nodiscard]] int temporaryFiles() const {
        int count = 0;
        // The folder must already exist, or the iterator's constructor throws.
        for (const auto& entry : fs::directory_iterator(path("data")))
            count += entry.path().filename().string().starts_with(".UserDefault.xml.tmp-") ? 1 : 0;
        return count;
    }
};

TEST_F(UserDefaultTest, KeysAPropertyListCannotHoldAreRefusedAndTheRestSurviveAFlush) {
    struct Case {
        std::string key;
        bool kept;
    };
    // Carriage return, NUL, bell and delete are refused in keys, while tab, line feed, outer
    // spaces, UTF-8 and markup characters are kept.
    const Case cases[] = {
        {"carriage\rreturn", false},
        {std::string("nul\0inside", 11), false},
        {"bell\x07", false},
        {"delete\x7f", false},
        {"tab\tinside", true},
        {"line\nfeed", true},
        {"  spaced  ", true},
        {"\xc3\xbcml\xc3\xa4ut", true},
        {"<&>\"'", true},
    };
    for (const Case& c : cases)
        store()->setStringForKey(c.key, "value");
    // Refused keys must not spoil the file: the flush still succeeds and the other five keys read
    // back.
    ASSERT_TRUE(store()->flush());
    restart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store()->hasKey(c.key), c.kept);
        EXPECT_EQ(store()->getStringForKey(c.key, "none"), c.kept ? "value" : "none");
    }
    // Only setting such a key logs. The later hasKey and getStringForKey calls with the same four
    // keys add nothing.
    EXPECT_EQ(countLogged("UserDefault: refused a key"), 4);
}

TEST_F(UserDefaultTest, TemporaryFilesOfInterruptedFlushesAreRemovedAtStart) {
    writeFile("data/.UserDefault.xml.tmp-a1B2c3", "<plist><dict><key>half");
    writeFile("data/.UserDefault.xml.tmp-x", "not one of ours: wrong length");
    writeFile("data/.other.xml.tmp-a1B2c3", "another file's");
    // This first use opens the store and does the clean-up, so the leftover files have to be in
    // place before it.
    store()->setIntegerForKey("n", 1);
    // Only the store's own prefix followed by a six-character ending such as "a1B2c3" qualifies
    // for removal.
    EXPECT_FALSE(fs::exists(path("data/.UserDefault.xml.tmp-a1B2c3")));
    EXPECT_TRUE(fs::exists(path("data/.UserDefault.xml.tmp-x")));
    EXPECT_TRUE(fs::exists(path("data/.other.xml.tmp-a1B2c3")));
    EXPECT_EQ(countLogged("left by an interrupted write"), 1);
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheCallersDefault) {
    struct Case {
        const char* label;
        std::function<std::string()> read;
        std::string expected;
    };
    UserDefault* s = store();
    // Turning every result into text lets one table cover all types. std::to_string prints a bool
    // as 0 or 1 and a float with six decimals, so 0.7f appears as 0.700000.
    const std::vector<Case> cases = {
        {"bool", [s] { return std::to_string(s->getBoolForKey("GUI_EASY")); }, "0"},
        {"bool with default", [s] { return std::to_string(s->getBoolForKey("GUI_EASY", true)); }, "1"},
        {"int", [s] { return std::to_string(s->getIntegerForKey("LIMIT_ADS")); }, "0"},
        {"int with default", [s] { return std::to_string(s->getIntegerForKey("ZV_AGE", 10)); }, "10"},
        {"float", [s] { return std::to_string(s->getFloatForKey("volume")); }, "0.000000"},
        {"float with default", [s] { return std::to_string(s->getFloatForKey("volume", 0.7f)); }, "0.700000"},
        {"double", [s] { return std::to_string(s->getDoubleForKey("d")); }, "0.000000"},
        {"string", [s] { return s->getStringForKey("GMLanguage"); }, ""},
        {"string with default", [s] { return s->getStringForKey("LANGUAGE", "fr"); }, "fr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.label;
    // Reading with a default must not store that default, or the key would exist from then on.
    EXPECT_FALSE(store()->hasKey("GUI_EASY"));
}

TEST_F(UserDefaultTest, FlushedValuesSurviveARestartAndUnflushedOnesDoNot) {
    store()->setBoolForKey("bMusic", true);
    store()->setIntegerForKey("GMSession", 41);
    store()->setFloatForKey("volumeBgMusic", 0.7f);
    store()->setDoubleForKey("precise", 0.1);
    store()->setStringForKey("LANGUAGE", "de");
    store()->setStringForKey("odd", "<&> \"\n\t ");
    store()->setIntegerForKey("gone", 5);
    EXPECT_FALSE(fs::exists(storePath()));  // set never touches the disk
    ASSERT_TRUE(store()->flush());

    store()->setIntegerForKey("GMSession", 42);  // not flushed: lost with the process
    restart();

    EXPECT_TRUE(store()->getBoolForKey("bMusic"));
    // 41 was flushed; the 42 set afterwards lived only in memory and went with the old instance.
    EXPECT_EQ(store()->getIntegerForKey("GMSession"), 41);
    EXPECT_EQ(store()->getFloatForKey("volumeBgMusic"), 0.7f);
    EXPECT_EQ(store()->getDoubleForKey("precise"), 0.1);
    EXPECT_EQ(store()->getStringForKey("LANGUAGE", "en"), "de");
    EXPECT_EQ(store()->getStringForKey("odd"), "<&> \"\n\t ");

    // Deleting also changes memory only, so it needs its own flush to outlast the restart.
    store()->deleteValueForKey("gone");
    ASSERT_TRUE(store()->flush());
    restart();
    EXPECT_FALSE(store()->hasKey("gone"));
    EXPECT_EQ(store()->getIntegerForKey("gone", -1), -1);
    EXPECT_EQ(loggedText(), "");
}

TEST_F(UserDefaultTest, TheFileFollowsTheWritablePathAtFirstUse) {
    UserDefault* s = store();  // created, not yet used
    engine::FileUtils::getInstance()->setWritablePath(path("later"));
    // This is where the path gets fixed. Had getInstance() done it, the file would have gone to
    // data/ instead of later/.
    s->setIntegerForKey("k", 1);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(s->getFilePath(), path("later/UserDefault.xml"));
    EXPECT_TRUE(fs::exists(path("later/UserDefault.xml")));
}

TEST_F(UserDefaultTest, DamagedStoreIsSetAsideAndDefaultsApply) {
    // An empty file counts as damaged too, whereas a store with no file at all starts without a
    // log line. "bad value" is sound XML, but its one unreadable integer condemns the whole file.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", "\x01\x02 definitely not xml"},
        {"empty", ""},
        {"cut short", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>bMusic</key><tr"},
        {"array root", "<plist><array><true/></array></plist>"},
        {"bad value", "<plist><dict><key>GMSession</key><integer>many</integer></dict></plist>"},
    };
    for (const auto& [label, content] : cases) {
        SCOPED_TRACE(label);
        lines_.clear();
        // Removes the copy set aside by the previous case, so the .broken file read below must
        // come from this one.
        fs::remove(storePath() + ".broken");
        writeFile("data/UserDefault.xml", content);

        // The file was changed underneath a live instance, which would go on answering from
        // memory. A new one has to read it.
        UserDefault* s = restart();
        EXPECT_FALSE(s->getBoolForKey("bMusic"));
        EXPECT_EQ(s->getIntegerForKey("GMSession", 3), 3);
        // The first of the two reads finds the damage and the second must not report it again.
        EXPECT_EQ(countLogged("UserDefault: damaged store"), 1) << loggedText();
        EXPECT_EQ(readFile(storePath() + ".broken"), content);
        // The damaged file is moved away, not copied, which leaves the name free for the flush
        // below.
        EXPECT_FALSE(fs::exists(storePath()));

        s->setBoolForKey("bMusic", true);
        ASSERT_TRUE(s->flush());
        EXPECT_TRUE(restart()->getBoolForKey("bMusic"));
    }
}

TEST_F(UserDefaultTest, StoredValuesConvertBetweenTypes) {
    store()->setStringForKey("number", "12");
    store()->setIntegerForKey("int", 1);
    store()->setFloatForKey("float", 2.5f);
    ASSERT_TRUE(store()->flush());
    restart();
    EXPECT_EQ(store()->getIntegerForKey("number"), 12);
    EXPECT_TRUE(store()->getBoolForKey("int"));
    EXPECT_EQ(store()->getStringForKey("int"), "1");
    // After the restart the float comes from the file as a real. 2.5 loses its fraction as an
    // integer but keeps it as text.
    EXPECT_EQ(store()->getIntegerForKey("float"), 2);
    EXPECT_EQ(store()->getStringForKey("float"), "2.5");
}

namespace {

// With payloads of roughly 100 characters, 2000 keys make some 200 KB per flush, so a kill has a
// fair chance of landing in the middle of one.
constexpr int kKeys = 2000;

// The text names both its generation and its key, so a store that mixes two flushes or swaps
// values fails the comparison.
std::string payload(int generation, int key) {
    return "generation " + std::to_string(generation) + " key " + std::to_string(key) + std::string(80, '*');
}

// Runs in the child: rewrites a large store over and over, telling the parent after each completed flush.
[[noreturn]] void flushForever(int firstGeneration, int reportFd) {
    UserDefault* s = UserDefault::getInstance();
    for (int generation = firstGeneration;; ++generation) {
        // Stored together with the payloads, this number tells the parent which text to expect
        // under every key.
        s->setIntegerForKey("generation", generation);
        for (int key = 0; key < kKeys; ++key)
            s->setStringForKey("key" + std::to_string(key), payload(generation, key));
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // process. Codes 3 and 4 tell a failed flush from a failed report.
        if (!s->flush())
            _exit(3);
        // The byte goes out only after flush() has returned, so a parent that has read two of them
        // knows that two generations are complete.
        const char done = 1;
        if (write(reportFd, &done, 1) != 1)
            _exit(4);
    }
}

}  // namespace

// A child process flushes a large store in a loop and is killed at varying moments, some before its first
// flush completes, some after one or two; the store must then load whole, from either the last completed
// flush or the one being written.
TEST_F(UserDefaultTest, KilledFlushLeavesOldOrNewStoreNeverABrokenOne) {
    (void)engine::FileUtils::getInstance()->getWritablePath();  // the child must not race to create it
    // Matches the default passed to getIntegerForKey below, so -1 means that no generation has
    // been stored yet.
    int lastGeneration = -1;
    for (int round = 0; round < 18; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child must not inherit a loaded store through fork(), and the parent has to read the
        // file afresh after the kill.
        UserDefault::destroyInstance();
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // Each round gets its own number range, so round 4 starts at 4000 and a loaded generation
        // shows which child wrote it.
        const int firstGeneration = round * 1000;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            flushForever(firstGeneration, pipeFds[1]);
        }
        // Once the parent's copy of the write end is closed, read() returns 0 if the child dies.
        // With it open, the parent would block forever.
        close(pipeFds[1]);
        // Cycles through 0, 1 and 2, so every third round may kill the child before its first
        // flush is complete.
        const int flushesToWait = round % 3;
        for (int i = 0; i < flushesToWait; ++i) {
            char done = 0;
            ASSERT_EQ(read(pipeFds[0], &done, 1), 1) << "the flushing child died";
        }
        // Spreads the kill over 0 to 9 ms: round 1 waits 1777 microseconds, and round 6 waits
        // 10662 % 9000 = 1662.
        usleep(static_cast<useconds_t>((round * 1777) % 9000));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to end makes sure that nobody is still writing when the parent
        // opens the store.
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        // A child that left through _exit was not signalled, so a failed flush or report shows up
        // here with its status.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;

        UserDefault* s = UserDefault::getInstance();
        EXPECT_FALSE(fs::exists(storePath() + ".broken")) << loggedText();
        const int generation = s->getIntegerForKey("generation", -1);
        // The read just above opened the store and removed any leftover, so this count has to come
        // after it.
        EXPECT_EQ(temporaryFiles(), 0) << "the cut-short flush's temporary file stays behind";
        // Round 4 waits for one flush, so at least 4000 must be stored. Round 3 waits for none and
        // may still find what round 2 left, but nothing older.
        EXPECT_GE(generation, flushesToWait > 0 ? firstGeneration : lastGeneration);
        if (generation >= 0) {
            // Every 97th key serves as a sample. The last key is checked separately because a file
            // cut off at its end could lose it while the samples still match.
            for (int key = 0; key < kKeys; key += 97)
                ASSERT_EQ(s->getStringForKey("key" + std::to_string(key)), payload(generation, key));
            ASSERT_EQ(s->getStringForKey("key" + std::to_string(kKeys - 1)), payload(generation, kKeys - 1));
        }
        lastGeneration = generation;
    }
    EXPECT_EQ(countLogged("UserDefault: damaged store"), 0);
}
