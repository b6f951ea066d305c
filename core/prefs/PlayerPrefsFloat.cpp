/*
 * Passes floats to and from the store with no conversion; the base class adds the optional flush.
 */
#include "core/prefs/PlayerPrefsFloat.h"

#include <utility>

namespace PlayerPrefsVars {

using engine::storage::KeyValueStore;

PlayerPrefsFloat::PlayerPrefsFloat(std::string key, float defaultValue, bool autoSave)
    : PlayerPrefsVar(std::move(key), autoSave), _defaultValue(defaultValue) {}

// An absent key answers the default, and nothing here writes it back.
float PlayerPrefsFloat::Get(const std::string& key) const { return KeyValueStore::GetFloat(key, _defaultValue); }

void PlayerPrefsFloat::Set(const std::string& key, const float& value) const { KeyValueStore::SetFloat(key, value); }

}  // namespace PlayerPrefsVars
