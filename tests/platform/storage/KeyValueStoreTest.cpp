/*
 * Exercises KeyValueDatabase, mostly on real SQLite files, and finally the static KeyValueStore
 * that forwards to a current database. Setters change memory and leave writes pending until Flush
 * commits them, so the cases open the same path a second time to see what the disk holds. The
 * failure cases use damaged files, file-size limits, unreachable paths and an injected write
 * error. They check that the values stay readable in memory, that the file on disk is kept, and
 * that a later Flush on the same object catches up.
 */
#include "TempFolder.h"

#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolders.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

using namespace engine::storage;
namespace fs = std::filesystem;

namespace {

// gtest builds a new fixture object for each test, so every case has its own folder and log
// capture, and exact error counts such as 1 refer to that case alone.
class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder.Path() / "keyvalue.sqlite"; }
    // Lists the databases that were moved aside. The "-wal" and "-shm" companions are skipped so
    // that one database counts once, even when its log moved with it. Directory order is
    // unspecified, so callers assert a size of 1 before they use the first element.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder.Path())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("keyvalue.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                out.push_back(e.path());
            }
        }
        return out;
    }

    TempFolder folder;
    engine::LogCapture log;
};

TEST_F(KeyValueStoreTest, TypedValuesWithDefaultsAndOneTypePerKey) {
    auto store = KeyValueDatabase::InMemory();
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    EXPECT_EQ(store->GetString("missing", "Player"), "Player");
    store->SetInt("SFXActive", 0);
    store->SetFloat("speed", 0.1f);
    store->SetString("NickName", "Ann");
    // The default 1 differs from the stored 0, so a stored zero that was mistaken for a missing
    // key would show up here.
    EXPECT_EQ(store->GetInt("SFXActive", 1), 0);
    EXPECT_EQ(store->GetFloat("speed"), 0.1f);
    EXPECT_EQ(store->GetString("NickName"), "Ann");
    // Setting another type replaces the value; a typed get of the other type answers the default.
    store->SetString("SFXActive", "on");
    EXPECT_EQ(store->GetInt("SFXActive", 5), 5);
    EXPECT_EQ(store->GetFloat("NickName", 2.5f), 2.5f);
    EXPECT_TRUE(store->HasKey("SFXActive"));
    store->DeleteKey("SFXActive");
    EXPECT_FALSE(store->HasKey("SFXActive"));
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(store->Flush());
}

TEST_F(KeyValueStoreTest, ValuesOutliveTheRunOnlyThroughAFlush) {
    // The quote, semicolon, comment dashes and non-ASCII letter would break or change a statement
    // if the key were pasted unescaped into SQL text.
    const std::string awkward = "Brimtoll_'; DROP TABLE kv; --\"ü";
    {
        auto store = KeyValueDatabase::Open(File());
        ASSERT_TRUE(store->IsOpen());
        store->SetInt("RaceNum", 4);
        store->SetFloat("volume", 0.75f);
        store->SetString(awkward, "{\"IsFirstLaunch\":true}");
        EXPECT_TRUE(store->HasPendingWrites());
        EXPECT_TRUE(store->Flush());
        EXPECT_FALSE(store->HasPendingWrites());
        store->SetInt("unflushed", 1);  // lost: the run ends without a flush
    }
    // The block above has let go of the first store, so these values can come only from the file.
    auto again = KeyValueDatabase::Open(File());
    EXPECT_EQ(again->GetInt("RaceNum"), 4);
    EXPECT_EQ(again->GetFloat("volume"), 0.75f);
    EXPECT_EQ(again->GetString(awkward), "{\"IsFirstLaunch\":true}");
    EXPECT_FALSE(again->HasKey("unflushed"));
    EXPECT_EQ(log.ErrorCount(), 0u);

    again->DeleteKey("RaceNum");
    again->DeleteAll();
    // Set after DeleteAll but before the one Flush, so the order of the pending operations
    // matters: clearing last would lose "after", and not clearing would leave "volume" and the
    // awkward key beside it.
    again->SetInt("after", 2);
    ASSERT_TRUE(again->Flush());
    auto third = KeyValueDatabase::Open(File());
    EXPECT_EQ(third->Entries().size(), 1u);
    EXPECT_EQ(third->GetInt("after"), 2);
}

TEST_F(KeyValueStoreTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
    // Long enough to hold a full SQLite header but without its signature. An empty file would not
    // do, since SQLite takes that for a new database.
    const std::string garbage(5000, 'x');
    std::ofstream(File(), std::ios::binary) << garbage;
    auto store = KeyValueDatabase::Open(File());
    EXPECT_TRUE(store->IsOpen());
    EXPECT_TRUE(store->Entries().empty());
    ASSERT_EQ(log.ErrorCount(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("moved to"), std::string::npos);
    // The old file is kept, byte for byte.
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(store->SetAsideFile(), aside[0]);
    // This is SQLite's own message text for SQLITE_NOTADB.
    EXPECT_EQ(store->SetAsideReason(), "file is not a database");
    EXPECT_TRUE(KeyValueDatabase::Open(File())->SetAsideFile().empty()) << "a sound file stays where it is";
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    // The fresh store works and persists.
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(KeyValueDatabase::Open(File())->GetInt("k"), 1);
}

TEST_F(KeyValueStoreTest, FailedWriteKeepsCommittedValuesAndRetriesPendingWrites) {
    auto store = KeyValueDatabase::Open(File());
    store->SetInt("coins", 10);
    ASSERT_TRUE(store->Flush());
    store->SetInt("coins", 20);
    store->SetString("name", "Bo");
    // Arms a single failure: the next Flush fails, and the one after it goes through with nothing
    // reset in between.
    store->FailNextWrite();
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(store->GetInt("coins"), 20);  // memory still shows the write
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(KeyValueDatabase::Open(File())->GetInt("coins"), 10);  // disk kept the previous value
    EXPECT_TRUE(store->Flush());                                      // retried
    auto reopened = KeyValueDatabase::Open(File());
    EXPECT_EQ(reopened->GetInt("coins"), 20);
    EXPECT_EQ(reopened->GetString("name"), "Bo");
    // FlushCount includes the failed attempt and CommitCount does not: first flush, failure and
    // retry make 3 flushes and 2 commits.
    EXPECT_EQ(store->FlushCount(), 3);
    EXPECT_EQ(store->CommitCount(), 2);
}

// A real write failure that also happens as root: a file-size limit makes the journal write fail
// with EFBIG, as a full disk would.
TEST_F(KeyValueStoreTest, DiskFullCommitFailsThenSucceedsOnRetry) {
    auto store = KeyValueDatabase::Open(File());
    store->SetString("small", "a");
    ASSERT_TRUE(store->Flush());

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns EFBIG and SQLite can report an error.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without privileges.
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // 512 KiB is eight times the 64 KiB limit, so the value cannot fit into any one file.
    store->SetString("big", std::string(512 * 1024, 'z'));
    // The result is kept and checked after the limit is lifted, because the limit holds for every
    // file the process writes, a redirected test log included.
    const bool flushed = store->Flush();
    // The limit goes back before the signal handler; in the other order an oversized write in
    // between could end the process.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(flushed);
    EXPECT_GE(log.ErrorCount(), 1u);
    EXPECT_EQ(store->GetString("big").size(), 512u * 1024u);
    EXPECT_FALSE(KeyValueDatabase::Open(File())->HasKey("big"));
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(KeyValueDatabase::Open(File())->GetString("big").size(), 512u * 1024u);
}

// A file-size limit below the size of the shared-memory index makes the open fail with an I/O
// error, as a full disk does; the same also happens as root.
class FileSizeLimit {
public:
    // Saves the old limit and handler, and ignores the signal before lowering the limit, so that
    // no write can meet the tight limit with the default action in place.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old_;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    // Restores the settings even when a failed ASSERT leaves the test early; otherwise the limit
    // would carry over into later tests.
    ~FileSizeLimit() { Lift(); }
    // A copy would hold the same saved settings and restore them a second time at its own end.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    void Lift() {
        // An explicit Lift is followed by the one from the destructor; the flag makes the second
        // do nothing, so it cannot overwrite settings changed in between.
        if (lifted_) return;
        lifted_ = true;
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
    bool lifted_ = false;
};

TEST_F(KeyValueStoreTest, DiskFullAtOpenKeepsTheFileAndFindsEveryOldValueOnceItOpens) {
    {
        auto store = KeyValueDatabase::Open(File());
        store->SetInt("coins", 120);
        store->SetFloat("volume", 0.5f);
        store->SetString("RaceSettings", "{\"RaceNum\":7}");
        ASSERT_TRUE(store->Flush());
    }
    // Set only after the block has committed its values, so the open that fails meets a healthy
    // file with content.
    FileSizeLimit full(1024);
    auto store = KeyValueDatabase::Open(File());
    EXPECT_FALSE(store->IsOpen());
    ASSERT_EQ(log.ErrorCount(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("it is left as it is"), std::string::npos) << log.Lines()[0].text;
    EXPECT_FALSE(store->LastError().empty());
    EXPECT_TRUE(AsideFiles().empty()) << "a healthy file is never moved aside for an I/O error";
    // The run goes on in memory, as a new player would start.
    EXPECT_EQ(store->GetInt("coins"), 0);
    store->SetInt("coins", 5);
    store->SetString("RaceSettings", "{\"RaceNum\":0}");
    store->SetInt("firstSeen", 1);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasPendingWrites());

    full.Lift();
    // Flush first opens the file that failed before, then merges the pending writes into what it
    // finds there.
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->IsOpen());
    EXPECT_TRUE(store->LastError().empty());
    // Of the three writes made in memory, "firstSeen" is new to the file and is merged; "coins"
    // and "RaceSettings" already have stored values and give way, hence 1 and 2.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Key-value store " + File().string() +
                                                            " could be opened at last: 1 writes made meanwhile were "
                                                            "merged in and 2 gave way to the stored values."));
    // The live store must agree with the file after the merge: its "coins" goes from 5 back to
    // 120, and "volume", never set in this run, appears as 0.5.
    for (const auto& s : {store, KeyValueDatabase::Open(File())}) {
        EXPECT_EQ(s->GetInt("coins"), 120);
        EXPECT_EQ(s->GetFloat("volume"), 0.5f);
        EXPECT_EQ(s->GetString("RaceSettings"), "{\"RaceNum\":7}");
        EXPECT_EQ(s->GetInt("firstSeen"), 1);
    }
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeOpenedIsLeftInPlaceAndTriedAtEachFlush) {
    // A folder where the file should be: SQLite cannot open it, and it must not be moved.
    fs::create_directory(File());
    auto store = KeyValueDatabase::Open(File());
    EXPECT_FALSE(store->IsOpen());
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_FALSE(store->Flush()) << "nothing pending, but the file is still not reachable";
    store->SetInt("k", 3);
    EXPECT_FALSE(store->Flush());
    // fs::remove deletes a directory only if it is empty, so this also requires that the failed
    // opens left nothing inside it.
    fs::remove(File());
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(KeyValueDatabase::Open(File())->GetInt("k"), 3);
}

TEST_F(KeyValueStoreTest, AnEmptyFileBesideAWriteAheadLogIsMovedAsideWithItsLog) {
    // A log with a committed value that was never copied into the (here empty) main file.
    const fs::path source = folder.Path() / "source.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
    // With automatic checkpoints off, the committed row stays in the log instead of being copied
    // into the main file.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                           "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID; "
                           "INSERT INTO kv VALUES ('coins', 0, 120);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The copy must come before sqlite3_close: closing the last connection checkpoints the log and
    // deletes it.
    fs::copy_file(source.string() + "-wal", File().string() + "-wal");
    sqlite3_close(db);
    std::ofstream(File(), std::ios::binary).flush();
    // Measured before the open, so that the moved log can be compared with its original size.
    const auto logSize = fs::file_size(File().string() + "-wal");
    ASSERT_GT(logSize, 0u);

    auto store = KeyValueDatabase::Open(File());
    EXPECT_TRUE(store->IsOpen());
    EXPECT_TRUE(store->Entries().empty());
    ASSERT_EQ(log.ErrorCount(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("write-ahead log"), std::string::npos) << log.Lines()[0].text;
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), 0u);
    EXPECT_EQ(fs::file_size(aside[0].string() + "-wal"), logSize) << "the log is kept beside it";
}

TEST_F(KeyValueStoreTest, ReadOnlyFolderKeepsValuesInMemoryAndRetries) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions; the disk-full case covers a real failure";
    const fs::path locked = folder.Path() / "locked";
    fs::create_directory(locked);
    // Without write permission the folder can be listed and entered, but no file can be created in
    // it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    auto store = KeyValueDatabase::Open(locked / "keyvalue.sqlite");
    EXPECT_FALSE(store->IsOpen());
    EXPECT_EQ(log.ErrorCount(), 1u);
    store->SetInt("k", 3);
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->GetInt("k"), 3);
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(KeyValueDatabase::Open(locked / "keyvalue.sqlite")->GetInt("k"), 3);
}

TEST_F(KeyValueStoreTest, TestControlsListReadAndPrefill) {
    auto store = KeyValueDatabase::Open(File());
    store->Prefill("RaceSettings", StoredValue::String("{\"RaceNum\":2}"));
    store->Prefill("HapticActive", StoredValue::Int(0));
    // Prefill puts the value into the file itself, leaves nothing pending and does not count as a
    // flush.
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(store->FlushCount(), 0);
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 2u);
    // Entries come back ordered by key, not by insertion: "HapticActive" was prefilled second.
    EXPECT_EQ(entries[0].first, "HapticActive");
    EXPECT_EQ(entries[0].second, StoredValue::Int(0));
    EXPECT_EQ(store->Read("RaceSettings")->type, StoredType::String);
    EXPECT_FALSE(store->Read("absent").has_value());
    EXPECT_EQ(KeyValueDatabase::Open(File())->GetInt("HapticActive", 1), 0);  // it is on disk
}

TEST_F(KeyValueStoreTest, StaticFacadeUsesTheCurrentStore) {
    // The new store becomes the current one and is also returned, so "mine" observes what the
    // static calls do.
    auto mine = KeyValueStore::UseInMemory();
    // A missing key reads as 0, so the first increment stores 1.
    KeyValueStore::SetInt("GAME_COUNT", KeyValueStore::GetInt("GAME_COUNT") + 1);
    KeyValueStore::SetFloat("f", 1.5f);
    KeyValueStore::SetString("s", "t");
    EXPECT_EQ(mine->GetInt("GAME_COUNT"), 1);
    EXPECT_TRUE(KeyValueStore::HasKey("f"));
    EXPECT_EQ(KeyValueStore::GetString("s"), "t");
    EXPECT_TRUE(KeyValueStore::Save());
    EXPECT_EQ(mine->FlushCount(), 1);
    KeyValueStore::DeleteKey("s");
    KeyValueStore::DeleteAll();
    EXPECT_FALSE(KeyValueStore::HasKey("f"));

    // The path has to be set first, because OpenSaveFolder takes the file's location from
    // SaveFolders.
    SaveFolders::SetSavePath(folder.Path());
    KeyValueStore::OpenSaveFolder();
    EXPECT_EQ(KeyValueStore::Current().File(), folder.Path() / "keyvalue.sqlite");
    KeyValueStore::SetInt("x", 1);
    EXPECT_TRUE(KeyValueStore::Save());
    EXPECT_TRUE(fs::exists(folder.Path() / "keyvalue.sqlite"));
    // The current store and the save path are static and would outlast this fixture's folder, so
    // both are put back here. Without a current file store, HasKey simply answers false.
    KeyValueStore::SetCurrent(nullptr);
    SaveFolders::Reset();
    EXPECT_FALSE(KeyValueStore::HasKey("x"));
}

}  // namespace
