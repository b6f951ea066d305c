#pragma once

#include "platform/runtime/Event.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::i18n {

struct Language {
    std::string name;  // "English", "English (Canada)"
    std::string code;  // "en", "en-CA"
    bool enabled = true;
};

// Translation tables (terms x languages) and the current language.
//
// A table file is JSON:
//   {"languages":[{"name":"English","code":"en"},{"name":"German","code":"de","enabled":false}],
//    "terms":{"Menu/Play":["Play","Spielen"]}}
// with one translation per language of that file, in its order. Several files merge: languages
// are matched by name and keep the order in which they first appear.
class Localization {
public:
    // Each answers false (and logs the reason) when nothing could be read; a bad file changes
    // nothing already loaded.
    static bool LoadText(std::string_view json, std::string_view sourceName = "translations");
    static bool LoadFile(const std::filesystem::path& file);
    // Every *.json file of the folder, by file name. Returns how many loaded.
    static int LoadFolder(const std::filesystem::path& folder);
    // In code, for tests and tools.
    static void AddLanguage(const Language& language);
    static void SetTranslation(std::string_view term, std::string_view languageName, std::string_view text);
    static void Clear();  // tables, current language and system language override

    static const std::vector<Language>& Languages();
    static std::string CurrentLanguage();      // empty before any language is chosen
    static std::string CurrentLanguageCode();
    // Decision: matches a language whose name equals `name`, or a regional variant of it
    // ("name (region)"), case-insensitively; disabled languages are skipped and the first match in
    // table order wins. With no match the language stays and the call answers false.
    static bool SetLanguage(std::string_view name);
    // The device's language as an English name ("English", "German", ...), from LC_ALL,
    // LC_MESSAGES or LANG; "English" when unknown. Settable for tests.
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string_view name);

    // The term in the current language; empty when missing or blank, so callers fall back.
    static std::string GetTranslation(std::string_view term);
    static bool HasTerm(std::string_view term);

    // Replaces {[NAME]} parameters; an unknown parameter stays as written.
    static std::string ApplyParameters(std::string_view text,
                                       const std::function<std::optional<std::string>(std::string_view)>& lookup);
    static std::string ApplyParameters(std::string_view text, const std::map<std::string, std::string>& values);

    // Raised after the current language changes.
    static Event<>& LanguageChanged();
};

}  // namespace engine::i18n
