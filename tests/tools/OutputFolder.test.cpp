/*
 * Runs OutputFolder's cleanup against real files: a test plants files and links as leftovers,
 * writes through the object as a new run would, then calls removeUnwritten() and looks at what is
 * left on disk. The writes must come before the removal, because they decide what is kept.
 */
#include "OutputFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/TemporaryFolderTest.h"

namespace fs = std::filesystem;
using assetgen::OutputFolder;

namespace {

// The pack folder lies inside the temporary folder, so links can point outside it.
class OutputFolderTest : public TemporaryFolderTest {
protected:
    void SetUp() override {
        TemporaryFolderTest::SetUp();
        // Only names the folder. put() creates it on demand, and the test of a folder never made
        // needs it absent.
        root_ = folder_ / "pack";
    }
    void put(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "old";
    }

    fs::path root_;
};

TEST_F(OutputFolderTest, FilesTheRunDidNotWriteAreRemovedAndTheRestKept) {
    const char* stale[] = {"stale.txt", "sub/stale.png", "old/deeper/stale.plist",
                           "sub/half.png.assetgen-tmp"};
    for (const char* file : stale)
        put(root_ / file);
    put(root_ / "kept.txt");
    put(folder_ / "outside.txt");
    fs::create_symlink(folder_ / "outside.txt", root_ / "link");
    fs::create_directory_symlink(folder_, root_ / "folder-link");

    OutputFolder output(root_);
    ASSERT_EQ(output.write("kept.txt", "new"), OutputFolder::Outcome::Written);
    ASSERT_EQ(output.write("sub/kept.txt", "new"), OutputFolder::Outcome::Written);
    // Four stale files and two links; the emptied folders are not counted.
    EXPECT_EQ(output.removeUnwritten(), 6);
    EXPECT_EQ(output.removedCount(), 6);
    EXPECT_EQ(output.failedCount(), 0);

    for (const char* file : stale) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(fs::exists(root_ / file));
    }
    EXPECT_TRUE(fs::exists(root_ / "kept.txt"));
    EXPECT_TRUE(fs::exists(root_ / "sub/kept.txt"));
    EXPECT_FALSE(fs::exists(root_ / "old")) << "a folder left empty goes too";
    // Links go; what they point at, outside the folder, stays.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "link")));
    // symlink_status examines the link itself, whereas a plain exists() would follow it and miss a
    // dangling one.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "folder-link")));
    EXPECT_TRUE(fs::exists(folder_ / "outside.txt"));
}

TEST_F(OutputFolderTest, AFolderNeverMadeHasNothingToRemove) {
    OutputFolder output(root_);
    EXPECT_EQ(output.removeUnwritten(), 0);
    EXPECT_EQ(output.failedCount(), 0);
}

}  // namespace
