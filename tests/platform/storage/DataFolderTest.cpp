/*
 * Runs DataFolder against real directories made by TempFolder: names relative to the root go in,
 * and the results are compared through its own reads and listings or through std::filesystem.
 * Refused names must fail in each operation tried and leave the target outside untouched. The last
 * case checks how SaveFolders derives its paths from the environment and from overrides; these are
 * static, so the case resets them at both ends.
 */
#include "TempFolder.h"

#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace engine::storage;
namespace fs = std::filesystem;

namespace {

TEST(DataFolder, ReadWriteEnumerateAndDelete) {
    TempFolder temp;
    DataFolder data(temp.Path() / "persistent");
    ASSERT_TRUE(data.WriteText("profiles/me.json", "{\"a\":1}"));
    // The zero byte and the byte above 0x7F must come back unchanged, which handling the content
    // as C text would not ensure.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0};
    ASSERT_TRUE(data.WriteBytes("profiles/picture.png", png));
    ASSERT_TRUE(data.CreateFolder("cache/deep"));
    EXPECT_EQ(data.ReadText("profiles/me.json"), "{\"a\":1}");
    EXPECT_EQ(data.ReadBytes("profiles/picture.png"), png);
    EXPECT_EQ(data.EnumerateFiles("profiles"), (std::vector<std::string>{"me.json", "picture.png"}));
    // CreateFolder made the parent "cache" as well, and the listing stops at the top level, so
    // "deep" is absent.
    EXPECT_EQ(data.EnumerateFolders(), (std::vector<std::string>{"cache", "profiles"}));
    EXPECT_TRUE(data.IsFile("profiles/me.json"));
    EXPECT_TRUE(data.IsFolder("cache"));
    EXPECT_TRUE(data.DeleteFile("profiles/me.json"));
    EXPECT_FALSE(data.Exists("profiles/me.json"));
    // The folder still holds picture.png, so this delete has to be recursive.
    EXPECT_TRUE(data.DeleteFolder("profiles"));
    EXPECT_FALSE(data.Exists("profiles"));
    EXPECT_FALSE(data.ReadText("missing.txt").has_value());
}

TEST(DataFolder, NeverLeavesTheFolderNorFollowsLinks) {
    TempFolder temp;
    const fs::path outside = temp.Path() / "outside.txt";
    std::ofstream(outside) << "secret";
    DataFolder data(temp.Path() / "inside");
    ASSERT_TRUE(data.CreateFolder("sub"));
    fs::create_symlink(outside, temp.Path() / "inside" / "link.txt");
    fs::create_directory_symlink(temp.Path(), temp.Path() / "inside" / "up");

    engine::LogCapture log;
    // "a//b" and "sub/./x" would stay inside the root yet are refused for their form. "link.txt"
    // and "up/outside.txt" are well formed and leave the root only through the symlinks made
    // above.
    for (const char* bad : {"../outside.txt", "sub/../../outside.txt", "/etc/passwd", "sub\\..\\x", "a//b", ".",
                            "sub/./x", "link.txt", "up/outside.txt"}) {
        EXPECT_FALSE(data.PathOf(bad).has_value()) << bad;
        EXPECT_FALSE(data.ReadText(bad).has_value()) << bad;
        EXPECT_FALSE(data.WriteText(bad, "x")) << bad;
        EXPECT_FALSE(data.DeleteFile(bad)) << bad;
        EXPECT_FALSE(data.DeleteFolder(bad)) << bad;
    }
    EXPECT_GT(log.ErrorCount(), 0u);
    EXPECT_FALSE(data.DeleteFolder(""));  // not the folder itself
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
    EXPECT_TRUE(fs::exists(temp.Path()));
    // Links are listed neither as files nor as folders.
    EXPECT_EQ(data.EnumerateFiles(), std::vector<std::string>{});
    EXPECT_EQ(data.EnumerateFolders(), std::vector<std::string>{"sub"});
    // Deleting a folder that holds a link removes the link, not its target.
    fs::create_symlink(outside, temp.Path() / "inside" / "sub" / "l");
    EXPECT_TRUE(data.DeleteFolder("sub"));
    EXPECT_TRUE(fs::exists(outside));
}

TEST(DataFolder, SingleNames) {
    EXPECT_TRUE(DataFolder::IsSingleName("save.json"));
    // Only the whole name ".." is refused, not a name that starts with two dots.
    EXPECT_TRUE(DataFolder::IsSingleName("..hidden"));
    for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(DataFolder::IsSingleName(bad)) << bad;
    // The explicit length 3 keeps the embedded zero; a plain literal would end there and be
    // checked as "a".
    EXPECT_FALSE(DataFolder::IsSingleName(std::string_view("a\0b", 3)));
}

TEST(SaveFolders, DefaultsAndOverrides) {
    SaveFolders::Reset();
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(SaveFolders::SavePath(), fs::path("/xdg/splashdown"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(SaveFolders::SavePath(), fs::path("/home/someone/.local/share/splashdown"));
    EXPECT_EQ(SaveFolders::PersistentDataPath(), fs::path("/home/someone/.local/share/splashdown/persistent"));
    SaveFolders::SetSavePath("/games/save");
    EXPECT_EQ(SaveFolders::StoreFile(), fs::path("/games/save/keyvalue.sqlite"));
    // The persistent path follows the save path until it gets an override of its own, which is
    // then used whole, with no "persistent" appended.
    EXPECT_EQ(SaveFolders::PersistentDataPath(), fs::path("/games/save/persistent"));
    SaveFolders::SetPersistentDataPath("/elsewhere");
    EXPECT_EQ(DataFolder::Persistent().Root(), fs::path("/elsewhere"));
    SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
    EXPECT_EQ(DataFolder::App().Root(), fs::path(SPLASHDOWN_SOURCE_DIR "/data"));
    SaveFolders::Reset();
}

}  // namespace
