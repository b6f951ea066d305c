#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Survey {

// The in-game survey. It answers enabled only when its address is set too.
struct SurveyRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 1;
    std::string SurveyUrl;
    std::string CloseURLPattern;

    bool GetIsEnabledValue() const override { return IsEnabled && !SurveyUrl.empty(); }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(SurveyRemoteConfig, IsEnabled, FirstTimeAppearance, SurveyUrl, CloseURLPattern)
};

}  // namespace Trevant::Features::Survey
