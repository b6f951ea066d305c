#pragma once

#include <string>

#include "core/prefs/PlayerPrefsVar.h"
#include "platform/runtime/Math.h"

namespace PlayerPrefsVars {

// A stored 2D vector, kept as the text "(x, y)" with two decimals and a point, whatever the
// device's language. The default goes through the same text, so it reads back rounded alike.
class PlayerPrefsVector2 final : public PlayerPrefsVar<engine::Vector2> {
public:
    PlayerPrefsVector2(std::string key, engine::Vector2 defaultValue, bool autoSave = false);

    engine::Vector2 DefaultValue() const { return _defaultValue; }

    static std::string ToText(const engine::Vector2& value);
    // False when the text is not "(" number "," number ")".
    static bool TryParse(const std::string& text, engine::Vector2& result);

protected:
    engine::Vector2 Get(const std::string& key) const override;
    void Set(const std::string& key, const engine::Vector2& value) const override;

private:
    engine::Vector2 _defaultValue;
};

}  // namespace PlayerPrefsVars
