/*
 * Plays whole session scripts by running the built executable as a child process, then judges each
 * run by its exit code, its printed text and the key-value store it leaves behind. Everything goes
 * under one temporary folder per case: a save name used again continues from what the earlier run
 * stored there, while a new name starts from nothing. The script parser's checks need no process
 * and call Session::Parse directly.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "platform/storage/KeyValueDatabase.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::KeyValueDatabase;

// The default session played by the executable, each run in a save folder of the case's own.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a mutable
        // string and its finished value becomes the folder.
        std::string pattern = (fs::temp_directory_path() / "sd-session-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~SessionTest() override {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the whole test program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    struct Run {
        // Stays -1 for a child that did not exit normally, a value no exit status can have.
        int exit = -1;
        std::string out;
    };
    // The options are pasted in unquoted so that one string can carry several arguments, while the
    // paths are quoted to survive spaces. SPLASHDOWN_DATA_DIR is removed from the child's
    // environment so that a value set on the developer's machine cannot reach it. The stderr
    // redirection follows the stdout one, which sends both to the same file. That file is
    // overwritten by each call, so its text is copied into the result.
    Run Play(const std::string& save, const std::string& options = {},
             const std::string& session = "session/FirstSession.json") {
        const fs::path out = folder / "stdout.txt";
        const std::string command = "env -u SPLASHDOWN_DATA_DIR '" SPLASHDOWN_EXECUTABLE "' --session '" + session +
                                    "' --save-dir '" + (folder / save).string() + "' " + options + " >'" + out.string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        Run run;
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(out, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        run.out = text.str();
        return run;
    }
    fs::path Store(const std::string& save) const { return folder / save / "keyvalue.sqlite"; }

    fs::path folder;
};

TEST_F(SessionTest, TheDefaultSessionIsPlayedToItsSummaryAndTheSameTwice) {
    const Run first = Play("a");
    ASSERT_EQ(first.exit, 0) << first.out;
    // Only the presence of each text is checked, not the order in which they appear.
    for (const char* expected :
         {"step 1 of", "the player won the cup; back on the main menu", "rewarded video sped it up and it opened into",
          "the store completed the purchase of 'smallgems'", "starts again from the save", "the session resumes from the save",
          "the session is played; the player has:", "  currencies: ", "  cards: ", "the racer is dressed in Coral", "Coral level 2", "  cup: ",
          "the league: Bronze I with 1100 XP (Rookie with 0 XP before the cup)", "ads shown: a rewarded video at",
          "  leagues: Bronze III", "medal track 1/5", "  chest slots: ", "  weekly event EVENT-2027-01-08: ", "state hash "})
        EXPECT_NE(first.out.find(expected), std::string::npos) << expected << "\n" << first.out;
    // The second save folder is empty, so this run also starts from the beginning. The whole
    // output is compared, so anything printed that differs between runs, such as the save path or
    // the real time, would fail here.
    EXPECT_EQ(Play("b").out, first.out);
}

// Killed at a frame: what was saved last stays saved, and the session started again resumes with
// the step it was playing and plays to its end.
TEST_F(SessionTest, AKilledSessionLosesNothingSavedAndGoesOn) {
    for (const int frame : {500, 3000, 9000}) {
        const std::string save = "killed-" + std::to_string(frame);
        // 137 is 128 + 9, the exit code by which a shell reports a process ended by SIGKILL.
        ASSERT_EQ(Play(save, "--stop-at-frame " + std::to_string(frame)).exit, 137) << frame;
        const auto saved = KeyValueDatabase::Open(Store(save))->Entries();
        // Both stay 0 when their key was not stored before the kill.
        int nextStep = 0, coins = 0;
        for (const auto& [key, value] : saved) {
            if (key == Session::StepKey) nextStep = value.intValue;
            if (key == "Currency_Balance_Coins") coins = value.intValue;
        }
        const Run resumed = Play(save);
        ASSERT_EQ(resumed.exit, 0) << frame << "\n" << resumed.out;
        // With no later step stored there is no resume line to look for, so for such a frame only
        // the clean exit is checked. Otherwise the stored step counts from zero and the message
        // from one: a stored 2 must print as "step 3 of 11".
        if (nextStep == 0) continue;
        // The wallet the session resumes with is the one saved.
        EXPECT_NE(resumed.out.find("resumes from the save at step " + std::to_string(nextStep + 1) + " of 11 (the wallet holds " +
                                   std::to_string(coins) + " coins)"),
                  std::string::npos)
            << frame << "\n" << resumed.out;
        // Every key saved before the kill is still stored after the resumed session.
        const auto after = KeyValueDatabase::Open(Store(save))->Entries();
        // Only keys are compared, since the resumed session goes on playing and may change their
        // values.
        for (const auto& entry : saved) {
            bool kept = false;
            for (const auto& later : after) kept = kept || later.first == entry.first;
            EXPECT_TRUE(kept) << entry.first;
        }
    }
}

TEST_F(SessionTest, AButtonThatIsNotThereStopsTheSessionAtItsStep) {
    const fs::path script = folder / "missing.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the child reads it. The click lists two alternatives separated by '|', neither of
    // which exists, and the expected message names the last one.
    std::ofstream(script) << R"({"start": "2027-01-08T09:00:00Z", "steps": [{"do": "frames", "frames": 5},
        {"do": "click", "click": "UI/MainMenuScreen/NoSuchButton|UI/NoSuchScreen/Button"}]})";
    const Run run = Play("missing", {}, script.string());
    EXPECT_EQ(run.exit, 1);
    for (const char* expected : {"could not click 'UI/NoSuchScreen/Button'", "[error] UiDriver: no active object at",
                                 "the session stopped at step 2 ('click')"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
}

TEST(SessionScript, RefusesScriptsItCannotPlay) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each row is refused for one reason, and its message is a fragment that the error must
    // contain, so the wording around it may change.
    const Case cases[] = {
        {"[1]", "a session script is a JSON object"},
        {R"({"start": "soon", "steps": [{"do": "cup"}]})", "'start' needs a UTC time"},
        {R"({"start": "2027-01-08T09:00:00Z"})", "'steps' needs a list of steps"},
        {R"({"start": "2027-01-08T09:00:00Z", "steps": [{"do": "fly"}]})", "unknown action 'fly'"},
        {R"({"start": "2027-01-08T09:00:00Z", "steps": [{"do": "click"}]})", "needs its"},
        {R"({"start": "2027-01-08T09:00:00Z", "steps": [{"do": "wait", "seconds": -1}]})", "needs its"},
        {R"({"start": "2027-01-08T09:00:00Z", "records": [], "steps": [{"do": "cup"}]})", "'records' maps"},
    };
    for (const Case& c : cases) {
        // A fresh script and error for each row keep an earlier row's message from satisfying a
        // later check.
        Session::Script script;
        std::string error;
        EXPECT_FALSE(Session::Parse(c.text, script, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
    }
    Session::Script script;
    std::string error;
    ASSERT_TRUE(Session::Parse(R"({"start": "2027-01-08T09:00:00Z", "steps": [{"do": "click", "click": "UI/A/B"},
        {"do": "restart", "seconds": 60}]})", script, error)) << error;
    ASSERT_EQ(script.steps.size(), 2u);
    // A click with a single path still becomes a list, here of one element.
    EXPECT_EQ(script.steps[0].paths, std::vector<std::string>{"UI/A/B"});
    EXPECT_EQ(script.steps[1].seconds, 60.0);
}

}  // namespace
