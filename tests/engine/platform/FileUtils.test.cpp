/*
 * Exercises FileUtils on real folders: finding names through an ordered list of search paths,
 * refusing names that climb out, replacing files whole, choosing the writable folder, and reading
 * and writing property lists. The fixture makes res/ the resource root and data/ the writable
 * folder, so a relative name is read through the search paths but written below data/. Many tests
 * therefore write by relative name and read back by full path. Failures are expected to give an
 * empty or false result plus a log line, which the tests count.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PlatformFixture.h"

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Type = engine::Value::Type;

namespace {

// Adds the XML declaration and the plist element around the body. This prefix is 60 characters
// long, which matters to the test that cuts a document at a fixed length.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// Hidden files are listed too, so leftover temporaries would show up. The order is whatever the
// file system gives, so comparing with a fixed list is reliable only for a single entry.
std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

class FileUtilsTest : public PlatformFixture {
protected:
    FileUtils* files() const { return FileUtils::getInstance(); }
};

TEST_F(FileUtilsTest, UpdateFolderPutFirstWinsOverResources) {
    writeFile("res/a.txt", "packaged");
    writeFile("res/only-packaged.txt", "packaged");
    writeFile("data/quendari/a.txt", "updated");
    // Passing true puts the folder ahead of res/. a.txt is then taken from here, while a name
    // found only in res/ still resolves there.
    files()->addSearchPath(path("data/quendari"), true);

    EXPECT_EQ(files()->getStringFromFile("a.txt"), "updated");
    EXPECT_EQ(files()->getStringFromFile("only-packaged.txt"), "packaged");
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), path("data/quendari/a.txt"));
    // Stored folders end in a slash even when they were passed without one.
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{path("data/quendari/"), path("res/")}));
}

TEST_F(FileUtilsTest, SearchPathsMoveInsteadOfRepeatingAndResolveRelativeFolders) {
    writeFile("res/Home/b.txt", "from Home");
    // Relative folders are resolved against the resource root: "Home" becomes res/Home/ and the
    // empty string becomes res/ itself.
    files()->setSearchPaths({"Home", ""});
    EXPECT_EQ(files()->getStringFromFile("b.txt"), "from Home");

    // Both folders are already listed, only spelled differently, so each must move to the front
    // and not appear twice. The list goes from Home, res to res, Home and then back to Home, res.
    files()->addSearchPath(path("res"), true);
    files()->addSearchPath("Home/", true);
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{path("res/Home/"), path("res/")}));

    // Only the entry that stands for the root follows the change. res/Home/ was resolved when it
    // was added and stays where it was.
    files()->setResourceRoot(path("other"));
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{path("res/Home/"), path("other/")}));
}

TEST_F(FileUtilsTest, MissingFileIsLoggedOnceAndProbingStaysQuiet) {
    EXPECT_FALSE(files()->isFileExist("nowhere.png"));
    EXPECT_EQ(countLogged("nowhere.png"), 0);

    EXPECT_EQ(files()->fullPathForFilename("nowhere.png"), "");
    EXPECT_EQ(files()->getStringFromFile("nowhere.png"), "");
    EXPECT_TRUE(files()->getDataFromFile("nowhere.png").empty());
    // A missing file gives -1, which keeps it apart from an empty file of size 0.
    EXPECT_EQ(files()->getFileSize("nowhere.png"), -1);
    // Four lookups of the same missing name failed above, but it is reported once.
    EXPECT_EQ(countLogged("FileUtils: file not found: nowhere.png"), 1);
}

TEST_F(FileUtilsTest, AbsolutePathsPassThroughOnlyWhenTheyExist) {
    const std::string real = writeFile("elsewhere/c.txt", "c");
    EXPECT_EQ(files()->fullPathForFilename(real), real);
    EXPECT_TRUE(files()->isFileExist(real));
    EXPECT_EQ(files()->fullPathForFilename(path("elsewhere/none.txt")), "");
    EXPECT_FALSE(files()->isFileExist(path("elsewhere")));  // a folder is not a file
}

TEST_F(FileUtilsTest, HostileNamesAreRefused) {
    writeFile("secret.txt", "secret");
    writeFile("res/Home/x.txt", "x");
    // A ".." component is enough for refusal, wherever the path would end: "Home/.." stays inside
    // res/ and is still refused. The explicit lengths 15 and 1 keep the embedded NUL characters.
    // Without them the first string would end at "Home/x.txt", a file that exists.
    const std::vector<std::string> names = {
        "../secret.txt",
        "Home/../../secret.txt",
        "Home/..",
        "..",
        path("res/../secret.txt"),
        std::string("Home/x.txt\0.png", 15),
        std::string("\0", 1),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files()->fullPathForFilename(name), "");
        EXPECT_EQ(files()->getStringFromFile(name), "");
        EXPECT_FALSE(files()->writeStringToFile("overwritten", name));
    }
    // Unlike missing files, refusals are logged each time: 7 names with 3 calls each give 21
    // lines.
    EXPECT_EQ(countLogged("FileUtils: refused file name"), static_cast<int>(names.size() * 3));
    // From data/, "../secret.txt" leads to this very file, so its unchanged text shows that the
    // write was stopped as well.
    EXPECT_EQ(readFile(path("secret.txt")), "secret");
    // Names that merely contain dots are fine.
    writeFile("res/..hidden..", "dots");
    EXPECT_EQ(files()->getStringFromFile("..hidden.."), "dots");
}

TEST_F(FileUtilsTest, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    ASSERT_TRUE(files()->createDirectory("saves/deep"));
    const std::string target = path("data/saves/deep/slot.bin");
    // NUL, 255, line feed and carriage return must all come back unchanged, so neither text
    // conversion nor a stop at the first zero byte would pass.
    const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0, 10, 13};

    // The first text has 30 characters and the second content 7 bytes. Writing over the old file
    // without cutting it would leave its tail behind and give the wrong size below.
    ASSERT_TRUE(files()->writeStringToFile("a first version that is longer", "saves/deep/slot.bin"));
    ASSERT_TRUE(files()->writeDataToFile(bytes, target));

    EXPECT_EQ(files()->getDataFromFile(target), bytes);
    EXPECT_EQ(files()->getFileSize(target), static_cast<long long>(bytes.size()));
    EXPECT_EQ(folderEntries(path("data/saves/deep")), std::vector<std::string>{"slot.bin"});
    // A temporary file created with owner-only permissions and renamed as it is would fail here.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::others_read, fs::perms::others_read);

    EXPECT_TRUE(files()->removeFile(target));
    EXPECT_FALSE(fs::exists(target));
    // Removing a file that is already gone counts as a failure and logs the single line expected
    // below.
    EXPECT_FALSE(files()->removeFile(target));
    EXPECT_EQ(countLogged("FileUtils: cannot remove"), 1);
}

TEST_F(FileUtilsTest, WriteIntoMissingFolderFailsCleanly) {
    EXPECT_FALSE(files()->writeStringToFile("x", path("data/no/such/folder/file.txt")));
    // A failed write must not leave some of the missing parent folders behind.
    EXPECT_FALSE(fs::exists(path("data/no")));
    EXPECT_EQ(countLogged("FileUtils: cannot write"), 1);

    // An ordinary file in the middle of the path cannot hold a subfolder, so creating one has to
    // fail even though the parent name exists.
    writeFile("blocker", "a file where a folder should be");
    EXPECT_FALSE(files()->createDirectory(path("blocker/sub")));
    EXPECT_EQ(countLogged("FileUtils: cannot create folder"), 1);
}

TEST_F(FileUtilsTest, WritablePathFollowsTheEnvironment) {
    struct Case {
        bool set;
        std::string dataHome;
        std::string expected;
    };
    const std::string home = path("home");
    // Only an absolute XDG_DATA_HOME is used, with "princess/" added to it. Unset, empty and
    // relative values all fall back to .local/share below HOME.
    const std::vector<Case> cases = {
        {false, "", home + "/.local/share/princess/"},
        {true, "", home + "/.local/share/princess/"},
        {true, "relative/ignored", home + "/.local/share/princess/"},
        {true, path("xdg"), path("xdg/princess/")},
    };
    setenv("HOME", home.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set ? "XDG_DATA_HOME=" + c.dataHome : "XDG_DATA_HOME unset");
        // The fixture set an explicit writable folder on the current instance. Only a new one
        // works the folder out from the environment.
        FileUtils::destroyInstance();
        if (c.set)
            setenv("XDG_DATA_HOME", c.dataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(files()->getWritablePath(), c.expected);
        // Asking for the path also creates the folder, including its missing parents.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
    files()->setWritablePath(path("chosen/by/flag"));
    EXPECT_EQ(files()->getWritablePath(), path("chosen/by/flag/"));
    EXPECT_TRUE(fs::is_directory(path("chosen/by/flag")));
}

TEST_F(FileUtilsTest, PropertyListReadsEveryType) {
    writeFile("res/all.plist", plist(R"(
<dict>
    <key>name</key><string>Rosa &amp; Lily</string>
    <key>blank</key><string>  </string>
    <key>empty</key><string/>
    <key>count</key><integer> 42 </integer>
    <key>negative</key><integer>-7</integer>
    <key>huge</key><integer>5000000000</integer>
    <key>speed</key><real>0.25</real>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>when</key><date>2024-05-01T10:00:00Z</date>
    <key>bytes</key><data>
        AAEC
        /w==
    </data>
    <key>list</key><array><integer>1</integer><string>two</string><dict/></array>
    <key>nested</key><dict><key>inner</key><real>-1.5e2</real></dict>
</dict>)"));
    const ValueMap map = files()->getValueMapFromFile("all.plist");

    EXPECT_EQ(map.at("name"), Value("Rosa & Lily"));
    // Spaces inside a string are content and stay, while those around the integer in " 42 " are
    // ignored.
    EXPECT_EQ(map.at("blank"), Value("  "));
    EXPECT_EQ(map.at("empty"), Value(""));
    EXPECT_EQ(map.at("count"), Value(42));
    EXPECT_EQ(map.at("negative"), Value(-7));
    // 5000000000 lies above the 32-bit maximum of 2147483647, so it is checked as a double, which
    // holds it exactly.
    EXPECT_EQ(map.at("huge").asDouble(), 5000000000.0);
    EXPECT_EQ(map.at("speed"), Value(0.25));
    EXPECT_EQ(map.at("yes"), Value(true));
    EXPECT_EQ(map.at("no"), Value(false));
    EXPECT_EQ(map.at("when"), Value("2024-05-01T10:00:00Z"));
    // The Base64 text is spread over two indented lines, so whitespace inside it must be skipped.
    // The explicit length 4 keeps the expected string from ending at its leading NUL.
    EXPECT_EQ(map.at("bytes"), Value(std::string("\x00\x01\x02\xff", 4)));
    EXPECT_EQ(map.at("list"), Value(ValueVector{Value(1), Value("two"), Value(ValueMap{})}));
    EXPECT_EQ(map.at("nested").asValueMap().at("inner"), Value(-150.0));
    EXPECT_EQ(loggedText(), "");
}

TEST_F(FileUtilsTest, PropertyListWithArrayRootAndFromData) {
    writeFile("res/list.plist", plist("<array><string>a</string><true/></array>"));
    EXPECT_EQ(files()->getValueVectorFromFile("list.plist"), (ValueVector{Value("a"), Value(true)}));

    const ValueMap fromData =
        files()->getValueMapFromData(plist("<dict><key>k</key><integer>3</integer></dict>"));
    EXPECT_EQ(fromData, (ValueMap{{"k", Value(3)}}));
    // A bare dict without the plist wrapper is still read.
    EXPECT_EQ(files()->getValueMapFromData(std::string("<dict><key>k</key><string>v</string></dict>")),
              (ValueMap{{"k", Value("v")}}));
}

TEST_F(FileUtilsTest, MalformedPropertyListsGiveEmptyResults) {
    // "truncated" keeps 70 characters: the 60 of the prefix and then "<dict><key", so the text
    // stops inside a tag. "array root" is a well-formed list that fails only because a map was
    // asked for.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not xml", "this is not a property list"},
        {"truncated", plist("<dict><key>a</key><string>b</string></dict>").substr(0, 70)},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"value without key", plist("<dict><string>b</string></dict>")},
        {"unknown element", plist("<dict><key>a</key><colour>red</colour></dict>")},
        {"bad integer", plist("<dict><key>a</key><integer>12abc</integer></dict>")},
        {"bad real", plist("<dict><key>a</key><real>fast</real></dict>")},
        {"bad data", plist("<dict><key>a</key><data>@@@</data></dict>")},
        {"array root", plist("<array><string>a</string></array>")},
        {"empty plist", plist("")},
        {"empty file", ""},
    };
    for (const auto& [label, content] : cases) {
        SCOPED_TRACE(label);
        lines_.clear();
        writeFile("res/broken.plist", content);
        // One bad entry rejects the whole document: a key with an unreadable value must not appear
        // with some default.
        EXPECT_TRUE(files()->getValueMapFromFile("broken.plist").empty());
        EXPECT_TRUE(files()->getValueMapFromData(content).empty());
        // One line comes from reading the file and one from reading the same content in memory.
        EXPECT_EQ(countLogged("FileUtils: malformed property list"), 2) << loggedText();
    }
    EXPECT_TRUE(files()->getValueMapFromFile("absent.plist").empty());
    // broken.plist still holds the last case, the empty file, so the array reader has to cope with
    // that too.
    EXPECT_TRUE(files()->getValueVectorFromFile(path("res/broken.plist")).empty());
}

TEST_F(FileUtilsTest, HostileNestingIsRefusedNotFollowed) {
    std::string opening;
    std::string closing;
    // A reader that recursed once per level without a limit could run out of stack on 20000 nested
    // arrays. The nesting must end in an ordinary error instead.
    for (int i = 0; i < 20000; ++i) {
        opening += "<array>";
        closing += "</array>";
    }
    const std::string deep = opening + closing;
    std::string error;
    EXPECT_FALSE(files()->parsePropertyList(deep.data(), deep.size(), error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST_F(FileUtilsTest, WrittenPropertyListsComeBackExactly) {
    // Some of these strings do not fit plain XML text: control characters, bytes that are not
    // UTF-8, and a carriage return, which an XML parser turns into a line feed. They must still
    // come back byte for byte.
    const ValueMap original = {
        {"plain", Value("hello")},
        {"markup", Value("<b>&amp;\"quoted\"</b>")},
        {"spaces", Value("  ")},
        {"newlines", Value("a\r\nb\nc")},
        {"controls", Value(std::string("nul\0bell\x07", 9))},
        {"notUtf8", Value(std::string("\xff\xfe", 2))},
        {"utf8", Value("Prinzessin \xc3\xa4 \xe2\x98\x85")},
        {"int", Value(-12)},
        {"float", Value(0.7f)},
        {"double", Value(0.1)},
        {"flag", Value(true)},
        {"list", Value(ValueVector{Value(1), Value(ValueMap{{"x", Value("y")}})})},
        {"dropped", Value()},
    };
    ASSERT_TRUE(files()->writeValueMapToFile(original, "round.plist"));
    // data/ is not among the search paths, so the file written by relative name has to be read by
    // its full path.
    ValueMap read = files()->getValueMapFromFile(path("data/round.plist"));

    ValueMap expected = original;
    // An empty Value is left out of the file; the size check below makes sure that nothing takes
    // its place.
    expected.erase("dropped");
    expected["float"] = Value(0.7);  // a real reads back as a double
    EXPECT_EQ(read.size(), expected.size());
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(read.count(key));
        EXPECT_EQ(read.at(key), value);
    }
    // As a double, 0.7f is about 0.69999999. The file must hold the short form 0.7, which equals
    // the double 0.7 and still narrows back to exactly 0.7f.
    EXPECT_EQ(read.at("float").asFloat(), 0.7f);
    // Each call gets its own copy of the map, so the text may depend only on the content.
    EXPECT_EQ(files()->serializePropertyList(Value(original)),
              files()->serializePropertyList(Value(original)));
}
