#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/SingletonMB.h"
#include "core/data/RaceSettings.h"
#include "platform/runtime/WorldLocal.h"

// The player's settings switches (sound, music, vibration, local notifications), nick name and
// race record, each mirrored in the key-value store. The state is static, so it is readable before
// the manager exists; the manager's creation hook loads it. It lasts as long as the world: a later
// world reads the store afresh, as a new run would. Main thread only.
class DataManager : public SingletonMB<DataManager> {
public:
    static constexpr const char* NickNameKey = "NickName";
    static constexpr const char* HapticKey = "HapticActive";
    static constexpr const char* SfxKey = "SFXActive";
    static constexpr const char* MusicKey = "MusicActive";
    static constexpr const char* NotificationKey = "notificationActive";
    static constexpr const char* RaceSettingsKey = "RaceSettings";
    // Where an unreadable stored race record is kept before a fresh one replaces it.
    static constexpr const char* UnreadableRaceSettingsKey = "RaceSettings_Unreadable";
    static constexpr const char* DefaultNickName = "Player";

    // Empty until read (GetNickName or the manager's creation hook).
    static inline engine::WorldLocal<std::string> NickName;

    // The one race record, loaded on first use; change its fields in place and persist with
    // SetRaceSettings.
    static RaceSettings& GetRaceSettings();
    // Stores the record's JSON under "RaceSettings" (not flushed) and makes it the current record.
    static void SetRaceSettings(const RaceSettings& record);

    static const std::string& GetNickName();
    // Stores the name and flushes the store.
    static void SetNickName(std::string_view name);

    // Store 1 or 0 under the switch's key (not flushed). The sound switch governs both audio
    // channels: on unmutes effects and music, off mutes both.
    static void SetSFX(bool active);
    static void SetMusic(bool active);
    static void SetHaptic(bool active);
    static void SetNotification(bool active);
    static bool IsSFXActive() { return _sfxActive; }
    static bool IsMusicActive() { return _musicActive; }
    static bool IsHapticActive() { return _hapticActive; }
    static bool IsNotificationActive() { return _notificationActive; }

    // Old coin accessors still called by older screens; balances live in the currency wallet, so
    // they report -1 and change nothing. A test of such a screen gives them a balance of its own.
    static int GetCoins() { return _legacyCoins->value_or(-1); }
    static void AddCoins(int amount) {
        if (_legacyCoins->has_value()) **_legacyCoins += amount;
    }
    static void SetLegacyCoinsForTesting(std::optional<int> coins) { *_legacyCoins = coins; }
    static int Coins() { return -1; }

    // Deletes every key of the key-value store.
    void ClearData();

protected:
    void Awake() override;
    void Start() override;

private:
    static std::string InitString(std::string_view key, const std::string& current);
    static bool ReadSwitch(const char* key);
    static void LoadRaceSettings();
    static void StoreRaceSettings();

    static inline engine::WorldLocal<bool> _hapticActive{true};
    static inline engine::WorldLocal<bool> _sfxActive{true};
    static inline engine::WorldLocal<bool> _musicActive{true};
    static inline engine::WorldLocal<bool> _notificationActive{true};
    static inline engine::WorldLocal<RaceSettings> _raceSettings;
    static inline engine::WorldLocal<std::optional<int>> _legacyCoins;
    static inline engine::WorldLocal<bool> _isRaceSettingsInitialized{false};
};
