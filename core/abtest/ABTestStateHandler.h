#pragma once

#include <memory>

#include "core/records/FeatureConfig.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/TypeKey.h"

// Base of the scene components that pick one of two variants of scene objects by a feature
// record's switch. The scene names the record by its type; the record itself is the one
// registered under that type at start-up.
class ABTestStateHandler : public engine::Component {
public:
    engine::TypeKey _config;

    // The record registered under `_config`'s type, or null (logged as an error every time).
    std::shared_ptr<Trevant::Features::FeatureConfig> GetConfig() const;

protected:
    // The variant flag of the record: its enabled value alone, whatever its first appearance.
    // Empty when no record is registered.
    struct Choice {
        bool found = false;
        bool enabled = false;
    };
    Choice GetChoice() const;
};
