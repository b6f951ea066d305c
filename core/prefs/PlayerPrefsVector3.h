#pragma once

#include <string>

#include "core/prefs/PlayerPrefsVar.h"
#include "platform/runtime/Math.h"

namespace PlayerPrefsVars {

// A stored 3D vector, kept as the text "(x, y, z)" with two decimals and a point, whatever the
// device's language. The default goes through the same text, so it reads back rounded alike.
class PlayerPrefsVector3 final : public PlayerPrefsVar<engine::Vector3> {
public:
    PlayerPrefsVector3(std::string key, engine::Vector3 defaultValue, bool autoSave = false);

    engine::Vector3 DefaultValue() const { return _defaultValue; }

    static std::string ToText(const engine::Vector3& value);
    // False when the text is not "(" number "," number "," number ")".
    static bool TryParse(const std::string& text, engine::Vector3& result);

protected:
    engine::Vector3 Get(const std::string& key) const override;
    void Set(const std::string& key, const engine::Vector3& value) const override;

private:
    engine::Vector3 _defaultValue;
};

}  // namespace PlayerPrefsVars
