/*
 * Binds the shared vector text format to two components, so parsing, rounding and fallback follow
 * VectorText.
 */
#include "core/prefs/PlayerPrefsVector2.h"

#include <utility>

#include "core/prefs/VectorText.h"

namespace PlayerPrefsVars {

using engine::Vector2;

PlayerPrefsVector2::PlayerPrefsVector2(std::string key, Vector2 defaultValue, bool autoSave)
    : PlayerPrefsVar(std::move(key), autoSave), _defaultValue(defaultValue) {}

std::string PlayerPrefsVector2::ToText(const Vector2& value) { return VectorText::ToText<2>(value); }

// Parts past the second are ignored: "(1.00, 2.00, 3.00)" gives (1, 2). On failure the result is
// left untouched.
bool PlayerPrefsVector2::TryParse(const std::string& text, Vector2& result) {
    return VectorText::TryParse<2>(text, result);
}

Vector2 PlayerPrefsVector2::Get(const std::string& key) const {
    return VectorText::Read<2>("PlayerPrefsVector2", key, _defaultValue);
}

// Precision is lost here: 1.234 is stored as "1.23".
void PlayerPrefsVector2::Set(const std::string& key, const Vector2& value) const {
    engine::storage::KeyValueStore::SetString(key, ToText(value));
}

}  // namespace PlayerPrefsVars
