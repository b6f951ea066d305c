/*
 * Binds the shared vector text format to three components, so parsing, rounding and fallback
 * follow VectorText.
 */
#include "core/prefs/PlayerPrefsVector3.h"

#include <utility>

#include "core/prefs/VectorText.h"

namespace PlayerPrefsVars {

using engine::Vector3;

PlayerPrefsVector3::PlayerPrefsVector3(std::string key, Vector3 defaultValue, bool autoSave)
    : PlayerPrefsVar(std::move(key), autoSave), _defaultValue(defaultValue) {}

std::string PlayerPrefsVector3::ToText(const Vector3& value) { return VectorText::ToText<3>(value); }

// All three parts are required: "(1.00, 2.00)" fails and leaves the result untouched.
bool PlayerPrefsVector3::TryParse(const std::string& text, Vector3& result) {
    return VectorText::TryParse<3>(text, result);
}

// An absent key rounds the default, 1.234 to 1.23, but unreadable text returns it unrounded.
Vector3 PlayerPrefsVector3::Get(const std::string& key) const {
    return VectorText::Read<3>("PlayerPrefsVector3", key, _defaultValue);
}

void PlayerPrefsVector3::Set(const std::string& key, const Vector3& value) const {
    engine::storage::KeyValueStore::SetString(key, ToText(value));
}

}  // namespace PlayerPrefsVars
