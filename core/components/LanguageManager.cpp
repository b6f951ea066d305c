/*
 * Maps the device language to a supported one at start and passes its name to the localization
 * tables. The enum overload of SetLanguage goes through the text overload, so each change ends in
 * the same lookup and log line.
 */
#include "core/components/LanguageManager.h"

#include "platform/i18n/Localization.h"
#include "platform/runtime/Log.h"

void LanguageManager::Start() { ForceSetLanguageFromApplicationSystemLanguage(); }

void LanguageManager::ForceSetLanguageFromApplicationSystemLanguage() {
    const std::string system = engine::i18n::Localization::SystemLanguage();
    engine::Log::Info("Force set language to system language " + system);
    SetLanguage(FromSystemLanguage(system));
}

LanguageManager::SupportedLanguage LanguageManager::FromSystemLanguage(std::string_view systemLanguage) {
    // Cuts off a region suffix: in "Portuguese (Brazil)" the match is at 10, leaving "Portuguese";
    // a name without one is used whole.
    const std::size_t region = systemLanguage.find(" (");
    const std::string_view base = region == std::string_view::npos ? systemLanguage : systemLanguage.substr(0, region);
    using E = engine::system::Enum<SupportedLanguage>;
    SupportedLanguage result = SupportedLanguage::English;
    // Parsing alone is not enough: comparing NameOf with the text accepts only an exact enumerator
    // name, and anything else falls through to English.
    if (!base.empty() && E::TryParse(base, result) && E::IsDefined(result) &&
        E::NameOf(result) == base) {
        return result;
    }
    return SupportedLanguage::English;
}

void LanguageManager::SetLanguage(SupportedLanguage supportedLanguage) { SetLanguage(GetLanguageString(supportedLanguage)); }

void LanguageManager::SetLanguage(std::string_view language) {
    const std::string name(language);
    if (engine::i18n::Localization::SetLanguage(name)) {
        engine::Log::Info("Language changed to '" + name + "'");
    } else {
        engine::Log::Info("Language '" + name + "' was not found in localization data");
    }
}

std::string LanguageManager::GetLanguageString(SupportedLanguage supportedLanguage) {
    // The enumerator's name doubles as the table's language name, so renaming one would break the
    // lookup.
    return engine::system::Enum<SupportedLanguage>::ToString(supportedLanguage);
}
