#pragma once

#include "platform/json/Json.h"

// Switch of the older transport shop; nothing reads it.
struct TransportShopConfig {
    bool Enabled = false;
    int FirstTimeAppearance = 2;

    SD_JSON_RECORD(TransportShopConfig, Enabled, FirstTimeAppearance)
};
