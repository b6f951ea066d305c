/*
 * Checks that resetting all settings wipes stored keys and the persistent data folder but nothing
 * beyond it, and that screenshot icon names cannot form a path outside their folder. The reset
 * runs against a temporary tree with links leading out of the data folder, and the files at the
 * far end of those links show whether they were followed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "debug/Screenshotter.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolders.h"
#include "tests/debug/CheatsFixture.h"

namespace {

namespace fs = std::filesystem;
using Store = engine::storage::KeyValueStore;

class ResetAllSettingsTest : public CheatsFixture {
protected:
    void SetUp() override {
        // Runs first because it creates the cheats manager that the reset is called on.
        CheatsFixture::SetUp();
        // The seed and this object's address keep the folder apart from those of other fixtures
        // and runs.
        root = fs::temp_directory_path() / ("cheats-reset-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(root / "persistent" / "nested" / "deeper");
        fs::create_directories(root / "outside" / "folder");
        Write(root / "outside" / "keep.txt");
        Write(root / "outside" / "folder" / "keep.txt");
        Write(root / "persistent" / "save.json");
        Write(root / "persistent" / "nested" / "deeper" / "data.bin");
        // Links to a file and to a folder are placed at the top, and one more deeper down, so a
        // recursive delete meets them at both depths.
        fs::create_symlink(root / "outside" / "keep.txt", root / "persistent" / "file-link");
        fs::create_symlink(root / "outside" / "folder", root / "persistent" / "folder-link");
        fs::create_symlink(root / "outside" / "folder", root / "persistent" / "nested" / "inner-link");
        // The reset empties whatever folder this path names, so it must point into the temporary
        // tree before any test calls it.
        engine::storage::SaveFolders::SetPersistentDataPath(root / "persistent");
    }
    void TearDown() override {
        engine::storage::SaveFolders::Reset();
        // With an error code, a failed clean-up does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    static void Write(const fs::path& path) { std::ofstream(path) << "x"; }

    fs::path root;
};

TEST_F(ResetAllSettingsTest, WipesKeysAndTheDataFolderWithoutFollowingLinksOut) {
    Store::SetInt("Currency_Balance_Coins", 900);
    cheats->SetRealTimeOffset(3, 0, 0);
    cheats->ResetAllSettings();

    EXPECT_FALSE(Store::HasKey("Currency_Balance_Coins"));
    EXPECT_FALSE(Store::HasKey("CheatsManager_RealTimeOffsetHours"));
    // The folder itself must remain, with only its contents gone, links included.
    EXPECT_TRUE(fs::is_directory(root / "persistent"));
    EXPECT_TRUE(fs::is_empty(root / "persistent"));
    EXPECT_TRUE(fs::is_regular_file(root / "outside" / "keep.txt"));
    EXPECT_TRUE(fs::is_regular_file(root / "outside" / "folder" / "keep.txt"));
    EXPECT_TRUE(log().Contains("Reset all settings"));
}

TEST(ScreenshotterTest, IconNamesMayNotLeaveTheCaptureFolder) {
    struct Case {
        const char* name;
        const char* file;  // null: refused
    };
    // Blanks inside a name are fine. Both kinds of slash are refused, and so are two dots in a
    // row, even in "x..y" where they could not climb out of a folder.
    const Case cases[] = {{"Boy", "Img/CharacterIcons/Boy_icon.png"},
                          {"Girl Surfer 2", "Img/CharacterIcons/Girl Surfer 2_icon.png"},
                          {"", nullptr},
                          {"..", nullptr},
                          {"../../etc/passwd", nullptr},
                          {"a/b", nullptr},
                          {"a\\b", nullptr},
                          {"x..y", nullptr},
                          {"/abs", nullptr}};
    for (const Case& c : cases) {
        const auto file = Screenshotter::IconFile(c.name);
        if (c.file)
            EXPECT_EQ(file, std::optional<std::string>(c.file)) << c.name;
        else
            EXPECT_FALSE(file) << c.name;
    }
}

}  // namespace
