/*
 * Checks CsbFile, which turns a tree of CsbNodeData into JSON text and back. Layouts built by the
 * helpers go through encode and decode and must come out equal, while hand-written text checks
 * defaults, unknown fields and number parsing. Tables of bad input then check both directions:
 * decode gives no value and encode gives an empty string, each with a reason in the error
 * argument. The limits on depth, node count and file size are taken from CsbFile's own constants,
 * and the last test feeds in cut and damaged bytes.
 */
#include "engine/formats/CsbFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using engine::Color3B;
using engine::CsbBarDirection;
using engine::CsbFile;
using engine::CsbImage;
using engine::CsbNodeData;
using engine::Size;
using engine::Vec2;

namespace {

// A layout using every field, as a doll or loading layout would, with floats that have no short decimal.
CsbNodeData everyField() {
    CsbNodeData root;
    root.className = "Node";
    root.name = "Layer";
    root.size = Size(1334, 750);
    root.anchor = Vec2(0.f, 0.f);

    CsbNodeData body;
    body.className = "Sprite";
    body.name = "body";
    body.tag = 0;
    body.zOrder = -2;
    // One third and 0.1 have no exact binary form, so they come back equal only if enough digits
    // are written.
    body.position = Vec2(667.25f, 1.f / 3.f);
    body.scaleX = 0.1f;
    body.scaleY = -1.f;
    body.rotation = -90.f;
    body.opacity = 0;
    body.visible = false;
    body.color = Color3B{12, 200, 255};
    body.image = CsbImage::frame("Doll_1_body.png");

    CsbNodeData button;
    button.className = "Button";
    button.name = "play";
    button.image = CsbImage::file("Home/Home/play.png");
    button.pressedImage = CsbImage::file("Home/Home/play_on.png");
    button.disabledImage = CsbImage::frame("play_off.png");

    CsbNodeData bar;
    bar.className = "LoadingBar";
    bar.name = "LoadingBar";
    bar.image = CsbImage::file("res/loading_bar.png");
    bar.percent = 37.5f;
    bar.direction = CsbBarDirection::Right;

    CsbNodeData sparkle;
    sparkle.className = "ParticleSystem";
    sparkle.name = "par1";
    sparkle.particleFile = "Particle/HardTiny/parSpecial.plist";
    // The size is optional, so a size of 0 by 0 is a value of its own and must not come back as no
    // size.
    sparkle.size = Size(0, 0);

    // Children are held by value. A node has to be complete before it is copied into its parent,
    // so sparkle goes into body before body goes into root.
    body.children = {sparkle};
    root.children = {body, button, bar};
    return root;
}

// Makes a single line of depth + 1 nodes, named downwards: chain(2) gives "level 2", "level 1",
// "level 0". With kMaxDepth it is the deepest tree that can still be stored.
CsbNodeData chain(int depth) {
    CsbNodeData node;
    node.name = "level " + std::to_string(depth);
    if (depth > 0)
        node.children.push_back(chain(depth - 1));
    return node;
}

// The text of a node with `levels` levels of single children below it.
std::string nested(int levels) {
    // Assembled as text because encode refuses trees that are too deep. nested(1) gives
    // {"class":"Node","children":[{"class":"Node"}]}.
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += R"({"class":"Node","children":[)";
    text += R"({"class":"Node"})";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text;
}

}  // namespace

TEST(CsbFile, WhatIsWrittenReadsBackExactlyAndAlwaysAsTheSameBytes) {
    // The three layouts are one with many fields set, one with nothing but defaults and one at the
    // depth limit.
    const CsbNodeData layouts[] = {everyField(), CsbNodeData{}, chain(CsbFile::kMaxDepth)};
    for (const CsbNodeData& layout : layouts) {
        std::string error;
        const std::string bytes = CsbFile::encode(layout, &error);
        // An empty string is how encode reports failure, so this has to hold before the bytes are
        // used.
        ASSERT_FALSE(bytes.empty()) << error;
        EXPECT_EQ(CsbFile::encode(layout), bytes);
        const std::optional<CsbNodeData> back = CsbFile::decode(bytes, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, layout);
    }
}

// The class is the exception: it is written even when it is the default "Node", and decode refuses
// a node without it.
TEST(CsbFile, OnlyValuesOtherThanTheDefaultsAreWritten) {
    EXPECT_EQ(CsbFile::encode(CsbNodeData{}),
              R"({"format":"princess-layout","version":1,"root":{"class":"Node"}})");
}

TEST(CsbFile, AHandWrittenFileMayLeaveOutDefaultsAndCarryFieldsItDoesNotKnow) {
    const auto root =
        CsbFile::decode(R"({"format": "princess-layout", "version": 1, "comment": "made by hand",
        "root": {"class": "Sprite", "image": {"frame": "star.png"}, "glow": 3, "position": [10, 20.5],
                 "children": [{"class": "Node", "tag": 3}]}})");
    // Getting a value at all shows that the unknown "comment" and "glow" fields are skipped, at
    // the top level as well as inside a node.
    ASSERT_TRUE(root);
    EXPECT_EQ(root->className, "Sprite");
    EXPECT_EQ(root->image, CsbImage::frame("star.png"));
    EXPECT_EQ(root->position, Vec2(10, 20.5f));
    // Fields left out of the text take their defaults: the anchor is the middle of the node, and
    // the size stays unset instead of becoming zero.
    EXPECT_EQ(root->anchor, Vec2(0.5f, 0.5f));
    EXPECT_FALSE(root->size);
    ASSERT_EQ(root->children.size(), 1u);
    EXPECT_EQ(root->children[0].tag, 3);
}

TEST(CsbFile, MalformedFilesAreRefusedWithTheirReason) {
    // Wraps a root node in a valid header, so that a refusal comes from the node itself and not
    // from the format or version.
    const auto layout = [](const std::string& rootJson) {
        return R"({"format":"princess-layout","version":1,"root":)" + rootJson + "}";
    };
    struct Case {
        const char* name;
        std::string bytes;
        // A fragment to look for in the message, not the whole of it.
        const char* reason;
    };
    // Several rows sit just past a limit: a tag of 4294967296 is 2^32, too big for 32 bits,
    // opacity 256 is one above 255, and the nested text is one level too deep. In a node path the
    // numbers are child indexes from 0, so root/1/0 is the first child of the root's second child.
    const Case cases[] = {
        {"empty", "", "not valid JSON"},
        {"not JSON", "PK\x03\x04 a zip, say", "not valid JSON"},
        {"trailing bytes", layout(R"({"class":"Node"})") + "x", "not valid JSON"},
        {"another JSON document", R"({"version":"1.4.2","assets":{}})", "not a scene layout"},
        {"a newer version", R"({"format":"princess-layout","version":2,"root":{"class":"Node"}})",
         "\"version\" is not 1"},
        {"no root", R"({"format":"princess-layout","version":1})", "no \"root\""},
        {"root not an object", layout("[]"), "node root: not an object"},
        {"no class", layout("{}"), "\"class\" is missing"},
        {"empty class", layout(R"({"class":""})"), "\"class\" is missing"},
        {"name not text", layout(R"({"class":"Node","name":7})"), "\"name\" is not text"},
        {"tag not whole", layout(R"({"class":"Node","tag":1.5})"), "\"tag\" is not a whole number"},
        {"tag too big", layout(R"({"class":"Node","tag":4294967296})"), "\"tag\" is not a whole number"},
        {"position of three", layout(R"({"class":"Node","position":[1,2,3]})"), "\"position\" is not a pair"},
        {"position of text", layout(R"({"class":"Node","position":["1","2"]})"),
         "\"position\" is not a pair"},
        {"huge number", layout(R"({"class":"Node","rotation":1e300})"), "\"rotation\" is not a number"},
        {"negative size", layout(R"({"class":"Node","size":[-1,5]})"),
         "\"size\" is not a pair of numbers not below 0"},
        {"opacity too high", layout(R"({"class":"Node","opacity":256})"),
         "\"opacity\" is not a whole number from 0"},
        {"colour of two", layout(R"({"class":"Node","color":[1,2]})"),
         "\"color\" is not three whole numbers"},
        {"visible as text", layout(R"({"class":"Node","visible":"yes"})"),
         "\"visible\" is not true or false"},
        {"image with both sources", layout(R"({"class":"Sprite","image":{"file":"a.png","frame":"a.png"}})"),
         "\"image\" is not an object with one"},
        {"image without a name", layout(R"({"class":"Sprite","image":{"file":""}})"), "\"image\" is not"},
        {"name with a NUL", layout(R"({"class":"Sprite","image":{"file":"a\u0000.png"}})"),
         "\"image\" is not"},
        {"percent over 100", layout(R"({"class":"LoadingBar","percent":101})"),
         "\"percent\" is not a number from 0"},
        {"unknown direction", layout(R"({"class":"LoadingBar","direction":"up"})"), "\"direction\" is not"},
        {"children not a list", layout(R"({"class":"Node","children":{}})"),
         "node root: \"children\" is not a list"},
        {"a broken grandchild",
         layout(
             R"({"class":"Node","children":[{"class":"Node"},{"class":"Node","children":[{"class":"Node","z":"1"}]}]})"),
         "node root/1/0: \"z\" is not a whole number"},
        {"too deep", layout(nested(CsbFile::kMaxDepth + 1)), "nested deeper than 32 levels"},
        {"a nest of brackets", std::string(100000, '['), "not valid JSON"},
        {"too large", std::string(CsbFile::kMaxFileBytes + 1, ' '), "larger than"},
        {"not UTF-8", layout("{\"class\":\"Node\",\"name\":\"\xff\xfe\"}"), "not valid JSON"},
        {"a lone low surrogate escape", layout(R"({"class":"Node","name":"\udc00"})"),
         "\"name\" is not text"},
        {"a high surrogate escape without its pair", layout(R"({"class":"Node","name":"\ud800x"})"),
         "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(CsbFile::decode(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(CsbFile, NumbersReadAsTheirTextSays) {
    // Zero stays zero whatever its exponent, so 0e50 must not be taken for a huge number. 1e-320
    // is too small for a float and reads as 0, and the long decimal is a hair above 0.1 and rounds
    // to the same float as 0.1f.
    const auto tree = CsbFile::decode(
        R"({"format":"princess-layout","version":1,"root":{"class":"Node","rotation":0e50,)"
        R"("position":[1e-320,0.1000000000000000055511151231257827],"scale":[-0e0,2.5E+0]}})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->rotation, 0.f);
    EXPECT_EQ(tree->position, Vec2(0.f, 0.1f));
    EXPECT_EQ(tree->scaleY, 2.5f);
}

TEST(CsbFile, TooManyNodesAreRefused) {
    CsbNodeData wide;
    // 4096 children plus the root make 4097 nodes. Removing one child below brings the total to
    // exactly 4096, which is accepted.
    wide.children.resize(CsbFile::kMaxNodes);  // with the root, one node too many
    std::string error;
    EXPECT_EQ(CsbFile::encode(wide, &error), "");
    EXPECT_NE(error.find("more than 4096 nodes"), std::string::npos) << error;
    wide.children.pop_back();
    EXPECT_NE(CsbFile::encode(wide), "");
}

TEST(CsbFile, TheWriterRefusesWhatTheReaderWould) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*spoil)(CsbNodeData&);
    };
    // Each row breaks one rule. The rotation of 2e6 is finite but beyond the allowed range. The
    // depth row hangs a chain under sparkle, which is already two levels below the root, so the
    // chain's end lies at level 3 + 32 = 35.
    const Case cases[] = {
        {"not a number", [](CsbNodeData& n) { n.position.x = std::numeric_limits<float>::quiet_NaN(); }},
        {"infinite", [](CsbNodeData& n) { n.scaleY = std::numeric_limits<float>::infinity(); }},
        {"out of range", [](CsbNodeData& n) { n.rotation = 2e6f; }},
        {"no class", [](CsbNodeData& n) { n.children.front().className.clear(); }},
        {"opacity out of range", [](CsbNodeData& n) { n.opacity = 300; }},
        {"too deep",
         [](CsbNodeData& n) { n.children.front().children.front().children = {chain(CsbFile::kMaxDepth)}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh layout for each row keeps one row's damage from causing the next row's refusal.
        CsbNodeData layout = everyField();
        c.spoil(layout);
        std::string error;
        EXPECT_EQ(CsbFile::encode(layout, &error), "");
        EXPECT_NE(error.find("cannot be stored"), std::string::npos) << error;
    }
}

TEST(CsbFile, CutOrScrambledFilesNeverGetThrough) {
    const std::string bytes = CsbFile::encode(everyField());
    // Every shorter prefix lacks at least the closing brace of the outer object, so none of them
    // can be complete JSON. Length 0 covers the empty file.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_FALSE(CsbFile::decode(bytes.substr(0, length), &error)) << "cut at " << length;
        EXPECT_FALSE(error.empty());
    }
    // Random bytes, and a good file with a few bytes changed: refused or read, never a crash.
    std::mt19937 random(20240611);
    // The generator's seed is fixed, so a failing round comes up again on the next run.
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 199, so an empty input can occur too.
        std::string noise(random() % 200, '\0');
        for (char& c : noise)
            c = static_cast<char>(random());
        EXPECT_FALSE(CsbFile::decode(noise));
        std::string damaged = bytes;
        // Up to three bytes change: a position can be picked twice, or a byte replaced by itself.
        // The result may therefore still be a valid layout, which is why the outcome of decode is
        // not checked here, unlike that of the noise above.
        for (int flips = 0; flips < 3; ++flips)
            damaged[random() % damaged.size()] = static_cast<char>(random());
        (void)CsbFile::decode(damaged);
    }
}
