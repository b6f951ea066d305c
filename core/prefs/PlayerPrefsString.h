/*
 * Declares the text kind of stored value, plugged into the base class through its read and write
 * overrides.
 */
#pragma once

#include <string>

#include "core/prefs/PlayerPrefsVar.h"

namespace PlayerPrefsVars {

// A stored text.
class PlayerPrefsString final : public PlayerPrefsVar<std::string> {
public:
    PlayerPrefsString(std::string key, std::string defaultValue, bool autoSave = false);

    // The reference points into this object and must not outlive it.
    const std::string& DefaultValue() const { return _defaultValue; }

protected:
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) const override;

private:
    std::string _defaultValue;
};

}  // namespace PlayerPrefsVars
