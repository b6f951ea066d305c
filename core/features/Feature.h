#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/records/FeatureConfig.h"
#include "platform/runtime/TypeKey.h"

namespace feature_detail {
// FeatureManager::CurrentLevel(), reached without including the manager here.
int CurrentLevel();
}  // namespace feature_detail

// Raised when a feature holds no record (it was given one of another type).
class MissingFeatureRecord : public std::runtime_error {
public:
    explicit MissingFeatureRecord(const std::string& recordType)
        : std::runtime_error("Feature has no record of type " + recordType) {}
};

// One feature slot of the feature configuration: the record in force, a default-constructed one
// until start-up replaces it with the publisher kit's record.
template <class T>
class Feature {
    static_assert(std::is_base_of_v<Trevant::Features::FeatureConfig, T>, "a feature holds a feature record");

public:
    using ConfigType = T;

    Feature() : _config(std::make_shared<T>()) {}

    // On when the record says enabled and the current level has reached its first appearance
    // (equal counts as reached). Throws MissingFeatureRecord when there is no record.
    bool IsEnabled() const {
        const T& config = Config();
        if (!config.GetIsEnabledValue()) return false;
        return feature_detail::CurrentLevel() >= config.GetFirstTimeAppearanceValue();
    }

    // The record, for settings. Throws MissingFeatureRecord when there is none.
    T& Config() const {
        if (!_config) throw MissingFeatureRecord(std::string(engine::TypeKey::Of<T>().ShortName()));
        return *_config;
    }
    const std::shared_ptr<T>& ConfigPtr() const { return _config; }

    void Initialize(std::shared_ptr<T> config) { _config = std::move(config); }
    // Takes the record when it is a T; any other record leaves the feature without one.
    void Initialize(const std::shared_ptr<Trevant::Features::FeatureConfig>& config) {
        _config = std::dynamic_pointer_cast<T>(config);
    }

    // IsEnabled, with any failure of the evaluation answering false.
    explicit operator bool() const noexcept {
        try {
            return IsEnabled();
        } catch (...) {
            return false;
        }
    }

private:
    std::shared_ptr<T> _config;
};
