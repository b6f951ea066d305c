/*
 * Leaves the encoding of dates to DateTimeUtility in both directions.
 */
#include "core/prefs/PlayerPrefsDateTime.h"

#include <utility>

#include "core/time/DateTimeUtility.h"

namespace PlayerPrefsVars {

using engine::system::DateTime;

PlayerPrefsDateTime::PlayerPrefsDateTime(std::string key, DateTime defaultValue, bool autoSave)
    : PlayerPrefsVar(std::move(key), autoSave), _defaultValue(defaultValue) {}

// Although const, this can write the default to the store; SetValue's auto-save flush does not run
// for that write.
DateTime PlayerPrefsDateTime::Get(const std::string& key) const { return DateTimeUtility::LoadDateTime(key, _defaultValue); }

void PlayerPrefsDateTime::Set(const std::string& key, const DateTime& value) const {
    DateTimeUtility::SaveDateTime(key, value);
}

}  // namespace PlayerPrefsVars
