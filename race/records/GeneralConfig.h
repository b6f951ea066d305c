/*
 * Groups unrelated gameplay switches and numbers in one plain JSON record. It has no feature base
 * class, so there is no common enable switch or first appearance; each switch stands for itself.
 * By default FSBeforeLeaderboard is the one switch that is on.
 */
#pragma once

#include "platform/json/Json.h"

// General gameplay tuning, read once at start-up. Several fields are read by nothing; they keep
// their defaults and belong to the record's format.
struct GeneralConfig {
    bool SharkModeEnabled = false;
    float SharkModeDuration = 5.0f;
    bool FixGaps = false;
    bool FSBeforeGame = false;
    bool FSBeforeLeaderboard = true;
    float KillHelper = 1.0f;
    float SharkBaseSpeed = 1.2f;
    int FSBeforeGameMinSessions = -1;
    int FSBeforeGameMinGames = -1;
    bool UseShorterLevels = false;
    float ShorterLevelsStartLength = 450.0f;
    int ShorterLevelsStartBotsCount = 3;
    int ShorterLevelsAmountOfLevelsToLerp = 10;
    bool UseFinishMagnetism = false;
    bool HighlightFinish = false;
    bool UseSoundFX = false;
    float JumpAheadDistance = 700.0f;
    float JumpAheadDuration = 5.0f;
    bool ShowFSAfterGlider = false;
    bool UseMusicFX1 = false;
    bool UseMusicFX2 = false;

    // Repeats every field by its exact name, so a field that is added, renamed or removed above
    // has to change here too.
    SD_JSON_RECORD(
        GeneralConfig, SharkModeEnabled, SharkModeDuration, FixGaps, FSBeforeGame,
        FSBeforeLeaderboard, KillHelper, SharkBaseSpeed, FSBeforeGameMinSessions,
        FSBeforeGameMinGames, UseShorterLevels, ShorterLevelsStartLength,
        ShorterLevelsStartBotsCount, ShorterLevelsAmountOfLevelsToLerp, UseFinishMagnetism,
        HighlightFinish, UseSoundFX, JumpAheadDistance, JumpAheadDuration, ShowFSAfterGlider,
        UseMusicFX1, UseMusicFX2)
};
