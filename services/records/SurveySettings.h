#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

// Where the survey's web view may go: https pages of these hosts (and their subdomains) only.
// Empty, the default, offers no survey whatever the remote record names.
struct SurveySettings {
    static constexpr const char* DataFile = "services/Survey.json";

    std::vector<std::string> AllowedHosts;

    static SurveySettings Load();

    SD_JSON_RECORD(SurveySettings, AllowedHosts)
};
