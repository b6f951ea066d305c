/*
 * Keeps a typed key-value map in memory and saves its changes to one SQLite table. Reads are
 * answered from values_; a change goes to values_ and to pending_, where an empty optional means a
 * delete, and Flush writes pending_ out in one transaction. Opening a connection checks the file,
 * prepares the statements and loads the rows, merging in changes queued while the file was
 * unavailable. mutex_ guards this state and is not recursive: public methods take it, while the
 * private helpers other than Set expect it held, or run before the store is shared.
 */
#include "platform/storage/KeyValueDatabase.h"

#include "platform/runtime/Log.h"
#include "platform/system/Format.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

// SQLite allocates the message, so it must go back through sqlite3_free, which accepts null. When
// there is no message the text comes from the result code.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Only these say the file's content is damaged. I/O, permission, can't-open and full-disk errors
// say nothing about the content, so such a file stays where it is.
bool IsCorruptCode(int rc) {
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xFF is
    // 11, SQLITE_CORRUPT.
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Missing files, links and other non-regular entries also give 0, so a caller that needs "present
// but empty" has to test for a regular file as well.
std::uintmax_t FileSize(const fs::path& file) {
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    if (ec || !fs::is_regular_file(status)) return 0;
    const std::uintmax_t size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

// UTC to the second, with year first so that names sort by time. Two calls in one second give the
// same text, which MoveAside must allow for.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
    return buffer;
}

// Renames the file (and its journal files) out of the way; the empty path when it cannot.
fs::path MoveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + Timestamp();
    fs::path target = base;
    std::error_code ec;
    // On POSIX rename would replace an existing target, so a free name is looked for first: the
    // plain one, then "-1", "-2" and so on. symlink_status makes a dangling link count as taken.
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) return {};
    // SQLite finds these files by the database name plus the suffix. They move along so that the
    // set stays together under the new name and an old log does not lie beside the fresh database.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = file.string() + suffix;
        if (fs::exists(fs::symlink_status(side, ec))) fs::rename(side, target.string() + suffix, ec);
    }
    return target;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt, std::string& error) {
    if (sqlite3_prepare_v2(db, sql, -1, stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

// Runs a statement that returns no rows and readies it for its next use. Reset and clearing happen
// on failure too, because Commit binds the same statement again for later keys and at the next
// flush; the result code is saved before them.
bool Step(sqlite3* db, sqlite3_stmt* stmt, std::string& error) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<KeyValueDatabase> KeyValueDatabase::InMemory() {
    // The constructor is private, which make_shared could not reach, hence the plain new.
    std::shared_ptr<KeyValueDatabase> store(new KeyValueDatabase());
    store->memory_ = true;
    // A ":memory:" database lasts only as long as its connection, so this one stays open until the
    // destructor.
    store->EnsureOpen(true);
    return store;
}

// No lock is taken here, as no other thread can have the store before it is returned. Damage leads
// to moving the file aside and opening once more; other failures leave the file alone and set
// openFailed_, so that a later flush retries and reports the merge.
std::shared_ptr<KeyValueDatabase> KeyValueDatabase::Open(const std::filesystem::path& file) {
    std::shared_ptr<KeyValueDatabase> store(new KeyValueDatabase());
    store->file_ = file;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    std::string error;
    bool corrupt = false;
    // SQLite reads a 0-byte file as a new database and deletes its write-ahead log, and with it
    // every value the log holds.
    const std::uintmax_t walSize = FileSize(file.string() + "-wal");
    // This has to be settled before OpenConnection, since opening is what would discard the log.
    // The regular-file test is needed because FileSize gives 0 for a missing file too.
    const bool emptyBesideLog = fs::is_regular_file(fs::symlink_status(file, ec)) && FileSize(file) == 0 && walSize > 0;
    if (emptyBesideLog) {
        error = system::Format("the file is empty beside a {0}-byte write-ahead log", walSize);
        corrupt = true;
    } else if (store->OpenConnection(error, corrupt)) {
        return store;
    }

    const bool present = fs::exists(fs::symlink_status(file, ec));
    if (present && corrupt) {
        const fs::path aside = MoveAside(file);
        if (aside.empty()) {
            Log::Error(system::Format("Key-value store {0} could not be read ({1}) and could not be moved aside; "
                                      "values are kept in memory.",
                                      file.string(), error));
            store->lastError_ = error;
            return store;
        }
        Log::Error(system::Format("Key-value store {0} could not be read ({1}); it was moved to {2} and a new store "
                                  "was started.",
                                  file.string(), error, aside.string()));
        store->setAside_ = aside;
        store->setAsideReason_ = error;
        std::string again;
        // The damaged file is out of the way now, so this normally creates an empty database under
        // the old name.
        if (!store->OpenConnection(again, corrupt)) {
            Log::Error(system::Format("Key-value store {0} could not be created ({1}); values are kept in memory "
                                      "until a flush succeeds.",
                                      file.string(), again));
            store->lastError_ = again;
            store->openFailed_ = true;
        }
        return store;
    }
    Log::Error(system::Format("Key-value store {0} could not be opened ({1}); it is left as it is, values are kept in "
                              "memory and each flush tries the file again.",
                              file.string(), error));
    store->lastError_ = error;
    store->openFailed_ = true;
    return store;
}

// Does not flush: changes still in pending_ are lost, so callers must call Flush first.
KeyValueDatabase::~KeyValueDatabase() { CloseConnection(); }

// Succeeds only when the file passed its check, the three statements are ready and the rows are
// loaded. A failure at any step closes everything again, so a non-null db_ afterwards means a
// usable store.
bool KeyValueDatabase::OpenConnection(std::string& error, bool& corrupt) {
    corrupt = false;
    const std::string name = memory_ ? std::string(":memory:") : file_.string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
#ifdef SQLITE_OPEN_NOFOLLOW
    flags |= SQLITE_OPEN_NOFOLLOW;
#endif
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    // The code and message are arguments, so they are read from the connection before
    // CloseConnection destroys it. Closing is needed even when sqlite3_open_v2 fails, as it
    // usually still hands out a handle.
    auto fail = [&](int code, std::string message) {
        error = std::move(message);
        corrupt = IsCorruptCode(code);
        CloseConnection();
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);

    const char* setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=FULL",
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
    };
    // sqlite3_open_v2 does not read the content, so a file that is no database first shows up in
    // these statements. For ":memory:" the WAL request has no effect but is not an error.
    for (const char* sql : setup) {
        std::string message;
        if (!Exec(db_, sql, message)) return fail(sqlite3_extended_errcode(db_), message);
    }
    sqlite3_stmt* check = nullptr;
    std::string message;
    if (!Prepare(db_, "PRAGMA quick_check", &check, message)) return fail(sqlite3_extended_errcode(db_), message);
    // A sound database gives the single row "ok"; otherwise the first row describes a problem, and
    // that one is enough for the error text.
    rc = sqlite3_step(check);
    if (rc != SQLITE_ROW) {
        // The check itself could not run (an I/O error, say): that is no verdict on the content.
        const int code = sqlite3_extended_errcode(db_);
        message = sqlite3_errmsg(db_);
        sqlite3_finalize(check);
        return fail(code, message);
    }
    const unsigned char* verdict = sqlite3_column_text(check, 0);
    const std::string result = verdict ? reinterpret_cast<const char*>(verdict) : std::string();
    sqlite3_finalize(check);
    // The step itself succeeded, so the connection holds no corruption code; SQLITE_CORRUPT is
    // passed by hand to make fail set the corrupt flag.
    if (result != "ok") return fail(SQLITE_CORRUPT, result.empty() ? std::string("integrity check failed") : result);

    if (!Prepare(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", &upsert_, message) ||
        !Prepare(db_, "DELETE FROM kv WHERE key = ?1", &remove_, message) ||
        !Prepare(db_, "DELETE FROM kv", &clear_, message)) {
        return fail(sqlite3_extended_errcode(db_), message);
    }
    if (!LoadRows(message)) return fail(sqlite3_extended_errcode(db_), message);
    return true;
}

// Builds the new map in a local and changes values_ and pending_ only after the whole table was
// read, so an error halfway leaves the state in memory intact for the next attempt.
bool KeyValueDatabase::LoadRows(std::string& error) {
    sqlite3_stmt* select = nullptr;
    if (!Prepare(db_, "SELECT key, type, value FROM kv", &select, error)) return false;
    std::map<std::string, StoredValue, std::less<>> rows;
    int skipped = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        const int type = sqlite3_column_int(select, 1);
        // Both the stored type number and SQLite's own storage class must fit, since the value
        // column has no declared type. Rows that do not fit are counted and left in the table,
        // where a later write to the key replaces them.
        const int storage = sqlite3_column_type(select, 2);
        if (!key) {
            ++skipped;
            continue;
        }
        StoredValue value;
        if (type == static_cast<int>(StoredType::Int) && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // SQLite integers have 64 bits; a value such as 3000000000 is skipped rather than cut
            // down to 32.
            if (v < INT32_MIN || v > INT32_MAX) {
                ++skipped;
                continue;
            }
            value = StoredValue::Int(static_cast<std::int32_t>(v));
        } else if (type == static_cast<int>(StoredType::Float) && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            // An integer cell marked Float is accepted, so 3 loads as 3.0.
            value = StoredValue::Float(static_cast<float>(sqlite3_column_double(select, 2)));
        } else if (type == static_cast<int>(StoredType::String) && storage == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            // The byte count keeps text with an embedded NUL whole. It is asked for after
            // sqlite3_column_text, which fixes the UTF-8 form the count refers to.
            value = StoredValue::String(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
        } else {
            ++skipped;
            continue;
        }
        rows[reinterpret_cast<const char*>(key)] = std::move(value);
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (skipped > 0) {
        Log::Warning(system::Format("Key-value store {0}: {1} stored entries could not be read and were skipped.",
                                    memory_ ? std::string("(memory)") : file_.string(), skipped));
    }
    // A file that opens only now, after the run went on without it: what it holds was never seen
    // by this run, so its stored values win. Writes to keys it does not hold are merged in.
    std::size_t added = 0;
    std::size_t dropped = pendingClear_ ? 1 : 0;
    // With a=1 in the file and a=5, b=2 pending, values_ becomes a=1, b=2 and pending_ keeps only
    // b for the next commit: one added, one dropped. A pending delete is discarded in either case,
    // and counts as dropped only if the key is stored. On a first open pending_ is empty and
    // nothing happens.
    for (auto it = pending_.begin(); it != pending_.end();) {
        const bool stored = rows.find(it->first) != rows.end();
        if (stored || !it->second) {
            if (stored) ++dropped;
            it = pending_.erase(it);
            continue;
        }
        rows[it->first] = *it->second;
        ++added;
        ++it;
    }
    // A DeleteAll made while the file was unavailable is given up as well; otherwise the next
    // commit would wipe the rows just loaded.
    pendingClear_ = false;
    if (openFailed_) {
        Log::Warning(system::Format("Key-value store {0} could be opened at last: {1} writes made meanwhile were merged "
                                    "in and {2} gave way to the stored values.",
                                    file_.string(), added, dropped));
    }
    openFailed_ = false;
    values_ = std::move(rows);
    return true;
}

// Statements are finalised first, because sqlite3_close refuses with SQLITE_BUSY while any remain.
// The pointers are nulled, so a second call does nothing and EnsureOpen sees the store as closed.
void KeyValueDatabase::CloseConnection() {
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &clear_}) {
        if (*stmt) sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Opens only when there is no connection, so LoadRows does not run again over a live store. The
// corrupt flag is not used here: only Open moves a file aside.
bool KeyValueDatabase::EnsureOpen(bool logFailure) {
    if (db_) return true;
    std::string error;
    bool corrupt = false;
    if (OpenConnection(error, corrupt)) return true;
    lastError_ = error;
    if (logFailure) {
        Log::Error(system::Format("Key-value store {0} could not be opened ({1}); {2} pending writes are kept for the "
                                  "next flush.",
                                  memory_ ? std::string("(memory)") : file_.string(), error, pending_.size()));
    }
    return false;
}

bool KeyValueDatabase::IsOpen() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

// Returns a copy, as a reference would be read after the lock is gone.
std::string KeyValueDatabase::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

bool KeyValueDatabase::HasPendingWrites() const {
    std::lock_guard lock(mutex_);
    return pendingClear_ || !pending_.empty();
}

// The map's std::less<> lets find take the string_view directly, without building a std::string.
std::int32_t KeyValueDatabase::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    return it != values_.end() && it->second.type == StoredType::Int ? it->second.intValue : defaultValue;
}

float KeyValueDatabase::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    return it != values_.end() && it->second.type == StoredType::Float ? it->second.floatValue : defaultValue;
}

std::string KeyValueDatabase::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    return it != values_.end() && it->second.type == StoredType::String ? it->second.stringValue
                                                                          : std::string(defaultValue);
}

bool KeyValueDatabase::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

// A later write to a key replaces the pending one, a queued delete included, so only the last
// state per key is committed. The value is copied into values_ first and moved afterwards.
void KeyValueDatabase::Set(std::string_view key, StoredValue value) {
    std::lock_guard lock(mutex_);
    std::string k(key);
    values_[k] = value;
    pending_[std::move(k)] = std::move(value);
}

void KeyValueDatabase::SetInt(std::string_view key, std::int32_t value) { Set(key, StoredValue::Int(value)); }
void KeyValueDatabase::SetFloat(std::string_view key, float value) { Set(key, StoredValue::Float(value)); }
void KeyValueDatabase::SetString(std::string_view key, std::string_view value) {
    Set(key, StoredValue::String(std::string(value)));
}

void KeyValueDatabase::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Queued even if values_ lacks the key, because a row that LoadRows skipped may still be in
    // the table.
    pending_[std::string(key)] = std::nullopt;
}

void KeyValueDatabase::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    // Earlier changes are pointless once the table is cleared. Commit runs the clear before
    // pending_, so writes made after this call survive it.
    pending_.clear();
    pendingClear_ = true;
}

// Needs an open connection and the lock. It leaves pending_ and pendingClear_ as they are; the
// caller resets them on success, which is what lets a failed commit be retried.
bool KeyValueDatabase::Commit(std::string& error) {
    // IMMEDIATE takes the write lock at once, so a database locked by another connection fails
    // here, before any change and with nothing to roll back.
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
    bool ok = true;
    if (pendingClear_) ok = Step(db_, clear_, error);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const std::string& key = it->first;
        if (!it->second) {
            // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the binding does
            // not depend on the map entry.
            sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            ok = Step(db_, remove_, error);
            continue;
        }
        const StoredValue& v = *it->second;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(v.type));
        switch (v.type) {
            case StoredType::Int: sqlite3_bind_int(upsert_, 3, v.intValue); break;
            case StoredType::Float: sqlite3_bind_double(upsert_, 3, static_cast<double>(v.floatValue)); break;
            case StoredType::String:
                sqlite3_bind_text(upsert_, 3, v.stringValue.data(), static_cast<int>(v.stringValue.size()),
                                  SQLITE_TRANSIENT);
                break;
        }
        ok = Step(db_, upsert_, error);
    }
    if (ok) ok = Exec(db_, "COMMIT", error);
    if (!ok) {
        std::string ignored;
        // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is
        // then on again and a second ROLLBACK would fail. Its message goes to a separate string so
        // the first error is the one reported.
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK", ignored);
    }
    return ok;
}

// Counted on entry, so failed and empty flushes raise flushCount_ too, while commitCount_ grows
// only after a commit.
bool KeyValueDatabase::Flush() {
    std::lock_guard lock(mutex_);
    ++flushCount_;
    const std::string name = memory_ ? std::string("(memory)") : file_.string();
    // One-shot: the flag is cleared at once, and the return comes before the file or the pending
    // changes are touched, so the next flush retries them.
    if (failNext_) {
        failNext_ = false;
        Log::Error(system::Format("Key-value store {0}: the write failed (simulated failure); the previous values are "
                                  "kept and {1} pending writes will be retried at the next flush.",
                                  name, pending_.size() + (pendingClear_ ? 1 : 0)));
        lastError_ = "simulated failure";
        return false;
    }
    // A file that could not be opened is tried again even with nothing to write, so its stored
    // values come back as soon as they can.
    if (!EnsureOpen(true)) return false;
    // Tested after EnsureOpen, since the merge in LoadRows can shrink pending_ to nothing.
    if (pending_.empty() && !pendingClear_) {
        lastError_.clear();
        return true;
    }
    std::string error;
    if (!Commit(error)) {
        Log::Error(system::Format("Key-value store {0}: the write failed ({1}); the previous values are kept and {2} "
                                  "pending writes will be retried at the next flush.",
                                  name, error, pending_.size() + (pendingClear_ ? 1 : 0)));
        lastError_ = error;
        return false;
    }
    pending_.clear();
    pendingClear_ = false;
    lastError_.clear();
    ++commitCount_;
    return true;
}

std::vector<std::pair<std::string, StoredValue>> KeyValueDatabase::Entries() const {
    std::lock_guard lock(mutex_);
    return {values_.begin(), values_.end()};
}

std::optional<StoredValue> KeyValueDatabase::Read(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Set takes the mutex itself, so it must finish before the lock below; locking first would
// deadlock. The commit covers everything pending, not just this key, and on failure it all stays
// queued for Flush. The failure set by FailNextWrite is neither triggered nor used up here.
void KeyValueDatabase::Prefill(std::string_view key, const StoredValue& value) {
    Set(key, value);
    std::lock_guard lock(mutex_);
    std::string error;
    if (EnsureOpen(false) && Commit(error)) {
        pending_.clear();
        pendingClear_ = false;
    }
}

int KeyValueDatabase::FlushCount() const {
    std::lock_guard lock(mutex_);
    return flushCount_;
}

int KeyValueDatabase::CommitCount() const {
    std::lock_guard lock(mutex_);
    return commitCount_;
}

void KeyValueDatabase::FailNextWrite() {
    std::lock_guard lock(mutex_);
    failNext_ = true;
}

}  // namespace engine::storage
