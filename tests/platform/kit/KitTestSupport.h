#pragma once

#include "platform/kit/PublisherKit.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/runtime/testing/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine::kit {

// A fresh world with the kit in it, its remote records and save folder in a temporary folder.
class KitTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        storage::KeyValueStore::UseInMemory();  // the kit's counters start from nothing
        folder_ = std::filesystem::temp_directory_path() /
                  ("splashdown_kit_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "remote");
        Kit().SetRemoteFolder((folder_ / "remote").string());
        Kit().SetSaveFolder((folder_ / "save").string());
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    PublisherKit& Kit() { return world().Service<PublisherKit>(); }
    void Initialise() {
        Kit().FinishInitialisation();
        StepFrames(1);  // delivers what the initialisation queued
    }
    std::string Path(const std::string& relative) const { return (folder_ / relative).string(); }
    void WriteFile(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << text;
    }

private:
    std::filesystem::path folder_;
};

}  // namespace engine::kit
