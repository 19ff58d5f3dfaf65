#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

// A fresh temporary folder per test with "res/" as the resources folder and "data/" as the writable
// folder, every log line captured, and the platform singletons dropped afterwards.
class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/princess-platform-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root_ = std::string(made) + "/";
        std::filesystem::create_directories(root_ + "res");
        engine::Log::setStderrEnabled(std::getenv("PRINCESS_TEST_LOG") != nullptr);
        sink_ = engine::Log::addSink([this](const std::string& line) { lines_.push_back(line); });
        engine::FileUtils::getInstance()->setResourceRoot(root_ + "res");
        engine::FileUtils::getInstance()->setWritablePath(root_ + "data");
    }

    void TearDown() override {
        engine::UserDefault::destroyInstance();
        engine::BuildSettings::destroyInstance();
        engine::DeviceServices::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::Log::removeSink(sink_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // `relative` inside the test folder.
    [[nodiscard]] std::string path(const std::string& relative) const { return root_ + relative; }

    // Writes a file inside the test folder, creating its folders; returns the full path.
    std::string writeFile(const std::string& relative, const std::string& content) const {
        const std::filesystem::path full(root_ + relative);
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }

    [[nodiscard]] static std::string readFile(const std::string& fullPath) {
        std::ifstream in(fullPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Lines that contain `text`.
    [[nodiscard]] int countLogged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines_)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    [[nodiscard]] std::string loggedText() const {
        std::string all;
        for (const std::string& line : lines_)
            all += line + "\n";
        return all;
    }

    std::string root_;
    std::vector<std::string> lines_;

private:
    int sink_ = 0;
};
