#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/Format.h"
#include "platform/system/Number.h"

// The stored text of a vector, shared by the 2D and 3D stored values: "(x, y[, z])" with two
// decimals and a point, whatever the device's language.
namespace PlayerPrefsVars::VectorText {

template <int N>
std::string ToText(const glm::vec<N, float>& value) {
    using engine::system::CultureInfo;
    using engine::system::Number;
    std::string text = "(";
    for (int i = 0; i < N; ++i) {
        if (i > 0) text += ", ";
        text += Number::ToString(value[i], "F2", &CultureInfo::Invariant());
    }
    return text + ")";
}

// False unless the text is "(" N numbers separated by commas ")"; parts past the N-th are ignored.
template <int N>
bool TryParse(const std::string& text, glm::vec<N, float>& result) {
    using engine::system::CultureInfo;
    using engine::system::Number;
    if (text.size() < 2) return false;
    std::string_view rest = std::string_view(text).substr(1, text.size() - 2);
    glm::vec<N, float> parsed(0.0f);
    for (int i = 0; i < N; ++i) {
        const std::size_t comma = rest.find(',');
        if (i < N - 1 && comma == std::string_view::npos) return false;
        if (!Number::TryParseSingle(rest.substr(0, comma), parsed[i], &CultureInfo::Invariant())) return false;
        if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
    }
    result = parsed;
    return true;
}

// The stored vector under `key`, or the default (read through the same text, so it rounds alike);
// unreadable text is logged under the stored value's type name and answered with the default.
template <int N>
glm::vec<N, float> Read(std::string_view typeName, const std::string& key, const glm::vec<N, float>& defaultValue) {
    using engine::storage::KeyValueStore;
    const std::string text = KeyValueStore::HasKey(key) ? KeyValueStore::GetString(key) : ToText<N>(defaultValue);
    glm::vec<N, float> value;
    if (TryParse<N>(text, value)) return value;
    engine::Log::Error(engine::system::Format("{0}: \"{1}\" under {2} is not a vector; using the default",
                                              std::string(typeName), text, key));
    return defaultValue;
}

}  // namespace PlayerPrefsVars::VectorText
