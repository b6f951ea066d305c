/*
 * Loads the save records at start and writes changed ones back through a queue. Enqueue adds a
 * record's type once and flushes the queue if the last such flush is long enough ago; otherwise
 * the record waits for a later flush, a pause, quitting or destruction. Write turns the record
 * into JSON and keeps the replaced text as a backup. LoadText falls back to that backup when the
 * main text cannot be read.
 */
#include "core/data/PlayerDataManager.h"

#include <algorithm>

#include "collection/PlayerChestsState.h"
#include "core/data/FirstLaunchData.h"
#include "core/packages/JsonValidate.h"
#include "core/time/RealDateTime.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "shop/AdsData.h"

namespace Data {

using engine::TypeKey;
using engine::storage::KeyValueStore;

using Kelmor::Utils::JsonValidate;

namespace {

std::string KeyOf(std::string_view prefix, const std::string& name) { return std::string(prefix) + name; }

}  // namespace

std::int64_t PlayerDataManager::LocalNowSeconds() {
    const engine::system::DateTime now = RealDateTime::LocalNow();
    // Whole seconds, with the fraction dropped. Times of 100.9 and 105.0 become 100 and 105, so a
    // gap of 4.1 s counts as 5.
    return (now.Ticks() - engine::system::DateTime::UnixEpochTicks) / engine::system::TimeSpan::TicksPerSecond;
}

void PlayerDataManager::Awake() {
    SingletonMB<PlayerDataManager>::Awake();
    if (Instance() != this) return;  // a second manager is on its way out
    Load<AdsData>();
    Load<Trevant::Features::FirstLaunch::FirstLaunchData>();
    Load<PlayerChestsState>();
    // Raised after the three loads, so a listener can find these records at once.
    StateLoadedEvent->Raise();
}

// `read` parses a text into the record and returns whether it was accepted. It is tried on the
// main text, then on the backup, and is not called with text that is not valid JSON.
void PlayerDataManager::LoadText(const std::string& name, const std::function<bool(std::string_view)>& read) {
    const std::string key = KeyOf(PREFIX, name);
    const std::string text = KeyValueStore::GetString(key);
    if (text.empty()) return;  // first start: the defaults
    if (JsonValidate::IsValidJson(text) && read(text)) return;

    // Copied before anything can replace the main key, as restoring the backup does below.
    KeyValueStore::SetString(KeyOf(UNREADABLE_PREFIX, name), text);
    const std::string backup = KeyValueStore::GetString(KeyOf(PREVIOUS_PREFIX, name));
    if (!backup.empty() && JsonValidate::IsValidJson(backup) && read(backup)) {
        // Not flushed now: the next write of the record commits it.
        KeyValueStore::SetString(key, backup);
        engine::Log::Warning("PlayerDataManager: the stored " + name + " could not be read; its backup is used (the " +
                             "unreadable text is kept under " + KeyOf(UNREADABLE_PREFIX, name) + ")");
        return;
    }
    if (!backup.empty()) KeyValueStore::SetString(KeyOf(UNREADABLE_PREVIOUS_PREFIX, name), backup);
    const std::string kept = backup.empty() ? "text is kept under " + KeyOf(UNREADABLE_PREFIX, name)
                                            : "texts are kept under " + KeyOf(UNREADABLE_PREFIX, name) + " and " +
                                                  KeyOf(UNREADABLE_PREVIOUS_PREFIX, name);
    engine::Log::Warning("PlayerDataManager: neither the stored " + name + " nor a backup of it could be read; a new " +
                         "record is used (the unreadable " + kept + ")");
}

// Asking for a record that is not loaded is a caller's error and throws, whereas Enqueue just logs
// it.
PlayerDataManager::Slot& PlayerDataManager::Find(TypeKey type) {
    const auto it = dict.find(type);
    if (it == dict.end())
        throw std::out_of_range("PlayerDataManager: no save record of type " + std::string(type.ShortName()) +
                                " is loaded");
    return it->second;
}

// True from 5 s on: after a flush at second 100, 104 still waits and 105 may write.
bool PlayerDataManager::CanSaveData() const {
    const std::int64_t now = LocalNowSeconds();
    // Decision: a clock set back (time zone, daylight saving, the debug offsets) flushes at once
    // instead of holding every write until the old time comes round again.
    return now - lastSaveTimestamp > 4 || now < lastSaveTimestamp;
}

void PlayerDataManager::Enqueue(TypeKey type) {
    // A second entry is not needed: the JSON is made in Write, not here, so the queue holds types
    // and no snapshots.
    if (std::find(savedDataList.begin(), savedDataList.end(), type) != savedDataList.end()) return;
    if (dict.find(type) == dict.end()) {
        engine::Log::Error("PlayerDataManager: cannot save " + std::string(type.ShortName()) + ", it is not loaded");
        return;
    }
    savedDataList.push_back(type);
    savingQueue.push_back(type);
    if (CanSaveData()) {
        // HardSaveAllData and the pause and quit hooks leave this time alone, so they do not delay
        // the next flush from Enqueue.
        lastSaveTimestamp = LocalNowSeconds();
        SaveAllData();
    }
}

void PlayerDataManager::HardSaveAllData() { SaveAllData(); }

void PlayerDataManager::SaveAllData() {
    while (!savingQueue.empty()) {
        const TypeKey type = savingQueue.front();
        savingQueue.pop_front();
        Write(type);
    }
    // Must be emptied together with the queue. A type left in this list would be taken for queued,
    // and its later changes would not be saved.
    savedDataList.clear();
}

void PlayerDataManager::Write(TypeKey type) {
    const auto it = dict.find(type);
    if (it == dict.end()) return;  // forgotten by ClearAll meanwhile
    const Slot& slot = it->second;
    std::string newText;
    if (!slot.toJson(newText)) {
        engine::Log::Error("PlayerDataManager: " + slot.name + " could not be written as JSON; the stored text is kept");
        return;
    }
    const std::string key = KeyOf(PREFIX, slot.name);
    const std::string oldText = KeyValueStore::GetString(key);
    KeyValueStore::SetString(key, newText);
    // The backup stays one write behind: with A stored, writing B keeps A, and writing C then
    // keeps B. On the first write the old text is empty, which LoadText treats as no backup.
    if (JsonValidate::IsValidJson(newText)) KeyValueStore::SetString(KeyOf(PREVIOUS_PREFIX, slot.name), oldText);
    KeyValueStore::Save();
}

// The keys go first because their names come from the slots in dict. Backups stay, but LoadText
// stops at an empty main text and does not bring them back. Emptying the queue keeps a later flush
// from writing the cleared records again.
void PlayerDataManager::ClearAll() {
    for (const TypeKey type : dataTypes) KeyValueStore::DeleteKey(KeyOf(PREFIX, dict[type].name));
    dict.clear();
    dataTypes.clear();
    savingQueue.clear();
    savedDataList.clear();
}

void PlayerDataManager::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without a quit call, so waiting writes are stored now.
    if (paused) SaveAllData();
}

void PlayerDataManager::OnApplicationQuit() { SaveAllData(); }

void PlayerDataManager::OnDestroy() {
    // Writes still queued when the manager goes would otherwise never reach the store.
    SaveAllData();
}

}  // namespace Data
