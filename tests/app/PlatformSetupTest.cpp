/*
 * Sets the game up over a temporary save folder, shuts it down again and checks what reached the
 * disk, which error text comes back and which data folder is chosen. The fixture passes the folder
 * in through the command line, Configure puts the store in place, the cases write through the
 * static KeyValueStore, and Shutdown saves it and reports a failure. Store, save folders and
 * signal handler are shared by the whole process, so the fixture puts them back after each case.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/PlatformSetup.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolders.h"

namespace fs = std::filesystem;
using engine::storage::KeyValueStore;
using engine::storage::SaveFolders;

// The executable's set-up and shut-down over a real save folder, put back afterwards.
class PlatformSetupTest : public engine::testing::WorldTest {
protected:
    PlatformSetupTest() {
        // mkdtemp writes the unique name over the six X's in place, so the pattern must be a
        // writable string.
        std::string pattern = (fs::temp_directory_path() / "sd-setup-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        line.saveDir = folder.string();
        // Keeps the handler found here and sets the default one, so that an ignored signal seen
        // later is the work of Configure.
        previous = std::signal(SIGXFSZ, SIG_DFL);
    }
    ~PlatformSetupTest() override {
        // The store is let go before its folder is deleted below.
        KeyValueStore::SetCurrent(nullptr);
        SaveFolders::Reset();
        std::signal(SIGXFSZ, previous);
        std::error_code ec;
        // The overload with an error code does not throw, as an exception leaving a destructor
        // would end the test run.
        fs::remove_all(folder, ec);
    }

    fs::path folder;
    CommandLine line;
    void (*previous)(int) = nullptr;
};

TEST_F(PlatformSetupTest, ASavedRunShutsDownCleanlyAndAFileSizeLimitSignalIsIgnored) {
    std::string error;
    ASSERT_TRUE(PlatformSetup::Configure(line, world(), error)) << error;
    // signal returns the handler that was set before the call, so this reads the current one, and
    // setting the same value changes nothing.
    EXPECT_EQ(std::signal(SIGXFSZ, SIG_IGN), SIG_IGN) << "a write past the limit fails instead of killing the game";
    KeyValueStore::SetInt("coins", 12);
    EXPECT_TRUE(PlatformSetup::Shutdown(world(), error)) << error;
    EXPECT_TRUE(error.empty());
    // Opens the file anew instead of asking the running store, so the 12 must really have been
    // written.
    EXPECT_EQ(engine::storage::KeyValueDatabase::Open(folder / "keyvalue.sqlite")->GetInt("coins"), 12);
}

TEST_F(PlatformSetupTest, AStoreThatCouldNotBeOpenedOrFlushedFailsTheShutDownWithTheReason) {
    fs::create_directory(folder / "keyvalue.sqlite");  // nothing can open this as a store
    std::string error;
    // An unusable store does not stop the set-up; the game runs on, and the failure is reported at
    // the shut-down.
    ASSERT_TRUE(PlatformSetup::Configure(line, world(), error)) << error;
    KeyValueStore::SetInt("coins", 12);
    EXPECT_FALSE(PlatformSetup::Shutdown(world(), error));
    EXPECT_EQ(error, "the player's data could not be saved to '" + (folder / "keyvalue.sqlite").string() +
                         "' (unable to open database file); what it held before this run is kept");
    EXPECT_TRUE(fs::is_directory(folder / "keyvalue.sqlite"));

    // A store that opened but whose last flush failed.
    fs::remove(folder / "keyvalue.sqlite");
    // A new world plays the part of a second run over the same save folder, now that the blocking
    // directory is gone.
    ResetWorld();
    ASSERT_TRUE(PlatformSetup::Configure(line, world(), error)) << error;
    KeyValueStore::SetInt("coins", 13);
    KeyValueStore::Current().FailNextWrite();
    world().Quit();  // quitting flushes, and fails
    // Each call arms a single failure and quitting has used up the first, so the flush of the
    // shut-down needs its own.
    KeyValueStore::Current().FailNextWrite();  // so does the flush of the shut-down
    error.clear();
    EXPECT_FALSE(PlatformSetup::Shutdown(world(), error));
    EXPECT_NE(error.find("(simulated failure)"), std::string::npos) << error;
}

TEST_F(PlatformSetupTest, TheDataFolderIsFoundFromTheExecutable) {
    const fs::path game = folder / "game";
    fs::create_directories(game / "data" / "remote");
    fs::create_directories(game / "build" / "release" / "app");
    const fs::path executable = game / "build" / "release" / "app" / "splashdown";
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);

    // The search climbs from the executable through app, release and build to game, where data
    // lies.
    auto found = PlatformSetup::FindDataFolder("", nullptr, executable, elsewhere);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.folder, game / "data");
    // The option and then the environment come first; a folder that is not there is not found.
    found = PlatformSetup::FindDataFolder((folder / "missing").string(), (game / "data").string().c_str(), executable,
                                          elsewhere);
    // A missing folder named by the option is final: the valid one from the environment is not
    // tried instead.
    EXPECT_FALSE(found.found);
    EXPECT_EQ(found.folder, folder / "missing");
    found = PlatformSetup::FindDataFolder("", (game / "data").string().c_str(), fs::path(), elsewhere);
    EXPECT_TRUE(found.found);
    // Nothing above the executable and none in the current folder.
    found = PlatformSetup::FindDataFolder("", nullptr, elsewhere / "splashdown", elsewhere);
    EXPECT_FALSE(found.found);
    // Even when nothing is found, a path comes back, so the error can name the place that was
    // looked at.
    EXPECT_EQ(found.folder, elsewhere / "data");

    line.dataDir = (folder / "missing").string();
    std::string error;
    EXPECT_FALSE(PlatformSetup::Configure(line, world(), error));
    EXPECT_EQ(error, "data folder '" + line.dataDir + "' was not found");
}
