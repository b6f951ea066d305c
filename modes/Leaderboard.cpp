/*
 * Moves the player's stored rank on a board when a score changes and drives the widget that shows
 * the move. A show runs from the widget to its layout, which has the rank logic read the stored
 * rank and settle the new one before the rows are filled and animated. The new rank is stored when
 * the animation ends or when a hide cuts it short, and the end callback travels back up the same
 * path. The board's rank data and the slot parent must be set before the rows are made, because
 * the rows take their settings from both at that moment.
 */
#include "modes/Leaderboard.h"

#include <string>

#include "core/kit/KelmorTarvo.h"
#include "core/utils/DataFile.h"
#include "modes/CupManager.h"
#include "modes/LeaderboardLayoutUI.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Mathf.h"
#include "platform/ui/Canvas.h"

namespace Kelmor::Meta {

using engine::storage::KeyValueStore;

namespace {

engine::Color ToColor(const std::array<float, 4>& c) { return engine::Color(c[0], c[1], c[2], c[3]); }

// Entries are tried in list order, so where ranges overlap the earlier entry wins. With a range of
// (0, 3) the ranks 1, 2 and 3 match and 0 does not. The result points into the given vector and is
// valid only while that vector is unchanged.
template <class Entry, class Ranges>
const Entry* FirstContaining(const std::vector<Entry>& entries, int rank, Ranges ranges) {
    for (const Entry& entry : entries)
        for (const LeaderboardRange& range : ranges(entry))
            if (range.Contains(rank)) return &entry;
    return nullptr;
}

}  // namespace

LeaderboardRankData LeaderboardBoards::Board(std::string_view name) const {
    for (const LeaderboardRankData& board : boards)
        if (board.configName == name) return board;
    LeaderboardRankData board;
    board.configName = std::string(name);
    return board;
}

LeaderboardBoards LeaderboardBoards::Load() {
    return Trevant::Common::Utils::LoadDataFile<LeaderboardBoards>("Leaderboard", DataFile);
}

LeaderboardRankLogic::LeaderboardRankLogic(LeaderboardRankData data) : _data(std::move(data)) {
    // The curve is built from the member, since the parameter has already been moved from.
    _curve = Trevant::Common::Animation::ToCurve(_data.rankCurve);
}

int LeaderboardRankLogic::GetPlayerRank() const { return KeyValueStore::GetInt(RankKey(), _data.playerStartRank); }

// Settles the whole move once, so that rows, events and storage agree on one random draw. From
// rank 50, a step of 8 gives 42 on a higher score, and a step of 3 gives 53 otherwise.
void LeaderboardRankLogic::Initialize(int previous, int next) {
    previousScore = previous;
    newScore = next;
    rankUp = next > previous;
    // Must precede GetRankEarned, which limits the step by playerRank.
    playerRank = previousRank = GetPlayerRank();
    rankStep = GetRankEarned(previous, next);
    newRank = rankUp ? playerRank - rankStep : playerRank + rankStep;
}

// Later rules override earlier ones: the curve value stands only if the random range is off, and a
// score that did not rise replaces both.
int LeaderboardRankLogic::GetRankEarned(int previous, int next) const {
    int earned = static_cast<int>(engine::system::Mathf::Round(_curve.Evaluate(static_cast<float>(next))));
    if (_data.allowRankRandomRange) earned = engine::Random::Range(_data.rankRandomRange.x, _data.rankRandomRange.y);
    // An equal score counts as a drop too. The upper bound is exclusive, so the draw is 2, 3 or 4.
    if (next <= previous) earned = engine::Random::Range(2, 5);
    // A climb stops at rank 1; a rank at or below 1 (a start rank of 0) climbs no further.
    if (playerRank - earned < LeaderboardConst::firstRank) earned = playerRank - LeaderboardConst::firstRank;
    // From rank 5 a draw of 8 is cut to 4, which ends the climb on rank 1. The limit also acts on
    // a drop: at rank 1 the step becomes 0 and the player stays there.
    return earned;
}

// Draws its own step, so with random steps the result can differ from the rank that Initialize
// settled.
int LeaderboardRankLogic::GetNextRank(int previous, int next) const {
    return GetNextRankFromStep(previous, next, GetRankEarned(previous, next));
}

int LeaderboardRankLogic::GetNextRankFromStep(int previous, int next, int step) const {
    return next > previous ? playerRank - step : playerRank + step;
}

void LeaderboardRankLogic::SaveNewRank() const { KeyValueStore::SetInt(RankKey(), newRank); }

void LeaderboardRankLogic::ResetRank() const { KeyValueStore::SetInt(RankKey(), _data.playerStartRank); }

LeaderboardBackgroundColors LeaderboardRankLogic::GetBackgroundColorsByRank(int rank, bool isPlayer) const {
    const auto* entry = FirstContaining(_data.colorData, rank, [](const LeaderboardRankColorData& e) -> const auto& {
        return e.rankRanges;
    });
    // Without a matching entry both colours are fully transparent.
    if (!entry) return {};
    return {ToColor(isPlayer ? entry->playerBackgroundColor : entry->backgroundColor),
            ToColor(isPlayer ? entry->playerRankBackgroundColor : entry->rankBackgroundColor)};
}

std::string LeaderboardRankLogic::GetMedalByRank(int rank) const {
    const auto* entry =
        FirstContaining(_data.medalData, rank, [](const LeaderboardMedalData& e) -> const auto& { return e._ranges; });
    return entry ? entry->MedalSprite() : std::string();
}

// ---- layout ----

LeaderboardLayout::LeaderboardLayout() = default;
// Defined here because the header only declares the row list's type, and the unique_ptr needs the
// complete type to delete it.
LeaderboardLayout::~LeaderboardLayout() = default;

void LeaderboardLayout::InitializeRows() {
    // A running climb holds the old list.
    if (_layoutUI) _layoutUI->Cancel();
    // The old list goes first, so its rows are destroyed before new ones are made under the same
    // parent.
    _layoutUI.reset();
    if (slotParent) _layoutUI = std::make_unique<LeaderboardLayoutUI>(*this, rankLogic);
}

void LeaderboardLayout::SetPlayerInfo(std::string playerName, std::string playerFlag, std::string playerPicture) {
    _playerInfo = {std::move(playerName), std::move(playerFlag), std::move(playerPicture)};
}

void LeaderboardLayout::Initialize(int previousScore, int newScore) {
    // Comes before Fill, which reads the current rank and the new score from the logic.
    rankLogic.Initialize(previousScore, newScore);
    if (_layoutUI) _layoutUI->Fill(_playerInfo);
}

void LeaderboardLayout::Track(const char* name) const {
    KelmorTarvo::Properties properties = KelmorTarvo::Properties::object();
    const CupManager* cups = CupManager::Instance();
    properties["level_number"] = std::to_string(cups ? cups->GetCurrentRaceNumber() : 1);
    properties["previous_rank"] = rankLogic.PreviousRank();
    properties["new_rank"] = rankLogic.NewRank();
    KelmorTarvo::TrackCustomEvent(name, properties, "custom");
}

void LeaderboardLayout::Show(std::function<void()> done) {
    Track("show_leaderboard");
    // Set before either path below, since Finish does nothing while this is false.
    IsAnimating = true;
    _done = std::move(done);
    if (!_layoutUI) {
        // No rows to climb through: the new rank is reached at once.
        rankProgressionProcessed.Raise(rankLogic.NewRank());
        rankUpdated.Raise();
        Finish();
        return;
    }
    _layoutUI->LaunchAnimation(
        [this](int rank) { rankProgressionProcessed.Raise(rank); },
        [this] {
            rankUpdated.Raise();
            Finish();
        });
}

// Ends a show exactly once. It is reached from the animation's end and from Hide, and the flag
// stops the second arrival from storing the rank or calling back again.
void LeaderboardLayout::Finish() {
    if (!IsAnimating) return;
    rankLogic.SaveNewRank();
    IsAnimating = false;
    // The callback is moved to a local and called last, so it may start another show that replaces
    // _done.
    if (auto done = std::move(_done)) done();
}

void LeaderboardLayout::Hide() {
    // Cancelling drops the animation's own end callback, so Finish is called directly to store the
    // rank. A cancelled climb does not raise rankUpdated.
    if (_layoutUI) _layoutUI->Cancel();
    Finish();
    Track("hide_leaderboard");
    if (_layoutUI) _layoutUI->Clear();
}

// ---- widget ----

void Leaderboard::Awake() {
    if (!*First) *First = this;
}

// Puts a player who has reached rank 1 back to the start rank, at the first show of that board by
// this widget. It must run before the layout is initialized, which reads the stored rank.
void Leaderboard::TryResetCompletedLeaderboardOnNewSession() {
    LeaderboardLayout* layout = _layout.get();
    if (!layout) return;
    const LeaderboardRankLogic& logic = layout->rankLogic;
    const std::string& name = logic.Data().configName;
    bool* first = name == "ENDLESS"     ? &firstTimeShownInEndlessLeaderboardScreen
                  : name == "WORLDWIDE" ? &firstTimeShownInWorldwideLeaderboardScreen
                                        : nullptr;
    // The flag is used up even when the rank is not 1, so reaching rank 1 later in the session
    // does not reset it at the next show.
    if (!first || !*first) return;
    *first = false;
    if (logic.GetPlayerRank() != LeaderboardConst::firstRank) return;
    engine::Log::Info(name == "ENDLESS" ? "Resetting endless leaderboard" : "Resetting worldwide leaderboard");
    logic.ResetRank();
}

void Leaderboard::Show(int previousScore, int newScore, const std::function<void()>& onComplete) {
    shownFrom = previousScore;
    shownTo = newScore;
    _leaderboardEnded = onComplete;
    TryResetCompletedLeaderboardOnNewSession();
    StartRoutine(ShowRoutine(previousScore, newScore));
}

engine::Routine Leaderboard::ShowRoutine(int previousScore, int newScore) {
    co_await engine::NextFrame{};
    _visible = true;
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(true);
    if (_config.allowAnimationSkip) {
        _skipDelayCancelled = false;
        StartRoutine(InteractionDelay(_config.delaySkipBtn));
    }
    LeaderboardLayout* layout = _layout.get();
    if (!layout) co_return;
    layout->Initialize(previousScore, newScore);
    // Cleared before the layout's Show, because a layout without rows calls back before Show
    // returns.
    _layoutDone = false;
    layout->Show([this] { _layoutDone = true; });
    const engine::WaitUntil layoutDone([this] { return _layoutDone; });
    co_await layoutDone;
    // With skipping allowed the widget stays open until Next closes it; otherwise Next is ignored
    // and the widget must close itself here.
    if (!_config.allowAnimationSkip) Stop();
}

engine::Routine Leaderboard::InteractionDelay(float seconds) {
    float waited = 0.0f;
    while (waited < seconds && !_skipDelayCancelled) {
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime();
    }
    SetInteractionVisible(true);
}

void Leaderboard::SetInteractionVisible(bool visible) {
    _interactionVisible = visible;
    if (engine::ui::Canvas* canvas = _interactionCanvas.get()) canvas->SetEnabled(visible);
}

// The first press during the delay only brings the interaction canvas forward. A press once it is
// visible closes the widget, even in the middle of a climb.
void Leaderboard::Next() {
    if (!_config.allowAnimationSkip) return;
    if (_interactionVisible)
        Stop();
    else
        _skipDelayCancelled = true;
}

void Leaderboard::Hide() {
    if (LeaderboardLayout* layout = _layout.get()) layout->Hide();
    // Hiding the layout may just have set _layoutDone. Stopping the routines keeps ShowRoutine
    // from waking up to close again, and a pending delay from showing the interaction canvas
    // afterwards.
    StopAllRoutines();
    _visible = false;
    if (engine::ui::Canvas* canvas = _canvas.get()) canvas->SetEnabled(false);
    SetInteractionVisible(false);
}

void Leaderboard::Stop() {
    Hide();
    // Called through a copy, so the callback may call Show and replace the member. The member is
    // kept, so a later Restart ends with the same callback.
    if (auto ended = _leaderboardEnded) ended();
}

// Hide stores the rank of a climb still running, so the new climb starts from there. The end
// callback is not called in between.
void Leaderboard::Restart(int previousScore, int newScore) {
    Hide();
    shownFrom = previousScore;
    shownTo = newScore;
    StartRoutine(ShowRoutine(previousScore, newScore));
}

}  // namespace Kelmor::Meta
