/*
 * Passes text to and from the store without any encoding of its own.
 */
#include "core/prefs/PlayerPrefsString.h"

#include <utility>

namespace PlayerPrefsVars {

using engine::storage::KeyValueStore;

PlayerPrefsString::PlayerPrefsString(std::string key, std::string defaultValue, bool autoSave)
    : PlayerPrefsVar(std::move(key), autoSave), _defaultValue(std::move(defaultValue)) {}

// An absent key gives the default, while a stored empty text is still a value to HasValue.
std::string PlayerPrefsString::Get(const std::string& key) const { return KeyValueStore::GetString(key, _defaultValue); }

void PlayerPrefsString::Set(const std::string& key, const std::string& value) const {
    KeyValueStore::SetString(key, value);
}

}  // namespace PlayerPrefsVars
