#pragma once

#include <string>

// The designer definition of one cup of the career.
struct CupSettings {
    std::string name;
    std::string worldId;
    // Races of the cup.
    int levels = 1;
};
