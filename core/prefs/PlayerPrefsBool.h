#pragma once

#include <string>

#include "core/prefs/PlayerPrefsVar.h"

namespace PlayerPrefsVars {

// A stored flag, kept as the integer 1 (true) or 0 (false). Only a stored 1 reads as true.
class PlayerPrefsBool final : public PlayerPrefsVar<bool> {
public:
    PlayerPrefsBool(std::string key, bool defaultValue, bool autoSave = false);

    bool DefaultValue() const { return _defaultValue; }

protected:
    bool Get(const std::string& key) const override;
    void Set(const std::string& key, const bool& value) const override;

private:
    bool _defaultValue;
};

}  // namespace PlayerPrefsVars
