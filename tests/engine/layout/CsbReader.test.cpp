/*
 * Checks that a stored layout becomes a tree of live nodes with the right classes, pictures and
 * common fields. Tests describe a tree as CsbNodeData, encode it with CsbFile, write it under the
 * resources folder and let CsbReader build it; one test hands the data over directly. The nodes
 * are then looked up by name or tag and compared with the description. A class without a maker or
 * a missing picture costs only a log line, while a broken file gives a null node.
 */
#include "engine/layout/CsbReader.h"

#include <random>
#include <string>

#include "engine/formats/CsbFile.h"
#include "engine/layout/CsbNodeFactory.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/UiFixture.h"

using engine::Button;
using engine::Color3B;
using engine::CsbFile;
using engine::CsbImage;
using engine::CsbNodeData;
using engine::CsbReader;
using engine::LoadingBar;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

// Layout files and their pictures in the test's folder, which serves as the resources folder.
class CsbReaderTest : public UiFixture {
protected:
    // The resource root is the folder writeFile and solidPicture write to, so the same relative
    // name works for writing a file and for loading it.
    void SetUp() override {
        UiFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(writableDir());
    }

    // Dropping the FileUtils singleton keeps this test's resource root from carrying over to the
    // next one.
    void TearDown() override {
        engine::FileUtils::destroyInstance();
        UiFixture::TearDown();
    }

    [[nodiscard]] bool withDevice() const override { return false; }

    // Sets only the class and the name; all other fields keep the defaults of CsbNodeData, so a
    // test spells out just what it depends on.
    static CsbNodeData node(const std::string& className, const std::string& name) {
        CsbNodeData data;
        data.className = className;
        data.name = name;
        return data;
    }

    // A doll-like layout: a body picture, pieces from frames in a group, a button, a bar and sparkles.
    CsbNodeData dollLayout() const {
        // Calling this also creates the picture files it refers to, because solidPicture writes
        // the file and returns its name. The frame "skirt.png" is not created here: a test that
        // builds the nodes and wants the pieces to have pictures adds it first.
        CsbNodeData root = node("Node", "Layer");
        root.size = Size(200, 100);

        // The body sets each common field to a distinct value, so a field that is dropped or mixed
        // up with another, such as scaleX with scaleY, shows in the comparison.
        CsbNodeData body = node("Sprite", "body");
        body.image = CsbImage::file(solidPicture("pics/body.png", 30, 60, kRed));
        body.tag = 0;
        body.zOrder = 2;
        body.position = Vec2(50, 40);
        body.anchor = Vec2(0.5f, 0.f);
        body.scaleX = 0.5f;
        body.scaleY = 2.f;
        body.rotation = 30.f;
        body.opacity = 128;
        body.color = Color3B{10, 20, 30};
        body.visible = false;

        CsbNodeData pieces = node("Node", "PiecesMove");
        pieces.zOrder = -1;
        // Both pieces have the same name, so only the tag tells them apart.
        for (int tag : {11, 12}) {
            CsbNodeData piece = node("Sprite", "skirt");
            piece.image = CsbImage::frame("skirt.png");
            piece.tag = tag;
            pieces.children.push_back(piece);
        }

        CsbNodeData button = node("Button", "play");
        button.image = CsbImage::file(solidPicture("pics/play.png", 40, 20, kGreen));
        button.position = Vec2(100, 50);

        CsbNodeData bar = node("LoadingBar", "LoadingBar");
        bar.image = CsbImage::file(solidPicture("pics/bar.png", 80, 10, kBlue));
        bar.percent = 40.f;
        bar.direction = engine::CsbBarDirection::Right;

        CsbNodeData sparkleA = node("ParticleSystem", "par1");
        sparkleA.particleFile = "Particle/HardTiny/parSpecial.plist";
        sparkleA.tag = 30;
        // Copied after the tag and file are set, so both sparkles share them and differ only in
        // name. Two nodes of one unknown class are needed to show that the warning is logged once.
        CsbNodeData sparkleB = sparkleA;
        sparkleB.name = "par2";

        // The children are copied into the list, so later changes to the local variables would not
        // reach the tree.
        root.children = {body, pieces, button, bar, sparkleA, sparkleB};
        return root;
    }

    // Writes `bytes` as layout `name` under the resources folder; returns the name.
    std::string writeLayout(const std::string& name, const std::string& bytes) const {
        writeFile(name, bytes);
        return name;
    }
};

TEST_F(CsbReaderTest, BuildsTheNodesTheFileDescribes) {
    // The frame has to be in place before the layout is built, since the pieces look it up by name
    // while they are made.
    addSolidFrame("skirt.png", 24, 18, kGreen);
    Node* root = CsbReader::createNode(writeLayout("res/doll.csb", CsbFile::encode(dollLayout())));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getClassName(), "Node");
    EXPECT_EQ(root->getName(), "Layer");
    EXPECT_EQ(root->getContentSize(), Size(200, 100));
    // dollLayout sets no anchor on the root, so this pins the default that a layout gets: the
    // centre.
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(root->getChildrenCount(), 6u);

    auto* body = dynamic_cast<Sprite*>(root->getChildByTag(0));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getName(), "body");
    EXPECT_EQ(body->getTextureFileName(), "pics/body.png");
    EXPECT_EQ(body->getContentSize(), Size(30, 60)) << "an image node keeps its picture's size";
    EXPECT_EQ(body->getLocalZOrder(), 2);
    EXPECT_EQ(body->getPosition(), Vec2(50, 40));
    EXPECT_EQ(body->getAnchorPoint(), Vec2(0.5f, 0.f));
    EXPECT_FLOAT_EQ(body->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(body->getScaleY(), 2.f);
    EXPECT_FLOAT_EQ(body->getRotation(), 30.f);
    EXPECT_EQ(body->getOpacity(), 128);
    EXPECT_EQ(body->getColor(), (Color3B{10, 20, 30}));
    EXPECT_FALSE(body->isVisible());

    Node* pieces = root->getChildByName("PiecesMove");
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->getLocalZOrder(), -1);
    ASSERT_EQ(pieces->getChildrenCount(), 2u);
    // A lookup by tag 12 reaches the second piece, which a lookup by the shared name could not
    // single out.
    auto* skirt = dynamic_cast<Sprite*>(pieces->getChildByTag(12));
    ASSERT_NE(skirt, nullptr);
    EXPECT_EQ(skirt->getSpriteFrameName(), "skirt.png");
    EXPECT_EQ(skirt->getContentSize(), Size(24, 18));

    auto* play = root->getChildByName<Button>("play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getContentSize(), Size(40, 20));
    auto* bar = root->getChildByName<LoadingBar>("LoadingBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.f);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::Right);
    EXPECT_EQ(bar->getContentSize(), Size(80, 10));

    // Until particle systems register their maker, plain nodes stand in, named and tagged as stored.
    Node* sparkle = root->getChildByName("par2");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getClassName(), "Node");
    EXPECT_EQ(sparkle->getTag(), 30);
    EXPECT_EQ(countLogged("no maker for class \"ParticleSystem\""), 1)
        << "one line for the class, not per node";
}

TEST_F(CsbReaderTest, ARegisteredMakerBuildsItsClass) {
    std::string madeFrom;
    // The maker only creates the node and notes which data it was given. Name and position are
    // left unset on purpose, so the checks below show that the reader fills them in afterwards.
    engine::CsbNodeFactory::getInstance()->registerClass("Glitter", [&madeFrom](const CsbNodeData& data) {
        madeFrom = data.particleFile;
        return Sprite::create();
    });
    CsbNodeData root = node("Node", "root");
    CsbNodeData glitter = node("Glitter", "glitter");
    glitter.particleFile = "Particle/runAround.plist";
    glitter.position = Vec2(7, 8);
    root.children = {glitter};

    // Builds straight from the data with no file in between, so only the step from description to
    // nodes is tested.
    Node* built = CsbReader::createNodeFromData(root, "glitter test");
    Node* made = built->getChildByName("glitter");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getClassName(), "Sprite");
    EXPECT_EQ(made->getPosition(), Vec2(7, 8)) << "the reader still applies the common fields";
    EXPECT_EQ(madeFrom, "Particle/runAround.plist");
    EXPECT_FALSE(logged("no maker"));
}

TEST_F(CsbReaderTest, AButtonFromALayoutTakesTaps) {
    CsbNodeData root = node("Node", "root");
    // Anchored at its corner, the root adds no offset of its own, so the button's position (100,
    // 50) is also the point tapped in the scene.
    root.anchor = Vec2(0, 0);
    CsbNodeData button = node("Button", "play");
    button.image = CsbImage::file(solidPicture("pics/play.png", 40, 20, kGreen));
    button.position = Vec2(100, 50);
    root.children = {button};
    Node* layout = CsbReader::createNode(writeLayout("res/button.csb", CsbFile::encode(root)));
    ASSERT_NE(layout, nullptr);
    // The layout must be part of the running scene before the tap, or the touch would have no
    // button to reach.
    scene_->addChild(layout);
    int clicks = 0;
    layout->getChildByName<Button>("play")->addClickEventListener([&clicks](engine::Widget*) { ++clicks; });
    tap({100, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CsbReaderTest, AMissingPictureLeavesAnEmptyImageAndTheLayoutStands) {
    CsbNodeData root = node("Node", "root");
    CsbNodeData lost = node("Sprite", "lost");
    // No test frame of this name is added, so the lookup fails while the layout is being built.
    lost.image = CsbImage::frame("never_loaded.png");
    root.children = {lost};
    Node* layout = CsbReader::createNode(writeLayout("res/lost.csb", CsbFile::encode(root)));
    ASSERT_NE(layout, nullptr);
    auto* sprite = layout->getChildByName<Sprite>("lost");
    ASSERT_NE(sprite, nullptr);
    // The node stays in the tree with no texture, so code that looks it up by name still finds it;
    // the log line names the missing frame.
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_TRUE(logged("never_loaded.png"));
}

TEST_F(CsbReaderTest, ABrokenFileLogsOneLineAndGivesNothing) {
    const std::string good = CsbFile::encode(dollLayout());
    // The fixed seed gives the same 300 bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(300, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;  // not written when the file is to be missing
        bool written;
    };
    // "missing" never reaches the disk, while "empty" exists with no content; the two take
    // different paths to the same result. The "bad field" text is valid JSON with the right format
    // name, so only its opacity of -1 can be the reason for refusal.
    const Case cases[] = {
        {"missing", "res/none.csb", "", false},
        {"empty", "res/empty.csb", "", true},
        {"truncated", "res/cut.csb", good.substr(0, good.size() / 2), true},
        {"random bytes", "res/noise.csb", noise, true},
        {"another kind of file", "res/other.csb", R"({"version":"1.0","assets":{}})", true},
        {"a bad field", "res/bad.csb",
         R"({"format":"princess-layout","version":1,"root":{"class":"Node","opacity":-1}})", true},
        {"too large", "res/huge.csb", std::string(CsbFile::kMaxFileBytes + 1, ' '), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.written)
            writeLayout(c.file, c.bytes);
        // Counted after the file is written, so only lines logged by createNode are included.
        const std::size_t before = logLines().size();
        EXPECT_EQ(CsbReader::createNode(c.file), nullptr);
        // An assertion and not an expectation: if nothing was logged, the test stops here before
        // back() is called on a list that may be empty.
        ASSERT_EQ(logLines().size(), before + 1);
        EXPECT_NE(logLines().back().find(c.file), std::string::npos) << logLines().back();
    }

    // A hostile name is refused by the file utilities before the reader sees a byte.
    EXPECT_EQ(CsbReader::createNode("../../etc/passwd"), nullptr);
    EXPECT_TRUE(logged("csb: cannot find ../../etc/passwd"));
}
