#pragma once

#include <memory>

#include "cards/CardSettings.h"

namespace Trevant::Features::Cards {

// One card at run time over its definition.
class CardData {
public:
    explicit CardData(std::shared_ptr<const CardSettings> settings) : _settings(std::move(settings)) {}

    const CardSettings& Settings() const { return *_settings; }

private:
    std::shared_ptr<const CardSettings> _settings;
};

}  // namespace Trevant::Features::Cards
