#pragma once

#include <string>

#include "platform/json/Json.h"

// The install-attribution service's token of one marketing event, per platform. An empty token
// sends no attribution event on that platform.
struct MarketingEventToken {
    std::string Android;
    std::string Ios;

    SD_JSON_RECORD(MarketingEventToken, Android, Ios)
};

// The attribution tokens of the day-0 and day-1 marketing events (designer data,
// data/services/MarketingEventTokens.json).
struct MarketingEventTokens {
    static constexpr const char* DataFile = "services/MarketingEventTokens.json";

    MarketingEventToken D0Playtime;
    MarketingEventToken D0PlaytimeTaggedUser;
    MarketingEventToken D1Playtime;
    MarketingEventToken D1PlaytimeTaggedUser;
    MarketingEventToken D0SessionCount;
    MarketingEventToken D0SessionCountTaggedUser;
    MarketingEventToken D1SessionCount;
    MarketingEventToken D1SessionCountTaggedUser;

    static MarketingEventTokens Load();

    SD_JSON_RECORD(MarketingEventTokens, D0Playtime, D0PlaytimeTaggedUser, D1Playtime, D1PlaytimeTaggedUser,
                   D0SessionCount, D0SessionCountTaggedUser, D1SessionCount, D1SessionCountTaggedUser)
};
