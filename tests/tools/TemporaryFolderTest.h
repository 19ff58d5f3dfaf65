#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

// A fresh folder under /tmp for each test, removed with all it holds afterwards.
class TemporaryFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/princess-assetgen-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        folder_ = made;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
};
