#pragma once

#include <string>
#include <string_view>

#include "core/SingletonMB.h"
#include "platform/system/EnumTable.h"

// Chooses the language of the translation tables: the device's language at start, or one set by
// the debug console.
class LanguageManager : public SingletonMB<LanguageManager> {
public:
    enum class SupportedLanguage : int {
        English = 0,
        French = 1,
        Italian = 2,
        German = 3,
        Spanish = 4,
        Portuguese = 5,
        Turkish = 6,
        Indonesian = 7,
        Russian = 8,
        Dutch = 9,
    };
    SD_ENUM_MEMBER(SupportedLanguage, English, French, Italian, German, Spanish, Portuguese, Turkish, Indonesian,
                   Russian, Dutch)

    void ForceSetLanguageFromApplicationSystemLanguage();
    void SetLanguage(SupportedLanguage supportedLanguage);
    // A language of the tables by name (a regional variant matches too); an unknown name keeps the
    // current language.
    void SetLanguage(std::string_view language);
    static std::string GetLanguageString(SupportedLanguage supportedLanguage);

    // The supported language for a device language name ("Portuguese (Brazil)" is Portuguese);
    // English for every other.
    static SupportedLanguage FromSystemLanguage(std::string_view systemLanguage);

protected:
    void Start() override;
};
