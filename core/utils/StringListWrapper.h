#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

// A list of texts stored as {"items":[...]}.
struct StringListWrapper {
    std::vector<std::string> items;

    SD_JSON_RECORD(StringListWrapper, items)
};
