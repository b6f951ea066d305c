#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

namespace detail {

// The compiler spells the type inside the signature of a function template; cut it out.
template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const std::size_t start = pretty.find(marker) + marker.size();
    const std::size_t end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
}

struct TypeInfoData {
    std::string fullName;   // namespaced, "." between parts: "Trevant.UISystem.MainMenuScreen"
    std::string shortName;  // the last part: "MainMenuScreen"
};

const TypeInfoData& MakeTypeInfo(std::string_view rawName);

template <class T>
struct TypeInfoHolder {
    static const TypeInfoData& Get() {
        static const TypeInfoData& data = MakeTypeInfo(RawTypeName<T>());
        return data;
    }
};

}  // namespace detail

// A run-time key per class: cheap to copy, hashable, ordered, carrying the class's names.
class TypeKey {
public:
    TypeKey() = default;

    template <class T>
    static TypeKey Of() {
        return TypeKey(&detail::TypeInfoHolder<std::remove_cv_t<std::remove_reference_t<T>>>::Get());
    }

    std::string_view ShortName() const { return data_ ? std::string_view(data_->shortName) : std::string_view(); }
    std::string_view FullName() const { return data_ ? std::string_view(data_->fullName) : std::string_view(); }
    bool IsValid() const { return data_ != nullptr; }
    std::size_t Hash() const { return std::hash<const void*>()(data_); }

    friend bool operator==(TypeKey a, TypeKey b) { return a.data_ == b.data_; }
    friend bool operator<(TypeKey a, TypeKey b) { return std::less<const void*>()(a.data_, b.data_); }

private:
    explicit TypeKey(const detail::TypeInfoData* data) : data_(data) {}
    const detail::TypeInfoData* data_ = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::TypeKey> {
    std::size_t operator()(engine::TypeKey key) const noexcept { return key.Hash(); }
};
