/*
 * Writes JSON files into a temporary data folder and checks how the configuration loaders treat
 * content they cannot accept. Each test writes a file by its relative path, calls a static Load,
 * and then looks at the returned record and at the logged error. A list of more than 1000 entries
 * refuses the whole file and leaves the defaults, while blank or null content is reported as
 * unreadable. The exact log texts are part of what is checked, so rewording a message breaks these
 * tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "cards/CardConfiguration.h"
#include "core/haptic/HapticsSettings.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/SaveFolders.h"
#include "racers/CharRigidSettings.h"
#include "racers/LandingObjectivesConfig.h"
#include "ui/navigation/NavigationBarConfiguration.h"

namespace {

namespace fs = std::filesystem;
using Trevant::UISystem::Navigation::NavigationBarConfiguration;

// Designer files in a data folder of the case's own.
class DataFileTest : public engine::testing::WorldTest {
protected:
    DataFileTest() {
        // mkdtemp replaces the trailing X characters in place, so it needs this writable copy of
        // the pattern.
        std::string pattern = (fs::temp_directory_path() / "sd-data-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        engine::storage::SaveFolders::SetAppDataPath(folder);
    }
    ~DataFileTest() override {
        engine::storage::SaveFolders::Reset();
        // With an error code, remove_all reports a failed cleanup there instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((folder / relative).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before a loader opens the file. Binary mode keeps line endings exactly as
        // given.
        std::ofstream(folder / relative, std::ios::binary) << text;
    }
    bool Logged(const std::string& text) { return log().Contains(engine::LogLevel::Error, text); }

    fs::path folder;
};

// Builds a JSON array of count small objects: 2 gives [{"Name":"S0"},{"Name":"S1"}], and 0 gives
// [].
std::string NavigationSets(int count) {
    std::string sets;
    for (int i = 0; i < count; ++i) sets += (i ? ",{\"Name\":\"S" : "{\"Name\":\"S") + std::to_string(i) + "\"}";
    return "[" + sets + "]";
}

TEST_F(DataFileTest, AListPastTheBoundRefusesTheFileAndKeepsTheDefaults) {
    // 1000 entries is the largest list still accepted, so this load must succeed without an error.
    Write("ui/NavigationBar.json", R"({"height": 300, "navigationSets": )" + NavigationSets(1000) + "}");
    NavigationBarConfiguration bar = NavigationBarConfiguration::Load();
    EXPECT_EQ(bar.navigationSets.size(), 1000u);
    EXPECT_FLOAT_EQ(bar.height, 300.0f);
    EXPECT_EQ(log().ErrorCount(), 0u);

    Write("ui/NavigationBar.json", R"({"height": 300, "navigationSets": )" + NavigationSets(1001) + "}");
    bar = NavigationBarConfiguration::Load();
    // One entry too many discards everything in the file: the height of 300 is valid by itself,
    // yet the default 220 comes back.
    EXPECT_TRUE(bar.navigationSets.empty());
    EXPECT_FLOAT_EQ(bar.height, 220.0f);
    EXPECT_TRUE(Logged("NavigationBar: ui/NavigationBar.json is refused: \"navigationSets\" holds 1001 entries, more "
                       "than the 1000 a list may hold; the defaults are kept."));

    // A list deep inside, even of a field the record does not read, is named by its path.
    Write("ui/NavigationBar.json", R"({"navigationSets": [{"Name": "Home"}], "notes": {"old": [0, )" +
                                       NavigationSets(1001) + "]}}");
    // The one-entry "navigationSets" is fine here and is still dropped, because the long list sits
    // elsewhere in the same file. It is the second element of "old", hence the index 1 in the
    // path.
    EXPECT_TRUE(NavigationBarConfiguration::Load().navigationSets.empty());
    EXPECT_TRUE(Logged("NavigationBar: ui/NavigationBar.json is refused: \"notes.old[1]\" holds 1001 entries, more "
                       "than the 1000 a list may hold; the defaults are kept."));

    // Loaders that read their files their own way keep the same bound.
    Write("racers/LandingObjectives.json", R"({"layouts": )" + NavigationSets(1001) + "}");
    EXPECT_TRUE(LandingObjectiveConfigRepository::Load()._allConfigs.empty());
    EXPECT_TRUE(Logged("LandingObjectiveConfigRepository: racers/LandingObjectives.json is refused: \"layouts\" holds "
                       "1001 entries, more than the 1000 a list may hold; the defaults are kept."));
}

TEST_F(DataFileTest, AnEmptyDesignerFileIsReportedAsUnreadable) {
    // Pairs each file with the record name its loader puts in front of log messages, and with the
    // loader itself.
    const struct {
        std::string file;
        std::string record;
        std::function<void()> load;
    } loaders[] = {
        {"ui/NavigationBar.json", "NavigationBar", [] { NavigationBarConfiguration::Load(); }},
        {"haptics/HapticsSettings.json", "HapticsSettings", [] { Haptic::HapticsSettings::Load(); }},
        {"cards/CardConfiguration.json", "CardConfiguration",
         [] { Trevant::Features::Cards::CardConfiguration::Load(); }},
        {"racers/LandingObjectives.json", "LandingObjectiveConfigRepository",
         [] { LandingObjectiveConfigRepository::Load(); }},
        {"racers/CharRigidController.json", "CharRigidController", [] { Controller::CharRigidSettings::Load(); }},
    };
    for (const auto& loader : loaders) {
        // The second text is five whitespace characters; it must be reported exactly like a file
        // of zero bytes.
        for (const std::string& text : {std::string(), std::string(" \n\t\r\n")}) {
            // Both texts produce the same message, so without clearing, the one logged for the
            // first would satisfy the check for the second.
            log().Clear();
            Write(loader.file, text);
            loader.load();
            EXPECT_TRUE(Logged(loader.record + ": " + loader.file + " is unreadable: the file is empty"))
                << loader.file << " holding " << text.size() << " blanks";
        }
    }
    // The word null is valid JSON, so it gets a reason of its own rather than the one for an empty
    // file.
    Write("ui/NavigationBar.json", "null");
    NavigationBarConfiguration::Load();
    EXPECT_TRUE(Logged("NavigationBar: ui/NavigationBar.json is unreadable: it holds null, not a record"));
}

}  // namespace
