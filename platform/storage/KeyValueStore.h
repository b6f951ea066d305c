#pragma once

#include "platform/storage/KeyValueDatabase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::storage {

// The game's key-value store, reached statically. It forwards to the current database, which is
// replaceable: tests install their own per case. Until the executable opens the save folder's file
// (OpenSaveFolder) the current store is in memory, so nothing a test does reaches a real folder.
class KeyValueStore {
public:
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Flushes pending writes to disk; true when everything is committed.
    static bool Save();

    static KeyValueDatabase& Current();
    static std::shared_ptr<KeyValueDatabase> CurrentShared();
    static void SetCurrent(std::shared_ptr<KeyValueDatabase> store);  // nullptr: a fresh in-memory store
    // Opens SaveFolders::StoreFile() as the current store.
    static void OpenSaveFolder();
    // A fresh in-memory store, returned for the test's controls.
    static std::shared_ptr<KeyValueDatabase> UseInMemory();
};

}  // namespace engine::storage
