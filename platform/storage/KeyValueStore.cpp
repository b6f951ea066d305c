/*
 * Routes static key-value calls to one replaceable database whose pointer sits behind a mutex.
 * Reads fetch the current database and forward to it, while the set and delete calls first ask the
 * live world for the service that flushes on pause and quit. The lock covers only the fetch or
 * swap of the pointer, not the database call that follows.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/runtime/World.h"
#include "platform/storage/SaveFolders.h"

#include <mutex>

namespace engine::storage {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<KeyValueDatabase> current;
};

State& GetState() {
    static State state;
    return state;
}

// The world tells it of pause and quit; both flush the current store, so a write that no
// component flushed outlives the application being paused and then killed.
struct FlushOnPauseAndQuit {
    void OnApplicationPause(bool paused) {
        if (paused) KeyValueStore::Save();
    }
    void OnApplicationQuit() { KeyValueStore::Save(); }
};

// Main thread (as every store call): the live world flushes the store from now on.
void FlushWithCurrentWorld() {
    // With no world, or one being torn down, no service is requested and the write that called
    // this still goes ahead.
    World* world = World::Current();
    if (world && !world->isTearingDown()) world->Service<FlushOnPauseAndQuit>();
}

}  // namespace

// The in-memory fallback is created under the lock, so two first callers get the same database.
// The returned pointer shares ownership, which keeps the database alive through the caller's
// operation even if SetCurrent swaps it meanwhile.
std::shared_ptr<KeyValueDatabase> KeyValueStore::CurrentShared() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    if (!s.current) s.current = KeyValueDatabase::InMemory();
    return s.current;
}

// The reference owns nothing: it holds good only while the database stays installed or someone
// else keeps a shared pointer to it.
KeyValueDatabase& KeyValueStore::Current() { return *CurrentShared(); }

void KeyValueStore::SetCurrent(std::shared_ptr<KeyValueDatabase> store) {
    auto& s = GetState();
    {
        // This scope releases the lock before the world is called, because std::mutex is not
        // recursive and a store call made from there would need it again.
        std::lock_guard lock(s.mutex);
        s.current = store ? std::move(store) : KeyValueDatabase::InMemory();
    }
    FlushWithCurrentWorld();
}

void KeyValueStore::OpenSaveFolder() { SetCurrent(KeyValueDatabase::Open(SaveFolders::StoreFile())); }

std::shared_ptr<KeyValueDatabase> KeyValueStore::UseInMemory() {
    auto store = KeyValueDatabase::InMemory();
    SetCurrent(store);
    return store;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return CurrentShared()->GetInt(key, defaultValue);
}
void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    FlushWithCurrentWorld();
    CurrentShared()->SetInt(key, value);
}
float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    return CurrentShared()->GetFloat(key, defaultValue);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    FlushWithCurrentWorld();
    CurrentShared()->SetFloat(key, value);
}
std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    return CurrentShared()->GetString(key, defaultValue);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    FlushWithCurrentWorld();
    CurrentShared()->SetString(key, value);
}
bool KeyValueStore::HasKey(std::string_view key) { return CurrentShared()->HasKey(key); }
void KeyValueStore::DeleteKey(std::string_view key) {
    FlushWithCurrentWorld();
    CurrentShared()->DeleteKey(key);
}
void KeyValueStore::DeleteAll() {
    FlushWithCurrentWorld();
    CurrentShared()->DeleteAll();
}
bool KeyValueStore::Save() { return CurrentShared()->Flush(); }

}  // namespace engine::storage
