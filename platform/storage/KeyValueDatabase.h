#pragma once

#include "platform/storage/StoredValue.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::storage {

// A key-value store of 32-bit ints, floats and texts over one SQLite table (WAL journal,
// synchronous FULL, prepared statements with bound values, one transaction per flush).
//
// Writes are visible at once; Flush commits them. A failed commit keeps the previous committed
// values on disk and the pending writes in memory, logs the error and is retried by the next
// flush. A corrupt file (SQLite says so, the integrity check fails, or it is empty beside a
// non-empty write-ahead log) is moved aside (never deleted) and a fresh one is started, with an
// error logged. A file that cannot be opened for any other reason (I/O, permission, a full disk)
// stays where it is: the store keeps working in memory and every flush tries the file again. When
// it opens, its stored values win over writes made meanwhile to the same keys, and writes to other
// keys are merged in.
class KeyValueDatabase {
public:
    // A store that lives in memory only (SQLite ":memory:"), for tests.
    static std::shared_ptr<KeyValueDatabase> InMemory();
    // A store in `file`; never fails (see above).
    static std::shared_ptr<KeyValueDatabase> Open(const std::filesystem::path& file);

    ~KeyValueDatabase();
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

    // A typed get of an absent key, or of a key holding another type, returns the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // True when every write is committed; false while the file cannot be opened.
    bool Flush();

    const std::filesystem::path& File() const { return file_; }  // empty in memory
    bool IsOpen() const;
    bool HasPendingWrites() const;
    // Why the file could not be opened or the last flush failed; empty once a flush succeeds.
    std::string LastError() const;
    // Where a damaged file found at Open was moved, and why it could not be read; empty when the
    // file was sound or absent. Kept for a caller that opens the store before anything hears the log.
    const std::filesystem::path& SetAsideFile() const { return setAside_; }
    const std::string& SetAsideReason() const { return setAsideReason_; }

    // Test controls.
    std::vector<std::pair<std::string, StoredValue>> Entries() const;  // by key
    std::optional<StoredValue> Read(std::string_view key) const;
    // As if an earlier run had stored it: set and committed at once (not counted as a flush).
    void Prefill(std::string_view key, const StoredValue& value);
    int FlushCount() const;   // calls to Flush
    int CommitCount() const;  // flushes that committed a transaction
    // The next flush fails as a failed commit would (nothing reaches the file).
    void FailNextWrite();

private:
    KeyValueDatabase() = default;

    void Set(std::string_view key, StoredValue value);
    bool EnsureOpen(bool logFailure);
    bool OpenConnection(std::string& error, bool& corrupt);
    void CloseConnection();
    bool Commit(std::string& error);
    bool LoadRows(std::string& error);

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    bool memory_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::map<std::string, StoredValue, std::less<>> values_;
    std::map<std::string, std::optional<StoredValue>, std::less<>> pending_;
    bool pendingClear_ = false;
    bool failNext_ = false;
    bool openFailed_ = false;  // the first open failed; a later one merges
    std::string lastError_;
    std::filesystem::path setAside_;
    std::string setAsideReason_;
    int flushCount_ = 0;
    int commitCount_ = 0;
};

}  // namespace engine::storage
