#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "race/CountryData.h"
#include "core/SingletonMB.h"
#include "ui/views/UIScreen.h"

namespace Kelmor::Meta {
class Leaderboard;
class LeaderboardLayout;
}  // namespace Kelmor::Meta
namespace engine::ui {
class Image;
}  // namespace engine::ui

// The worldwide leaderboard after a qualifying or jurassic race: hosts the leaderboard widget,
// which animates the player's climb from the score before the last race to the score now.
class WorldwideLeaderboardScreen : public Trevant::UISystem::UIScreen {
public:
    // A climb that ends this close to the reported rank loses the double-points offer.
    static constexpr int DoublePointsRankMargin = 6;

    engine::Ref<engine::GameObject> topConfettiFxObject;
    engine::Ref<engine::GameObject> rvButtonObject;
    engine::Ref<Kelmor::Meta::Leaderboard> worldwideLeaderboard;
    engine::Ref<Kelmor::Meta::LeaderboardLayout> leaderboardLayout;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<WorldwideLeaderboardScreen>(); }
    // Always with the transition; raises OnWorldWideLeaderboardShow and shows the confetti.
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    // The player's stored total and the score of the last race.
    void SetPlayerScore(int currentScore, int lastRaceScore) {
        previousScore = currentScore - lastRaceScore;
        newScore = currentScore;
    }
    int PreviousScore() const { return previousScore; }
    int NewScore() const { return newScore; }
    int NewRanks() const { return newRanks; }
    void ShowLeaderboard(const std::function<void()>& callback);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRankProgressionProcessed(int rank) { newRanks = rank; }
    void OnRankUpdated();

    int previousScore = 0;
    int newScore = 0;
    int newRanks = 0;
    engine::PerInstance<engine::Subscription> _progression;
    engine::PerInstance<engine::Subscription> _updated;
};

// The names of the simulated leaderboard's other players, one per line of the designer file.
class FakeNamesData {
public:
    static constexpr const char* DataFile = "screens/FakeNames.txt";
    std::vector<std::string> names;
    // Appends, in file order, every line not held yet (an empty line is a name too).
    void ReadNames();
    void ReadNames(const std::string& text);
    // A uniformly drawn name; empty when there is none.
    std::string GetRandomNames() const;
};

// Decorations of generated names.
struct NamePrefixChanceData {
    int PrefixChance = 20;
    int SuffixChance = 20;
    int BothChance = 20;
    int SuffixNumberChance = 40;
    std::vector<std::string> Prefixes;
    std::vector<std::string> Suffixes;
};

// The colour of a leaderboard bar by how far it is filled.
class LeaderboardColorPicker : public engine::Component {
public:
    struct ColorWithPercentages {
        engine::Color color;
        float percentage = 0.0f;
    };
    std::vector<ColorWithPercentages> colors;
    engine::Color defaultColor;
    // The first entry whose percentage is at least the given one; else the default colour.
    engine::Color Evaluate(float percentage) const;
};

// The player's country for the leaderboard flags, from the kit's privacy locale.
class LeaderboardPlayerCountryController : public SingletonMB<LeaderboardPlayerCountryController> {
public:
    std::shared_ptr<CountriesDataStorage> _countryDataStorage;

    static std::string GetCountryCode();
    const CountryData* CheckCountryData(const std::string& code) const;
    void SetFlag(engine::ui::Image& image) const;
    std::shared_ptr<engine::render::Sprite> GetFlag() const;
    std::shared_ptr<engine::render::Sprite> GetRandomFlag() const;

protected:
    void Start() override;

private:
    const CountryData* _countryData = nullptr;
};
