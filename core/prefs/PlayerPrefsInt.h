/*
 * Declares the integer kind of stored value; the base class's Value and SetValue reach the store
 * through its two overrides.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/prefs/PlayerPrefsVar.h"

namespace PlayerPrefsVars {

// A stored 32-bit integer.
class PlayerPrefsInt final : public PlayerPrefsVar<std::int32_t> {
public:
    PlayerPrefsInt(std::string key, std::int32_t defaultValue, bool autoSave = false);

    std::int32_t DefaultValue() const { return _defaultValue; }

protected:
    std::int32_t Get(const std::string& key) const override;
    void Set(const std::string& key, const std::int32_t& value) const override;

private:
    // Fixed at construction; Clean makes reads fall back to it by deleting the key.
    std::int32_t _defaultValue;
};

}  // namespace PlayerPrefsVars
