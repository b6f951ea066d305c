#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cards/FlightEntry.h"
#include "cards/GridManager.h"
#include "platform/json/Json.h"

// The designer's tuning of the legacy pack opening: its pace, its grid's shrink rows and the
// flights of the pack and the cards. Read from data/cards/CardPackOpeningScreen.json.
struct CardPackOpeningTuning {
    static constexpr std::string_view DataFile = "cards/CardPackOpeningScreen.json";

    float speedFactor = 1.0f;
    float continueDelay = 1.0f;
    float scaleDuration = 0.5f;
    std::vector<GridManager::ScaleParams> scaleParams;
    std::optional<Trevant::Features::Cards::TransitionEntry> packPlaceTransition;
    std::optional<Trevant::Features::Cards::TransitionEntry> cardRevealTransition;
    std::optional<Trevant::Features::Cards::TransitionEntry> cardPlaceTransition;
    SD_JSON_RECORD(CardPackOpeningTuning, speedFactor, continueDelay, scaleDuration, scaleParams, packPlaceTransition,
                   cardRevealTransition, cardPlaceTransition)

    // A missing or broken file is logged and gives these defaults (no flights: the opening then
    // goes on without motion).
    static CardPackOpeningTuning Load();
};
