/*
 * Creates the field of bots for a race, lines them up around the player and passes group orders to
 * their drivers. SpawnBots fills the shared list `_bots` with drivers of mixed temperaments,
 * InitializeBots gives each a profile and a start offset, and StartBots sets them going, so the
 * three are called in that order. Activating, pausing and freezing then walk the same list and
 * skip drivers that are gone. DeleteBots empties it, and each new spawn begins with that.
 */
#include "race/BotManager.h"

#include "core/features/FeatureManager.h"
#include "course/IPathFallowListener.h"
#include "core/utils/ListUtils.h"
#include "course/LevelManager.h"
#include "modes/CupManager.h"
#include "modes/EliminationRaceManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "racers/BotCharController.h"
#include "race/PlayerProfileGenerator.h"
#include "racers/PathFollower.h"

#include <algorithm>
#include <cmath>

using Trevant::Features::EliminationRace::EliminationRaceManager;

const BotsConfiguration& BotManager::SmartBotsConfiguration() const {
    return FeatureManager::Configuration().SmartBotsV4 ? smartBotsV4Configuration : smartBotsConfiguration;
}

// The follower is taken off the level's listener before its bot is destroyed, while it can still
// be reached through the racer; otherwise the listener would keep an entry for a destroyed bot.
void BotManager::DeleteBots() {
    auto* level = LevelManager::Instance();
    for (const auto& bot : _bots) {
        BotController* driver = bot.get();
        if (!driver) continue;
        if (auto* racer = driver->characterController.get())
            if (PathFollower* follower = racer->GetPathFollower(); follower && level && level->PathFallowListener)
                level->PathFallowListener->RemoveFollower(follower);
        engine::Object::Destroy(driver->gameObject());
    }
    _bots.clear();
}

std::optional<std::array<float, 4>> BotManager::GetProfileDistributionForRace(int cup, int race) {
    const auto& features = FeatureManager::Configuration();
    // The fair record answers whether or not its own feature is on.
    if (features.SmartBots) return features.SmartBots.Config().GetProfileDistributionForRace(cup, race);
    return features.FairRubberbanding.Config().GetProfileDistributionForRace(cup, race);
}

// An index outside the configured list gives null, which SpawnBots takes as a share to skip.
BotsConfiguration::ProfilePtr BotManager::GetBotProfile(int i) const {
    const auto& profiles = SmartBotsConfiguration().Profiles;
    if (i < 0 || i >= static_cast<int>(profiles.size())) return nullptr;
    return profiles[static_cast<std::size_t>(i)];
}

// Earlier bots are deleted first, so a return on a missing distribution or prefab leaves no bots
// at all.
void BotManager::SpawnBots(int count) {
    DeleteBots();
    int cup = 1;
    int race = 0;
    if (const CupManager* cups = CupManager::Instance()) {
        cup = cups->CurrentCupNumber();
        const CupData* current = cups->CurrentCup();
        // Progress counts from 1 and the race index from 0: progress 3 gives race 2. Without a
        // current cup the result is 0.
        race = (current ? current->GetProgress() : 1) - 1;
    }
    const std::optional<std::array<float, 4>> distribution = GetProfileDistributionForRace(cup, race);
    if (!distribution) {
        engine::Log::Error("Bots Profile Distribution is null");
        return;
    }
    // An override of 1 or more replaces the requested count; 0 or less leaves it alone.
    const int n = _botsCountOverride >= 1 ? _botsCountOverride : count;
    std::vector<BotsConfiguration::ProfilePtr> profiles;
    for (int k = 0; k < 4; ++k) {
        // The share times the count in single precision, rounded half to even.
        const float product = (*distribution)[static_cast<std::size_t>(k)] * static_cast<float>(n);
        // Each share is rounded alone, so the sum can miss `n`. Four shares of 0.25 with 10 bots
        // give 2.5, rounded to 2 each: 8 profiles, and the last two bots take the fallback. With 6
        // bots, 1.5 becomes 2 each: 8 profiles, two of them unused.
        const int m = static_cast<int>(std::nearbyint(product));
        if (BotsConfiguration::ProfilePtr profile = GetBotProfile(k))
            for (int j = 0; j < m; ++j) profiles.push_back(profile);
    }
    // Shuffled so that temperaments do not follow the slot order and any surplus profiles dropped
    // at the end are random ones.
    ListUtils::ShuffleList(profiles);
    const BotsConfiguration::ProfilePtr fallback = GetBotProfile(0);
    // Read whether or not the new gameplay is switched on.
    const int group = FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled ? 1 : 0;
    const engine::Template prefab = SmartBotsConfiguration().GetPrefab(group);
    if (!prefab) return;
    _bots.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* bot =
            engine::Object::Instantiate(prefab, engine::Vector3(0.0f), engine::Quat::identity, &transform());
        // A template without a driver leaves its object in the scene and the slot empty.
        auto* driver = bot ? bot->GetComponentInChildren<BotController>(true) : nullptr;
        // Skipped objects add no entry, so `_bots` can be shorter than `n`; later code goes by its
        // size.
        if (!driver) continue;
        driver->SetBehaviorProfile(i < static_cast<int>(profiles.size()) ? profiles[static_cast<std::size_t>(i)] : fallback);
        _bots.emplace_back(driver);
    }
}

// Outside the normal mode, without a round manager or in the first race the profiles are random.
// Otherwise the previous race's qualifiers return in reverse order, and `count` is not applied, so
// the list may be shorter or longer than the roster.
std::vector<std::shared_ptr<PlayerProfile>> BotManager::GetBotProfiles(int count) {
    const auto* level = LevelManager::Instance();
    const EliminationRaceManager* rounds = EliminationRaceManager::Instance();
    if ((level && level->Mode != LevelMode::Normal) || !rounds || rounds->IsFirstRace())
        return PlayerProfileGenerator::GetRandomProfiles(count);
    // A copy, so reversing it leaves the round manager's own list in its order.
    std::vector<std::shared_ptr<PlayerProfile>> profiles = rounds->qualifiedPlayersPreviousRace;
    std::reverse(profiles.begin(), profiles.end());
    return profiles;
}

void BotManager::InitializeBots(int playerPosition, float playerOffset) {
    // One slot per 10 units; the wide tubes of the normal mode put two racers side by side.
    float step = 10.0f;
    if (FeatureManager::Configuration().WideTube) {
        const auto* level = LevelManager::Instance();
        step = (!level || level->Mode == LevelMode::Normal) ? 5.0f : 10.0f;
    }
    float ahead = playerOffset;
    float behind = playerOffset;
    const int count = static_cast<int>(_bots.size());
    const std::vector<std::shared_ptr<PlayerProfile>> profiles = GetBotProfiles(count);
    for (int i = 0; i < count; ++i) {
        BotController* bot = _bots[static_cast<std::size_t>(i)].get();
        // A missing bot moves neither `ahead` nor `behind`, so it leaves no gap in the line.
        if (!bot) continue;
        // A roster longer than the list repeats its last profile.
        std::shared_ptr<PlayerProfile> profile;
        if (!profiles.empty()) {
            profile = profiles[static_cast<std::size_t>(std::min(i, static_cast<int>(profiles.size()) - 1))];
        } else if (auto fresh = PlayerProfileGenerator::GetRandomProfiles(1); !fresh.empty()) {
            profile = fresh.front();
        }
        bot->SetProfile(std::move(profile));
        bot->SetDifficultySpeed(0.0f);
        float offset;
        // The last `playerPosition - 1` bots go ahead of the player, the others behind. With 5
        // bots, position 3, offset 100 and step 10, bots 0 to 2 get 90, 80 and 70, and bots 3 and
        // 4 get 110 and 120, which leaves the player third.
        if (count - i < playerPosition) {
            ahead += step;
            offset = ahead;
        } else {
            behind -= step;
            offset = behind;
        }
        bot->InitBot(i, offset, 0.0f);
    }
}

// StartBot places each racer at the slot stored by InitBot, so InitializeBots has to run first.
void BotManager::StartBots() {
    for (const auto& bot : _bots)
        if (BotController* driver = bot.get()) driver->StartBot();
}

// Two passes: every object is switched before any control changes, so no driver gets control while
// others still wait for their switch. The two arguments are independent.
void BotManager::ActivateBots(bool isActive, bool enableControl) {
    for (const auto& bot : _bots)
        if (BotController* driver = bot.get()) driver->gameObject().SetActive(isActive);
    for (const auto& bot : _bots) {
        BotController* driver = bot.get();
        if (!driver) continue;
        if (enableControl)
            driver->EnableControl();
        else
            driver->DisableControl();
    }
}

// Pauses the racers alone; the drivers' control flags stay as they were.
void BotManager::PauseBots(bool state) {
    for (const auto& bot : _bots)
        if (BotController* driver = bot.get())
            if (auto* racer = driver->characterController.get()) racer->Pause(state);
}

// The racer is frozen and its follower stopped before control goes off. A driver without a racer
// still loses control.
void BotManager::FreezeBots() {
    for (const auto& bot : _bots) {
        BotController* driver = bot.get();
        if (!driver) continue;
        if (auto* racer = driver->characterController.get()) {
            racer->FreezeCharacter();
            if (PathFollower* follower = racer->GetPathFollower()) follower->StopFollow();
        }
        driver->DisableControl();
    }
}

// Undoes each step of FreezeBots: the racer is released, the follower runs again and control
// returns last, once the racer can move.
void BotManager::UnfreezeBots() {
    for (const auto& bot : _bots) {
        BotController* driver = bot.get();
        if (!driver) continue;
        if (auto* racer = driver->characterController.get()) {
            racer->UnFreezeCharacter();
            if (PathFollower* follower = racer->GetPathFollower()) follower->StartFollow();
        }
        driver->EnableControl();
    }
}
