/*
 * Holds the program's translations in one shared table and answers lookups in the current
 * language. Files, folders and direct calls all feed that table through AddOrFind, which gives a
 * language its index, and Store, which puts a text at that index in its term's row. After each
 * addition ChooseInitialLanguage picks a language if none is current yet. SetLanguage switches
 * later and raises LanguageChanged, while GetTranslation reads only the current language's column.
 * ApplyParameters works on the text it is given and does not touch the table.
 */
#include "platform/i18n/Localization.h"

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace engine::i18n {
namespace {

using system::Text;

struct Tables {
    std::vector<Language> languages;
    // term -> translation per language index (shorter vectors: missing).
    std::unordered_map<std::string, std::vector<std::string>> terms;
    // Index into languages, or -1 while none is chosen. Languages are only appended, so an index
    // stays valid until Clear.
    int current = -1;
    std::optional<std::string> systemLanguage;
};

// Built on first use, so code that runs during static initialization can already reach it.
Tables& State() {
    static Tables tables;
    return tables;
}

int FindLanguage(std::string_view name) {
    auto& t = State();
    for (std::size_t i = 0; i < t.languages.size(); ++i) {
        if (t.languages[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// A known name keeps its first entry: the code and enabled flag of a later one are ignored.
int AddOrFind(const Language& language) {
    const int found = FindLanguage(language.name);
    if (found >= 0) return found;
    State().languages.push_back(language);
    return static_cast<int>(State().languages.size()) - 1;
}

void Store(const std::string& term, int language, std::string text) {
    auto& row = State().terms[term];
    // Rows grow only as far as needed: storing at index 3 in a row of 1 makes it 4 long, and the
    // gaps at 1 and 2 hold empty strings, which GetTranslation treats as missing.
    if (row.size() <= static_cast<std::size_t>(language)) row.resize(static_cast<std::size_t>(language) + 1);
    row[static_cast<std::size_t>(language)] = std::move(text);
}

// Chooses a language once tables exist: the device language if the table has it, else the first
// enabled one.
void ChooseInitialLanguage() {
    auto& t = State();
    // An earlier choice stands, so loading further files does not switch the language.
    if (t.current >= 0) return;
    if (Localization::SetLanguage(Localization::SystemLanguage())) return;
    // If no language is enabled, the current one stays -1 and the next addition tries again.
    for (std::size_t i = 0; i < t.languages.size(); ++i) {
        if (t.languages[i].enabled) {
            t.current = static_cast<int>(i);
            Localization::LanguageChanged().Raise();
            return;
        }
    }
}

std::string NameFromLocale(std::string_view locale) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},    {"de", "German"},    {"fr", "French"},     {"es", "Spanish"},   {"it", "Italian"},
        {"pt", "Portuguese"}, {"ru", "Russian"},   {"ja", "Japanese"},   {"ko", "Korean"},    {"zh", "Chinese"},
        {"nl", "Dutch"},      {"pl", "Polish"},    {"tr", "Turkish"},    {"ar", "Arabic"},    {"sv", "Swedish"},
        {"da", "Danish"},     {"fi", "Finnish"},   {"nb", "Norwegian"},  {"no", "Norwegian"}, {"cs", "Czech"},
        {"el", "Greek"},      {"hu", "Hungarian"}, {"ro", "Romanian"},   {"uk", "Ukrainian"}, {"th", "Thai"},
        {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"he", "Hebrew"},    {"hi", "Hindi"},     {"ms", "Malay"},
    };
    // Keeps only the language part: "de_AT.UTF-8" becomes "de". Without a separator, end is npos
    // and the whole string is used.
    const std::size_t end = locale.find_first_of("_.@-");
    const std::string code = Text::ToLower(locale.substr(0, end));
    for (const auto& [c, name] : kNames) {
        if (code == c) return name;
    }
    return "English";
}

}  // namespace

bool Localization::LoadText(std::string_view json, std::string_view sourceName) {
    const auto doc = json::Json::Parse(json);
    if (!doc.ok) {
        Log::Error(system::Format("Translations {0} could not be read: {1}", sourceName, doc.message));
        return false;
    }
    const json::Value& root = doc.value;
    // The type is checked before find, and again below, because a root that is a list or a plain
    // value has no keys to search.
    const auto languages = root.is_object() ? root.find("languages") : root.end();
    if (!root.is_object() || languages == root.end() || !languages->is_array()) {
        Log::Error(system::Format("Translations {0} have no \"languages\" list.", sourceName));
        return false;
    }
    // Validate everything before changing the tables.
    std::vector<Language> fileLanguages;
    for (const auto& l : *languages) {
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string()) {
            Log::Error(system::Format("Translations {0}: a language has no name.", sourceName));
            return false;
        }
        Language language;
        language.name = l["name"].get<std::string>();
        if (l.contains("code") && l["code"].is_string()) language.code = l["code"].get<std::string>();
        if (l.contains("enabled") && l["enabled"].is_boolean()) language.enabled = l["enabled"].get<bool>();
        fileLanguages.push_back(std::move(language));
    }
    const auto terms = root.find("terms");
    if (terms != root.end() && !terms->is_object()) {
        Log::Error(system::Format("Translations {0}: \"terms\" is not an object.", sourceName));
        return false;
    }
    // Maps a column of this file to its index in the shared table. With English and German already
    // loaded, a file listing German and French gets {1, 2}, so the first cell of each of its terms
    // goes to German.
    std::vector<int> index;
    for (const auto& l : fileLanguages) index.push_back(AddOrFind(l));
    int skipped = 0;
    if (terms != root.end()) {
        for (auto it = terms->begin(); it != terms->end(); ++it) {
            if (!it->is_array()) {
                ++skipped;
                continue;
            }
            // Cells beyond the file's language list are ignored, and a short list leaves the
            // remaining languages as they were. A cell that is not a string also keeps any text
            // stored earlier.
            for (std::size_t i = 0; i < it->size() && i < index.size(); ++i) {
                const auto& cell = (*it)[i];
                if (cell.is_string()) Store(it.key(), index[i], cell.get<std::string>());
            }
        }
    }
    if (skipped > 0) {
        Log::Warning(system::Format("Translations {0}: {1} terms are not lists and were skipped.", sourceName, skipped));
    }
    // Comes after the terms are stored, so listeners told of the first language already find its
    // texts.
    ChooseInitialLanguage();
    return true;
}

bool Localization::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(system::Format("Translations {0} could not be opened.", file.string()));
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadText(text, file.string());
}

int Localization::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code forms end the loop instead of throwing. Files collected before an error are
    // still loaded, and a missing folder gives 0.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) Log::Error(system::Format("Translations folder {0} could not be read.", folder.string()));
    // Directory order is unspecified. Sorting fixes the order of the languages and which file wins
    // when two translate the same term, namely the later one.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    // A file that fails is logged and left out of the count, and the others still load.
    for (const auto& f : files) loaded += LoadFile(f) ? 1 : 0;
    return loaded;
}

void Localization::AddLanguage(const Language& language) {
    AddOrFind(language);
    ChooseInitialLanguage();
}

void Localization::SetTranslation(std::string_view term, std::string_view languageName, std::string_view text) {
    int index = FindLanguage(languageName);
    // An unknown language is added as enabled with an empty code, so it can be chosen at once.
    if (index < 0) index = AddOrFind(Language{std::string(languageName), {}, true});
    Store(std::string(term), index, std::string(text));
    ChooseInitialLanguage();
}

// Also drops the language set by SetSystemLanguage. Listeners stay registered, as the event lives
// outside the table, and none is notified.
void Localization::Clear() { State() = Tables{}; }

const std::vector<Language>& Localization::Languages() { return State().languages; }

std::string Localization::CurrentLanguage() {
    const auto& t = State();
    return t.current >= 0 ? t.languages[static_cast<std::size_t>(t.current)].name : std::string();
}

std::string Localization::CurrentLanguageCode() {
    const auto& t = State();
    return t.current >= 0 ? t.languages[static_cast<std::size_t>(t.current)].code : std::string();
}

// Picks the first enabled language, in table order, whose name matches either exactly or with a
// region in brackets, ignoring case. When nothing matches, the current language stays.
bool Localization::SetLanguage(std::string_view name) {
    auto& t = State();
    if (name.empty()) return false;
    for (std::size_t i = 0; i < t.languages.size(); ++i) {
        const Language& l = t.languages[i];
        if (!l.enabled) continue;
        const bool exact = Text::EqualsOrdinalIgnoreCase(l.name, name);
        bool regional = false;
        // Lets "English" select "English (US)": the tail " (US)" starts with " (" and ends with
        // ")". Those marks take three characters, so requiring more than three leaves room for a
        // region between them, and also keeps both substr calls in range.
        if (!exact && l.name.size() > name.size() + 3) {
            const std::string_view head = std::string_view(l.name).substr(0, name.size());
            const std::string_view tail = std::string_view(l.name).substr(name.size());
            regional = Text::EqualsOrdinalIgnoreCase(head, name) && tail.starts_with(" (") && tail.ends_with(")");
        }
        if (exact || regional) {
            const bool changed = t.current != static_cast<int>(i);
            t.current = static_cast<int>(i);
            // Raised after the index is set, so listeners read the new language. Choosing the
            // current one again raises nothing.
            if (changed) LanguageChanged().Raise();
            return true;
        }
    }
    return false;
}

std::string Localization::SystemLanguage() {
    const auto& t = State();
    // A name that was set wins over the environment and is returned unchanged, even if no loaded
    // language has it.
    if (t.systemLanguage) return *t.systemLanguage;
    // Follows the POSIX precedence, in which LC_ALL overrides the others. Unset, empty, "C" and
    // "POSIX" values name no language and are passed over.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value && std::string_view(value) != "C" && std::string_view(value) != "POSIX") {
            return NameFromLocale(value);
        }
    }
    return "English";
}

void Localization::SetSystemLanguage(std::string_view name) { State().systemLanguage = std::string(name); }

std::string Localization::GetTranslation(std::string_view term) {
    const auto& t = State();
    if (t.current < 0) return {};
    const auto it = t.terms.find(std::string(term));
    // A row ends at the last language stored for its term, so a shorter one means the current
    // language has no text.
    if (it == t.terms.end() || it->second.size() <= static_cast<std::size_t>(t.current)) return {};
    const std::string& text = it->second[static_cast<std::size_t>(t.current)];
    // Blank cells count as missing too, so the caller gets an empty string in each of these cases
    // and can apply its own fallback.
    if (Text::IsNullOrWhiteSpace(text)) return {};
    return text;
}

// True if the term has a text stored in any language, so GetTranslation can still return nothing
// for it.
bool Localization::HasTerm(std::string_view term) { return State().terms.count(std::string(term)) != 0; }

// Copies the text while replacing each {[name]}: in "Hi {[name]}!" the marks are found at 3 and 9,
// the name is the 4 characters from 5, and the scan resumes at 11, giving "Hi Ann!" for Ann.
// Inserted values are not scanned again, so a value that contains a placeholder cannot cause a
// loop.
std::string Localization::ApplyParameters(std::string_view text,
                                          const std::function<std::optional<std::string>(std::string_view)>& lookup) {
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = text.find("{[", pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find("]}", open + 2);
        // An opening mark without a closing one is plain text; the final append copies it with the
        // rest.
        if (close == std::string_view::npos) break;
        out.append(text.substr(pos, open - pos));
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const std::optional<std::string> value = lookup ? lookup(name) : std::nullopt;
        if (value) {
            out += *value;
        } else {
            // An unknown name keeps its placeholder, marks included, so a later pass with other
            // values can still fill it.
            out.append(text.substr(open, close + 2 - open));
        }
        pos = close + 2;
    }
    out.append(text.substr(pos));
    return out;
}

std::string Localization::ApplyParameters(std::string_view text, const std::map<std::string, std::string>& values) {
    // Wraps the map in a lookup, so both overloads follow the same replacement rules.
    return ApplyParameters(text, [&](std::string_view name) -> std::optional<std::string> {
        const auto it = values.find(std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    });
}

Event<>& Localization::LanguageChanged() {
    static Event<> event;
    return event;
}

}  // namespace engine::i18n
