/*
 * Runs the built game as a child process through the shell and judges it by its exit code, the
 * text it printed and the files it left behind. A test prepares its files in a temporary folder
 * that the fixture owns, such as a damaged save, altered game data or remote records, and passes
 * their paths as command line options. Play waits for the process to end and returns copies of
 * both output streams, since the next call in the same test writes over the same two capture
 * files. The expected messages are matched literally, so rewording one in the game means changing
 * it here too.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/storage/KeyValueDatabase.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::KeyValueDatabase;

// Binary mode keeps the bytes as they are, so two files can be compared exactly. A file that
// cannot be opened gives an empty string, the same as an empty file, so a test that needs content
// has to check for it.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before the game is started on them. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
}

// The executable run as a player runs it, in a folder of the case's own. Its race is one where the
// player steers off the tube at once, so the run stays short.
class ExecutableTest : public ::testing::Test {
protected:
    ExecutableTest() {
        // mkdtemp fills in the six X's in place, hence a string of its own to write to, and
        // creates the folder under that unique name, so cases running side by side do not share
        // one.
        std::string pattern = (fs::temp_directory_path() / "sd-exe-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~ExecutableTest() override {
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    struct Run {
        // No process can exit with -1, so a result that was never filled in cannot pass for a real
        // exit code.
        int exit = -1;
        std::string out;
        std::string err;
    };
    // The options go into the shell command as they stand, so the caller puts the quotes round the
    // paths in them. The call blocks until the game has ended.
    Run Play(const std::string& options, const fs::path& executable = SPLASHDOWN_EXECUTABLE) {
        const fs::path out = folder / "stdout.txt";
        const fs::path err = folder / "stderr.txt";
        // The run starts in the case's folder and without SPLASHDOWN_DATA_DIR, so neither the
        // folder the tests were started from nor the developer's environment can supply a data
        // folder.
        const std::string command = "cd '" + folder.string() + "' && env -u SPLASHDOWN_DATA_DIR '" + executable.string() +
                                    "' --frames 1 --input '" SPLASHDOWN_SOURCE_DIR "/tests/app/FallingRace.json' " +
                                    options + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        Run run;
        // std::system returns a wait status, from which the exit code has to be unpacked. A game
        // killed by a signal is reported by a surviving shell as 128 plus the signal's number, so
        // a crash still differs from the 0, 1 and 2 expected below.
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }
    // A copy of the game's data folder to damage.
    fs::path DataCopy() {
        // Call this once in a case: fs::copy is not told to overwrite, so a second copy onto the
        // same files would throw.
        const fs::path data = folder / "data";
        fs::copy(SPLASHDOWN_SOURCE_DIR "/data", data, fs::copy_options::recursive);
        return data;
    }

    fs::path folder;
};

// The captured files go away with the fixture's folder, so a failure message has to carry both
// streams itself.
std::string Describe(const char* what, const std::string& out, const std::string& err) {
    return std::string(what) + "\n--- stdout:\n" + out + "\n--- stderr:\n" + err;
}

// Damage to a store whose game is closed: its bytes, written another way.
std::string Overwrite(std::string bytes, std::size_t from, std::size_t count, char with) {
    // The second bound keeps a range that runs past the end inside the string, so the length never
    // changes. From 16 with a count of 2, bytes 16 and 17 are replaced.
    for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) bytes[i] = with;
    return bytes;
}

// However the save is damaged, the game must still play and exit with 0, keep the damaged bytes
// under another name and tell of it on both streams.
TEST_F(ExecutableTest, ADamagedSaveIsSetAsideUnchangedAndReportedOnTheConsoleAndInTheLog) {
    const fs::path saves = folder / "saves";
    const fs::path file = saves / "keyvalue.sqlite";
    std::string sound;
    {
        // Enough values for a store of several pages.
        auto store = KeyValueDatabase::Open(folder / "sound.sqlite");
        // 300 values of 100 characters are 30000 bytes of text alone, well over the 16384 asked
        // for below.
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'a'));
        ASSERT_TRUE(store->Flush());
    }
    // Read after the block has let go of the store, because values of an open one can still sit in
    // its write-ahead log, as the next test relies on.
    sound = ReadFile(folder / "sound.sqlite");
    ASSERT_GE(sound.size(), 4u * 4096u);

    // The offsets follow the SQLite file format: bytes 0 to 15 name the format and bytes 16 and 17
    // hold the page size, where two 0x07 make 1799, not a power of two. With pages of 4096 bytes,
    // 2 * 4096 is the start of the third page. Each function gets the sound bytes, so the damage
    // does not add up from case to case.
    const struct {
        const char* damage;
        std::function<std::string(const std::string&)> damaged;
    } cases[] = {
        {"written over with text", [](const std::string& s) { return std::string(s.size(), 'x'); }},
        {"its header's name wiped", [](const std::string& s) { return Overwrite(s, 0, 16, '\0'); }},
        {"its page size broken", [](const std::string& s) { return Overwrite(s, 16, 2, '\x07'); }},
        {"a page of its table scrambled", [](const std::string& s) { return Overwrite(s, 2 * 4096, 4096, '\xff'); }},
        {"cut after its first page", [](const std::string& s) { return s.substr(0, 4096); }},
    };
    for (const auto& c : cases) {
        // Without this the files set aside in the case before would be counted again and compared
        // with the wrong bytes.
        fs::remove_all(saves);
        const std::string damaged = c.damaged(sound);
        WriteFile(file, damaged);
        const Run run = Play("--save-dir '" + saves.string() + "'");
        const std::string context = Describe(c.damage, run.out, run.err);
        EXPECT_EQ(run.exit, 0) << context;
        // The text stops at the bracket because the reason inside it depends on the damage.
        const std::string warning = "splashdown: warning: the saved progress in '" + file.string() + "' could not be read (";
        const std::string kept = "; it was set aside, as it was, in '" + file.string() + ".corrupt-";
        EXPECT_NE(run.err.find(warning), std::string::npos) << context;
        EXPECT_NE(run.err.find(kept), std::string::npos) << context;
        EXPECT_NE(run.out.find("[error] Key-value store " + file.string() + " could not be read ("), std::string::npos)
            << context;
        int aside = 0;
        for (const auto& e : fs::directory_iterator(saves)) {
            // A journal set aside with the save would match this prefix too, so the count of 1
            // also says that there was none.
            if (!e.path().filename().string().starts_with("keyvalue.sqlite.corrupt-")) continue;
            ++aside;
            EXPECT_EQ(ReadFile(e.path()), damaged) << context;
            EXPECT_NE(run.err.find(e.path().string()), std::string::npos) << context;
        }
        EXPECT_EQ(aside, 1) << context;
        EXPECT_TRUE(KeyValueDatabase::Open(file)->IsOpen()) << "the new save works: " << context;
    }
}

TEST_F(ExecutableTest, AnEmptySaveBesideItsJournalIsSetAsideWithTheJournal) {
    const fs::path saves = folder / "saves";
    const fs::path file = saves / "keyvalue.sqlite";
    std::string journal;
    {
        // The journal holds a committed value that never reached the main file.
        auto store = KeyValueDatabase::Open(folder / "source.sqlite");
        store->SetInt("coins", 120);
        ASSERT_TRUE(store->Flush());
        // This has to be read while the store is open: when its last connection closes, SQLite
        // normally moves the log into the main file and deletes it.
        journal = ReadFile(folder / "source.sqlite-wal");
    }
    ASSERT_FALSE(journal.empty());
    WriteFile(file, "");
    // SQLite finds a log by its name alone, the database's own with "-wal" added, so the copied
    // journal now belongs to the empty file.
    WriteFile(file.string() + "-wal", journal);
    const Run run = Play("--save-dir '" + saves.string() + "'");
    const std::string context = Describe("empty beside its journal", run.out, run.err);
    EXPECT_EQ(run.exit, 0) << context;
    EXPECT_NE(run.err.find("splashdown: warning: the saved progress in '" + file.string() +
                           "' could not be read (the file is empty beside a " + std::to_string(journal.size()) +
                           "-byte write-ahead log); it was set aside, as it was, in '" + file.string() + ".corrupt-"),
              std::string::npos)
        << context;
    EXPECT_NE(run.out.find("[error] Key-value store " + file.string() + " could not be read (the file is empty"),
              std::string::npos)
        << context;
    bool kept = false;
    for (const auto& e : fs::directory_iterator(saves)) {
        const std::string name = e.path().filename().string();
        // Both ends of the name are checked, since what stands between them is chosen by the game.
        if (name.starts_with("keyvalue.sqlite.corrupt-") && name.ends_with("-wal"))
            kept = ReadFile(e.path()) == journal;
    }
    EXPECT_TRUE(kept) << "the journal is kept beside the empty file: " << context;
}

TEST_F(ExecutableTest, ADamagedStoreCatalogueIsReported) {
    const fs::path data = DataCopy();
    // The JSON breaks off inside its list, so it cannot be parsed. The game is expected to log
    // this and play on, hence the exit code 0.
    WriteFile(data / "remote" / "store.json", "{\"products\": [");
    const Run run = Play("--data-dir '" + data.string() + "' --save-dir '" + (folder / "saves").string() + "'");
    EXPECT_EQ(run.exit, 0) << Describe("store catalogue", run.out, run.err);
    EXPECT_NE(run.out.find("[error] Store catalogue \"" + (data / "remote" / "store.json").string() +
                           "\" could not be read: "),
              std::string::npos)
        << Describe("store catalogue", run.out, run.err);
}

TEST_F(ExecutableTest, AnOversizedCourseIsRefusedWithTheFileTheFieldAndTheBound) {
    const fs::path data = DataCopy();
    std::string points;
    // The entries run from {"z": 0} to {"z": 9999}, ten times the 1000 allowed, with a comma
    // before all but the first.
    for (int i = 0; i < 10000; ++i) points += (i ? "," : "") + std::string("{\"z\": ") + std::to_string(i) + "}";
    const std::string pieces = ReadFile(data / "course" / "TubePieces.json");
    // The first "points" in the file belongs to the first piece, which is why the message names
    // pieces[0].
    const std::size_t first = pieces.find("\"points\"");
    ASSERT_NE(first, std::string::npos);
    // The first closing bracket ends the list as long as no point holds a list of its own. It is
    // kept as the start of the text that follows the new points.
    const std::size_t end = pieces.find(']', first);
    WriteFile(data / "course" / "TubePieces.json",
              pieces.substr(0, first) + "\"points\": [" + points + pieces.substr(end));
    const Run run = Play("--data-dir '" + data.string() + "' --save-dir '" + (folder / "saves").string() + "'");
    const std::string context = Describe("oversized course", run.out, run.err);
    EXPECT_NE(run.out.find("[error] TubePieces: course/TubePieces.json is refused: \"pieces[0].points\" holds 10000 "
                           "entries, more than the 1000 a list may hold; the defaults are kept."),
              std::string::npos)
        << context;
    // The defaults hold no course, so the run ends, without a crash or a hang, saying the race never came.
    EXPECT_EQ(run.exit, 1) << context;
}

TEST_F(ExecutableTest, WithoutADataFolderItSaysOnceWhereItLookedAndStops) {
    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    std::error_code ec;
    // A hard link makes the executable really live in bin, where a symbolic link could lead back
    // to the build folder. Links cannot cross file systems, so a copy is the fallback.
    fs::create_hard_link(SPLASHDOWN_EXECUTABLE, bin / "splashdown", ec);
    if (ec) fs::copy_file(SPLASHDOWN_EXECUTABLE, bin / "splashdown");
    const Run run = Play("--save-dir '" + (folder / "saves").string() + "'", bin / "splashdown");
    EXPECT_EQ(run.exit, 2) << Describe("no data", run.out, run.err);
    // The whole stream is compared, so a repeated message or any further line fails the test.
    EXPECT_EQ(run.err, "splashdown: no data folder was found: looked for data/remote/ in '" + bin.string() +
                           "' and the folders above it, and for data/ in the current folder; give the game its data/ "
                           "with --data-dir DIR or SPLASHDOWN_DATA_DIR=DIR (without it there is no course to race on)\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(ExecutableTest, AnOpenJurassicEventIsPlayedFromItsMenuButtonAfterTheCupAndLeftForTheMenu) {
    // The shipped records with the jurassic event on from the first level, its window open every day.
    std::string records = ReadFile(SPLASHDOWN_SOURCE_DIR "/data/remote/records.json");
    // The new record goes in at index 1, right behind this brace, and its trailing comma joins it
    // to the first shipped record.
    ASSERT_EQ(records.front(), '{');
    records.insert(1, "\"JurassicRaceRemoteConfiguration\": {\"IsEnabled\": true, \"FirstTimeAppearance\": 0, "
                      "\"EventStartDateCron\": \"0 0 * * *\", \"EventAvailableDuration\": 24},");
    WriteFile(folder / "records.json", records);
    const Run run = Play("--save-dir '" + (folder / "saves").string() + "' --remote-config '" +
                         (folder / "records.json").string() + "'");
    const std::string context = Describe("jurassic event on", run.out, run.err);
    EXPECT_EQ(run.exit, 0) << context;
    EXPECT_NE(run.out.find("splashdown: the jurassic race event is open: one jurassic race from its main-menu button\n"),
              std::string::npos)
        << context;
    // The script's player falls at once: no win, and the event runs on.
    EXPECT_NE(run.out.find("splashdown: jurassic race ended by the player's fall; the event: 0 of 30 wins, place "),
              std::string::npos)
        << context;
    // The place number between this text and the one before is left open.
    EXPECT_NE(run.out.find("of the pool; the event runs on; left by the back button; back on the main menu\n"),
              std::string::npos)
        << context;
}

TEST_F(ExecutableTest, ARemoteRecordTurnsOnTheCollectToWinEventWhosePickUpsComeInTheCupsRaces) {
    // The shipped records leave the event off; this one opens its window every day.
    std::string records = ReadFile(SPLASHDOWN_SOURCE_DIR "/data/remote/records.json");
    ASSERT_EQ(records.front(), '{');
    records.insert(1, "\"CollectToWinEventRemoteConfiguration\": {\"IsEnabled\": true, \"FirstTimeAppearance\": 0, "
                      "\"EventStartDateCron\": \"0 0 * * *\", \"EventAvailableDuration\": 24},");
    WriteFile(folder / "records.json", records);
    const Run run = Play("--save-dir '" + (folder / "saves").string() + "' --remote-config '" +
                         (folder / "records.json").string() + "'");
    const std::string context = Describe("collect-to-win event on", run.out, run.err);
    EXPECT_EQ(run.exit, 0) << context;
    EXPECT_NE(run.out.find("splashdown: collect-to-win event (Winter): Activated, "), std::string::npos) << context;
    EXPECT_NE(run.out.find(" of 60 pick-ups, place "), std::string::npos) << context;

    // The counterpart without the added record. It has a save folder of its own, so nothing the
    // first run stored about the event can reach it.
    const Run off = Play("--save-dir '" + (folder / "plain").string() + "'");
    EXPECT_EQ(off.out.find("collect-to-win"), std::string::npos) << Describe("shipped records", off.out, off.err);
}

}  // namespace
