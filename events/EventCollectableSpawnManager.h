#pragma once

#include "core/SingletonMB.h"
#include "events/records/WeeklyEventRemoteConfig.h"

// One-instance placer of the weekly-event stars: at each race start of a normal race while the
// player takes part, 8 to 10 stars, some big ones on free bounce pads and the rest along the
// course. Counts the stars the player's racer reports.
class EventCollectableSpawnManager : public SingletonMB<EventCollectableSpawnManager> {
public:
    static constexpr int LevelInitialPercentage = 20;
    static constexpr int LevelFinalPercentage = 95;
    static constexpr float StarBouncePadAppearChance = 0.25f;
    static constexpr bool FeatureEnabled = true;

    bool CanSpawnStars() const;
    void OnRaceStart();
    // Big stars actually placed, at most numStars.
    int TrySpawnStarsOnBouncePad(int numStars);
    // The player's racer touched a star (a big one counts 1 too).
    void StarCollected();

    int NumSpawnedStars() const { return _numSpawnedStars; }
    int NumCollectedStars() const { return _numCollectedStars; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    WeeklyEventRemoteConfig _weeklyEventConfig;
    int _numSpawnedStars = 0;
    int _numCollectedStars = 0;
    bool _listening = false;
};
