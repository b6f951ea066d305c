#pragma once

#include <string>
#include <string_view>

#include "platform/i18n/Localization.h"

// The translation of the term, or the built-in text when the translation is missing or blank.
inline std::string TranslatedText(std::string_view term, std::string_view fallback) {
    std::string translation = engine::i18n::Localization::GetTranslation(term);
    return translation.empty() ? std::string(fallback) : translation;
}
