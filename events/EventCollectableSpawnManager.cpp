/*
 * Places weekly-event stars when a race starts and counts those collected. Bounce pads are served
 * first with big stars, and what is left of the drawn number is spread along the course.
 */
#include "events/EventCollectableSpawnManager.h"

#include "core/EventBus.h"
#include "core/audio/SoundEffect.h"
#include "core/features/FeatureManager.h"
#include "course/CollectableSpawnManager.h"
#include "course/LevelManager.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventUIUtils.h"
#include "platform/runtime/Random.h"

void EventCollectableSpawnManager::Start() {
    const auto& record = FeatureManager::Configuration().WeeklyEventConfig;
    // Copied once here, so a record that changes later is not seen; without a record the default
    // settings stay.
    if (record.ConfigPtr()) _weeklyEventConfig = record.Config();
    EventBus::OnRaceStart->Add(this, &EventCollectableSpawnManager::OnRaceStart);
    _listening = true;
}

void EventCollectableSpawnManager::OnDestroy() {
    if (_listening) EventBus::OnRaceStart->Remove(this, &EventCollectableSpawnManager::OnRaceStart);
    _listening = false;
}

bool EventCollectableSpawnManager::CanSpawnStars() const {
    if (LevelManager::CurrentMode() != LevelMode::Normal) return false;
    const WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    return weekly && weekly->IsSpawnStarsEnabled();
}

void EventCollectableSpawnManager::OnRaceStart() {
    // Both counts are reset before the checks, so a race without stars does not keep the numbers
    // of the last one.
    _numCollectedStars = 0;
    _numSpawnedStars = 0;
    if (!FeatureEnabled || !CanSpawnStars()) return;
    auto* course = Marquel::CollectableSpawnManager::Instance();
    if (!course) return;
    // The upper bound of the integer range is exclusive, hence the + 1: limits of 8 and 10 draw
    // from Range(8, 11), giving 8, 9 or 10.
    const int stars = engine::Random::Range(_weeklyEventConfig.MinNumStarsPerRace, _weeklyEventConfig.MaxNumStarsPerRace + 1);
    // Has to run first, since its result decides how many stars remain for the course: 9 drawn
    // with 2 big ones leaves 7.
    const int big = TrySpawnStarsOnBouncePad(stars);
    course->SpawnCollectablesBetweenPercentages(CollectableType::Stars, LevelInitialPercentage, LevelFinalPercentage,
                                                stars - big);
    _numSpawnedStars = stars - big;
}

int EventCollectableSpawnManager::TrySpawnStarsOnBouncePad(int numStars) {
    auto* course = Marquel::CollectableSpawnManager::Instance();
    if (numStars <= 0 || !course) return 0;
    const int pads = course->NumAvailableBouncePads();
    if (pads <= 0) return 0;
    int chosen = 0;
    // Each free pad gets its own draw, so 8 pads give 2 on average but may give none or all 8.
    for (int i = 0; i < pads; ++i)
        if (engine::Random::value() < StarBouncePadAppearChance) ++chosen;
    // Capped by the stars of this race: 5 chosen pads with 3 stars ask for 3. The return value is
    // the course's answer, so the caller subtracts only what was placed.
    return course->TrySpawnCollectableOnBouncePad(CollectableType::StarsBig, std::min(chosen, numStars));
}

void EventCollectableSpawnManager::StarCollected() {
    // Counted before the event is raised, so a listener that reads the count sees this star
    // included.
    ++_numCollectedStars;
    WeeklyEventUIUtils::VibrateButtonUI();
    EventBus::OnWeeklyEventStarCollected->Raise();
    if (auto* sound = SoundEffect::Instance()) sound->Play_StarCollected();
}
