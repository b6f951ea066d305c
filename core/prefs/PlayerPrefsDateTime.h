#pragma once

#include <string>

#include "core/prefs/PlayerPrefsVar.h"
#include "platform/system/DateTime.h"

namespace PlayerPrefsVars {

// A stored date, kept as the decimal text of its 64-bit binary form (DateTimeUtility). Reading an
// absent key stores the default there; an unreadable text is repaired as LoadDateTime does.
class PlayerPrefsDateTime final : public PlayerPrefsVar<engine::system::DateTime> {
public:
    PlayerPrefsDateTime(std::string key, engine::system::DateTime defaultValue, bool autoSave = false);

    engine::system::DateTime DefaultValue() const { return _defaultValue; }

protected:
    engine::system::DateTime Get(const std::string& key) const override;
    void Set(const std::string& key, const engine::system::DateTime& value) const override;

private:
    engine::system::DateTime _defaultValue;
};

}  // namespace PlayerPrefsVars
