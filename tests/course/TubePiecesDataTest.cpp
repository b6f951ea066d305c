/*
 * Writes small tube piece files into a temporary data folder, loads them through
 * CourseData::LoadTubePieces and checks which are accepted. A refused file must leave an exact
 * error in the log and the default values in the result, so both are checked together. The fixture
 * points SaveFolders at the folder before the test body runs and resets it afterwards, because
 * that path is shared state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "course/CourseData.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/SaveFolders.h"

namespace {

namespace fs = std::filesystem;

// The tube pieces' file in a data folder of the case's own.
class TubePiecesDataTest : public engine::testing::WorldTest {
protected:
    TubePiecesDataTest() {
        // mkdtemp replaces the X's in place, so it needs a writable string; the path takes its own
        // copy of the resulting name.
        std::string pattern = (fs::temp_directory_path() / "sd-pieces-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        fs::create_directories(folder / "course");
        engine::storage::SaveFolders::SetAppDataPath(folder);
    }
    ~TubePiecesDataTest() override {
        // Reset comes before the removal so the shared path does not name a deleted folder. The
        // error_code overload reports file system errors without throwing out of the destructor.
        engine::storage::SaveFolders::Reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path folder;
};

// Gives a JSON array of points 4 apart along z: Points(2) yields [{"z": 0},{"z": 4}], and a count
// of zero yields an empty array.
std::string Points(int count) {
    std::string points;
    for (int i = 0; i < count; ++i) points += (i ? "," : "") + std::string(R"({"z": )") + std::to_string(4 * i) + "}";
    return "[" + points + "]";
}

TEST_F(TubePiecesDataTest, SidesAndTrianglesPastWhatThePlatformBuildsRefuseTheFile) {
    // Six points make five segments, so at 1024 sides this piece comes to 2 x 1024 x 19 x 5 =
    // 194560 triangles, well below the limit.
    const std::string sound = R"({"name": "Straight", "points": )" + Points(6) + "}";
    const struct {
        std::string text;
        std::string refusal;  // empty: the file is read
    } cases[] = {
        {R"({"sides": 1024, "pieces": [)" + sound + "]}", ""},
        {R"({"sides": 1000000, "pieces": [)" + sound + "]}", R"("sides" is 1000000, above the bound of 1024)"},
        {R"({"sides": 0, "pieces": [)" + sound + "]}", R"("sides" is 0, below the bound of 1)"},
        // 2 triangles x 1024 sides x 19 rings a segment x 59 segments: past what a mesh collider takes,
        // though 60 points are well within a list's bound.
        {R"({"sides": 1024, "pieces": [)" + sound + R"(, {"name": "Long", "points": )" + Points(60) + "}]}",
         R"("pieces[1].points" makes a mesh of 2295808 triangles, more than the 2097152 a mesh may hold)"},
        {R"({"sides": 1024, "mechanicMeshes": [{"name": "Cut", "kind": "cut", "points": )" + Points(60) + "}]}",
         R"("mechanicMeshes[0].points" makes a mesh of 2295808 triangles, more than the 2097152 a mesh may hold)"},
        {R"({"pieces": [{"name": "Endless", "points": )" + Points(10000) + "}]}",
         R"("pieces[0].points" holds 10000 entries, more than the 1000 a list may hold)"},
    };
    for (const auto& c : cases) {
        log().Clear();
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the load reads it. Opening it also truncates the previous case's file.
        std::ofstream(folder / "course" / "TubePieces.json", std::ios::binary) << c.text;
        const CourseData::TubePieces pieces = CourseData::LoadTubePieces();
        if (c.refusal.empty()) {
            EXPECT_EQ(log().ErrorCount(), 0u);
            EXPECT_EQ(pieces.sides, 1024);
            EXPECT_EQ(pieces.pieces.size(), 1u);
            continue;
        }
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "TubePieces: course/TubePieces.json is refused: " + c.refusal +
                                                                 "; the defaults are kept."))
            << c.refusal;
        // Refusal covers the whole file: in the "Long" case the valid first piece and the 1024
        // sides are dropped too.
        EXPECT_EQ(pieces.sides, 16) << c.refusal;
        EXPECT_TRUE(pieces.pieces.empty()) << c.refusal;
    }

    // The game's own pieces are well inside.
    engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
    log().Clear();
    EXPECT_FALSE(CourseData::LoadTubePieces().pieces.empty());
    EXPECT_EQ(log().ErrorCount(), 0u);
}

}  // namespace
