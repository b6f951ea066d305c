/*
 * Passes integers to and from the store as they are, the same store form that PlayerPrefsBool uses
 * for its 1 and 0.
 */
#include "core/prefs/PlayerPrefsInt.h"

#include <utility>

namespace PlayerPrefsVars {

using engine::storage::KeyValueStore;

PlayerPrefsInt::PlayerPrefsInt(std::string key, std::int32_t defaultValue, bool autoSave)
    : PlayerPrefsVar(std::move(key), autoSave), _defaultValue(defaultValue) {}

// HasValue tells a stored number from an equal default.
std::int32_t PlayerPrefsInt::Get(const std::string& key) const { return KeyValueStore::GetInt(key, _defaultValue); }

void PlayerPrefsInt::Set(const std::string& key, const std::int32_t& value) const { KeyValueStore::SetInt(key, value); }

}  // namespace PlayerPrefsVars
