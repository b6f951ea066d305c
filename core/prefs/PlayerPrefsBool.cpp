/*
 * Translates a flag to and from the store's integers.
 */
#include "core/prefs/PlayerPrefsBool.h"

#include <utility>

namespace PlayerPrefsVars {

using engine::storage::KeyValueStore;

PlayerPrefsBool::PlayerPrefsBool(std::string key, bool defaultValue, bool autoSave)
    : PlayerPrefsVar(std::move(key), autoSave), _defaultValue(defaultValue) {}

// The default takes the same 1 or 0 form, so an absent key passes the same comparison; a stored 2
// reads as false.
bool PlayerPrefsBool::Get(const std::string& key) const { return KeyValueStore::GetInt(key, _defaultValue ? 1 : 0) == 1; }

void PlayerPrefsBool::Set(const std::string& key, const bool& value) const { KeyValueStore::SetInt(key, value ? 1 : 0); }

}  // namespace PlayerPrefsVars
