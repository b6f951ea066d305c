#pragma once

#include <string_view>

#include "platform/runtime/Component.h"

// Tells the kit's rating prompt after how many games it may ask, from the first-time flow.
class AppRaterManager : public engine::Component {
public:
    static constexpr std::string_view MINIMUM_GAMES_PLAYED_FIELD_NAME = "_minimumGamesPlayed";

    void SetAppRater(int appRaterFirstTimeAppearance);

protected:
    void Start() override;
};
