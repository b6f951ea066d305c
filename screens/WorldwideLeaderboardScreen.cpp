/*
 * Runs the worldwide leaderboard screen and supplies names, bar colours and country flags for
 * leaderboards. The scores set beforehand go to the widget in ShowLeaderboard, and the layout then
 * reports back through two events. The first stores a rank in newRanks, the second compares it
 * with the player's rank to decide whether the double-points button goes. The helper classes work
 * independently of the screen.
 */
#include "screens/WorldwideLeaderboardScreen.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/kit/PrivacyUtils.h"
#include "modes/Leaderboard.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Image.h"

void WorldwideLeaderboardScreen::Start() {
    UIScreen::Start();
    if (Kelmor::Meta::LeaderboardLayout* layout = leaderboardLayout.get()) {
        _progression.value = layout->rankProgressionProcessed.Subscribe([this](int rank) { OnRankProgressionProcessed(rank); });
        _updated.value = layout->rankUpdated.Subscribe([this] { OnRankUpdated(); });
    }
}

void WorldwideLeaderboardScreen::OnDestroy() {
    // Both handlers capture this, so they must not outlive the screen.
    _progression.value.Reset();
    _updated.value.Reset();
}

void WorldwideLeaderboardScreen::Open(bool, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(true, transitionParams);
    EventBus::OnWorldWideLeaderboardShow->Raise();
    if (engine::GameObject* confetti = topConfettiFxObject.get()) confetti->SetActive(true);
}

void WorldwideLeaderboardScreen::ShowLeaderboard(const std::function<void()>& callback) {
    // After SetPlayerScore(500, 120) the climb runs from 380 to 500. Without a widget the callback
    // runs at once, so the caller's flow still continues; it is tested first because calling an
    // empty std::function throws.
    if (Kelmor::Meta::Leaderboard* board = worldwideLeaderboard.get())
        board->Show(previousScore, newScore, callback);
    else if (callback)
        callback();
}

void WorldwideLeaderboardScreen::OnRankUpdated() {
    const Kelmor::Meta::LeaderboardLayout* layout = leaderboardLayout.get();
    // With newRanks at 10, a player rank of 16 differs by 6 and hides the button, while 17 differs
    // by 7 and returns with newRanks kept. A negative difference hides it too.
    if (!layout || layout->rankLogic.PlayerRank() - newRanks > DoublePointsRankMargin) return;
    if (engine::GameObject* button = rvButtonObject.get()) button->SetActive(false);
    newRanks = 0;
}

void FakeNamesData::ReadNames(const std::string& text) {
    std::size_t start = 0;
    // The test is <= so that the empty piece after a final newline is still read: "a\nb\na\n"
    // gives a, b and an empty name, the second a being skipped.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string name = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        // Must come before the step below, since npos + 1 wraps to 0 and would start the text
        // over.
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void FakeNamesData::ReadNames() {
    const engine::storage::DataFolder data = engine::storage::DataFolder::App();
    const auto text = data.ReadText(DataFile);
    if (!text) {
        engine::Log::Error(std::string("FakeNamesData: ") + DataFile + " not found in the data folder " +
                           data.Root().string() + ".");
        return;
    }
    if (text->find_first_not_of(" \t\r\n") == std::string::npos)
        engine::Log::Error(std::string("FakeNamesData: ") + DataFile + " is empty; the leaderboard has no names to draw.");
    ReadNames(*text);
}

std::string FakeNamesData::GetRandomNames() const {
    if (names.empty()) return {};
    // Relies on Range leaving out its upper bound: three names give indexes 0 to 2.
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

engine::Color LeaderboardColorPicker::Evaluate(float percentage) const {
    // List order decides, so entries belong in ascending order: with 0.3, 0.6 and 1.0, a value of
    // 0.5 takes the 0.6 colour, and 1.2 falls through to the default.
    for (const ColorWithPercentages& entry : colors)
        if (entry.percentage >= percentage) return entry.color;
    return defaultColor;
}

std::string LeaderboardPlayerCountryController::GetCountryCode() { return PrivacyUtils::GetLocale(); }

void LeaderboardPlayerCountryController::Start() {
    // Looked up once, so a later locale change is not noticed. The pointer does not own the
    // record.
    _countryData = CheckCountryData(GetCountryCode());
}

const CountryData* LeaderboardPlayerCountryController::CheckCountryData(const std::string& code) const {
    return _countryDataStorage ? _countryDataStorage->GetCountryData(code) : nullptr;
}

void LeaderboardPlayerCountryController::SetFlag(engine::ui::Image& image) const {
    // An unknown country leaves the image's present sprite in place, whereas GetFlag answers null.
    if (!_countryData) {
        engine::Log::Info("Flag couldn't found!");
        return;
    }
    image.SetSprite(_countryData->Flag);
}

std::shared_ptr<engine::render::Sprite> LeaderboardPlayerCountryController::GetFlag() const {
    return _countryData ? _countryData->Flag : nullptr;
}

std::shared_ptr<engine::render::Sprite> LeaderboardPlayerCountryController::GetRandomFlag() const {
    if (!_countryDataStorage || _countryDataStorage->Countries.empty()) return nullptr;
    const auto& countries = _countryDataStorage->Countries;
    return countries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(countries.size())))].Flag;
}
