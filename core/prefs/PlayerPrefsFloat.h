/*
 * Declares the float kind of stored value, supplying the typed read and write that the base class
 * calls with its own key.
 */
#pragma once

#include <string>

#include "core/prefs/PlayerPrefsVar.h"

namespace PlayerPrefsVars {

// A stored 32-bit float.
class PlayerPrefsFloat final : public PlayerPrefsVar<float> {
public:
    PlayerPrefsFloat(std::string key, float defaultValue, bool autoSave = false);

    float DefaultValue() const { return _defaultValue; }

protected:
    float Get(const std::string& key) const override;
    void Set(const std::string& key, const float& value) const override;

private:
    // Consulted on each read, so it is never mistaken for a saved value by HasValue.
    float _defaultValue;
};

}  // namespace PlayerPrefsVars
