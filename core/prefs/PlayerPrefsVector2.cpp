#include "core/prefs/PlayerPrefsVector2.h"

#include <string_view>
#include <utility>

#include "platform/runtime/Log.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/Format.h"
#include "platform/system/Number.h"

namespace PlayerPrefsVars {

using engine::Vector2;
using engine::storage::KeyValueStore;
using engine::system::CultureInfo;
using engine::system::Number;

namespace {

std::string Component(float value) { return Number::ToString(value, "F2", &CultureInfo::Invariant()); }

}  // namespace

PlayerPrefsVector2::PlayerPrefsVector2(std::string key, Vector2 defaultValue, bool autoSave)
    : PlayerPrefsVar(std::move(key), autoSave), _defaultValue(defaultValue) {}

std::string PlayerPrefsVector2::ToText(const Vector2& value) {
    return engine::system::Format("({0}, {1})", Component(value.x), Component(value.y));
}

bool PlayerPrefsVector2::TryParse(const std::string& text, Vector2& result) {
    if (text.size() < 2) return false;
    // The parts between the brackets, split at every comma; parts past the second are ignored.
    std::string_view rest = std::string_view(text).substr(1, text.size() - 2);
    Vector2 parsed;
    for (int i = 0; i < 2; ++i) {
        const std::size_t comma = rest.find(',');
        if (i == 0 && comma == std::string_view::npos) return false;
        if (!Number::TryParseSingle(rest.substr(0, comma), parsed[i], &CultureInfo::Invariant())) return false;
        if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
    }
    result = parsed;
    return true;
}

Vector2 PlayerPrefsVector2::Get(const std::string& key) const {
    const std::string text = KeyValueStore::HasKey(key) ? KeyValueStore::GetString(key) : ToText(_defaultValue);
    Vector2 value;
    if (TryParse(text, value)) return value;
    engine::Log::Error(engine::system::Format("PlayerPrefsVector2: \"{0}\" under {1} is not a vector; using the default",
                                              text, key));
    return _defaultValue;
}

void PlayerPrefsVector2::Set(const std::string& key, const Vector2& value) const {
    KeyValueStore::SetString(key, ToText(value));
}

}  // namespace PlayerPrefsVars
