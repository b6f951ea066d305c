/*
 * Keeps the player's settings, nick name and race record in static fields and copies changes to
 * the key-value store. Awake fills the fields from the store and Start applies the sound switch to
 * the audio manager. The nick name and race record can also load on first use, before Awake.
 * Setters update the field first and then the store; of them, SetNickName alone flushes.
 */
#include "core/data/DataManager.h"

#include "core/audio/AudioManager.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"

using engine::json::Json;
using engine::storage::KeyValueStore;

void DataManager::Awake() {
    SingletonMB<DataManager>::Awake();
    NickName = InitString(NickNameKey, NickName);
    _hapticActive = ReadSwitch(HapticKey);
    _sfxActive = ReadSwitch(SfxKey);
    _notificationActive = ReadSwitch(NotificationKey);
    _musicActive = ReadSwitch(MusicKey);
    if (!_isRaceSettingsInitialized) LoadRaceSettings();
}

void DataManager::Start() { SetSFX(IsSFXActive()); }

// A missing key reads as 1, so a switch is on until it is turned off. A stored number other than 1
// reads as off.
bool DataManager::ReadSwitch(const char* key) { return KeyValueStore::GetInt(key, 1) == 1; }

// Tries the current name, then the stored one, then the default. The default is written back, so
// the next read finds it in the store.
std::string DataManager::InitString(std::string_view key, const std::string& current) {
    if (!current.empty()) return current;
    const std::string stored = KeyValueStore::GetString(key);
    if (!stored.empty()) return stored;
    KeyValueStore::SetString(key, DefaultNickName);
    return DefaultNickName;
}

const std::string& DataManager::GetNickName() {
    if (NickName->empty()) NickName = InitString(NickNameKey, NickName);
    return NickName;
}

void DataManager::SetNickName(std::string_view name) {
    NickName = std::string(name);
    KeyValueStore::SetString(NickNameKey, name);
    KeyValueStore::Save();
}

RaceSettings& DataManager::GetRaceSettings() {
    if (!_isRaceSettingsInitialized) LoadRaceSettings();
    return _raceSettings;
}

void DataManager::SetRaceSettings(const RaceSettings& record) {
    _raceSettings = record;
    // Marks the record as loaded, so a later Awake or GetRaceSettings does not replace it with the
    // stored text.
    _isRaceSettingsInitialized = true;
    StoreRaceSettings();
}

void DataManager::StoreRaceSettings() { KeyValueStore::SetString(RaceSettingsKey, Json::ToJson(_raceSettings.get())); }

void DataManager::LoadRaceSettings() {
    // Set before reading, so the load is tried once even when the text turns out to be unreadable.
    _isRaceSettingsInitialized = true;
    const std::string text = KeyValueStore::GetString(RaceSettingsKey);
    if (!text.empty()) {
        // A record written without its scene list (or with a null one) gets an empty list.
        engine::json::DocumentResult document = Json::Parse(text);
        if (document.ok && document.value.is_object()) {
            const auto scene = document.value.find("lastSavedScene");
            // With the null key erased the field counts as left out, and the record keeps its
            // default for it.
            if (scene != document.value.end() && scene->is_null()) document.value.erase(scene);
        }
        // Filled apart from the current record, so a read that fails halfway leaves no partial
        // data in use. A parse failure is turned into a read error, so both kinds share the
        // recovery branch.
        RaceSettings record;
        const engine::json::ReadResult read =
            document.ok ? Json::FromJson(Json::Dump(document.value), record)
                        : engine::json::ReadResult::Error(document.message);
        if (read.Ok()) {
            _raceSettings = std::move(record);
        } else {
            // No backup exists for this key: the career would restart at race 0, so the text is
            // kept for recovery.
            KeyValueStore::SetString(UnreadableRaceSettingsKey, text);
            engine::Log::Error("DataManager: the stored race record could not be read (" + read.message +
                               "); a new record is used and the text is kept under " + UnreadableRaceSettingsKey);
            _raceSettings = RaceSettings{};
        }
    }
    // Runs on each path: a first start stores the defaults and a good record is rewritten in the
    // current format. After a failure it overwrites the unreadable text, which is why the copy
    // must be made earlier.
    StoreRaceSettings();
}

void DataManager::SetSFX(bool active) {
    _sfxActive = active;
    KeyValueStore::SetInt(SfxKey, active ? 1 : 0);
    AudioManager* audio = AudioManager::Instance();
    // Without an audio manager the switch is still recorded; Start applies it by calling this
    // method again.
    if (!audio) return;
    if (active) {
        audio->UnMuteSFX();
        audio->UnMuteMusic();
    } else {
        audio->MuteSFX();
        audio->MuteMusic();
    }
}

void DataManager::SetMusic(bool active) {
    // Records the switch without an audio call; the music channel is muted and unmuted in SetSFX.
    _musicActive = active;
    KeyValueStore::SetInt(MusicKey, active ? 1 : 0);
}

void DataManager::SetHaptic(bool active) {
    _hapticActive = active;
    KeyValueStore::SetInt(HapticKey, active ? 1 : 0);
}

void DataManager::SetNotification(bool active) {
    _notificationActive = active;
    KeyValueStore::SetInt(NotificationKey, active ? 1 : 0);
}

// Clears the store only. The static fields keep their values, and a later setter writes its own
// value back.
void DataManager::ClearData() { KeyValueStore::DeleteAll(); }
