#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/packages/FlagPool.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/json/Json.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WorldLocal.h"
#include "ui/animation/CurveKey.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace Kelmor::Meta {

struct LeaderboardConst {
    static constexpr int firstRank = 1;
    static constexpr int lastRank = 10000;
    static constexpr const char* playerRankLeaderboardKey = "LeaderboardPlayerRank";
    static constexpr const char* playerNameLeaderboardKey = "LeaderboardPlayerName";
    static constexpr const char* defaultPlayerName = "Player";
};

// A pair (x, y) of a rank range contains r when x < r <= y.
struct LeaderboardRange {
    int x = 0;
    int y = 0;
    bool Contains(int rank) const { return x < rank && rank <= y; }
    SD_JSON_RECORD(LeaderboardRange, x, y)
};

// Row colours for the ranks of its ranges; colours as [r, g, b, a].
struct LeaderboardRankColorData {
    std::vector<LeaderboardRange> rankRanges;
    std::array<float, 4> backgroundColor{0, 0, 0, 0};
    std::array<float, 4> rankBackgroundColor{0, 0, 0, 0};
    std::array<float, 4> playerBackgroundColor{0, 0, 0, 0};
    std::array<float, 4> playerRankBackgroundColor{0, 0, 0, 0};
    SD_JSON_RECORD(LeaderboardRankColorData, rankRanges, backgroundColor, rankBackgroundColor, playerBackgroundColor,
                   playerRankBackgroundColor)
};

// A medal picture (by sprite name) for the ranks of its ranges.
struct LeaderboardMedalData {
    std::vector<LeaderboardRange> _ranges;
    std::string _medalSprite;
    const std::string& MedalSprite() const { return _medalSprite; }
    SD_JSON_RECORD(LeaderboardMedalData, _ranges, _medalSprite)
};

// One board's row window.
struct LeaderboardData {
    // The registered template of one row (a LeaderboardPlayerSlot).
    std::string rowTemplate = "LeaderboardRow";
    int slotCount = 9;
    // The player's row index (0 = top) once his rank is at least this.
    int playerSlotIndex = 5;
    float spacing = 10.0f;
    SD_JSON_RECORD(LeaderboardData, rowTemplate, slotCount, playerSlotIndex, spacing)
};

// The climb's timing.
struct LeaderboardAnimationData {
    float playerUpScaleDuration = 0.2f;
    float playerUpScaleFactor = 1.1f;
    float playerDownScaleDuration = 0.4f;
    // The whole scroll of a climb of more than 9 ranks.
    float duration = 4.0f;
    float waitingTime = 2.5f;
    int WaitingTimeInMilliSeconds() const { return static_cast<int>(waitingTime * 1000.0f); }
    SD_JSON_RECORD(LeaderboardAnimationData, playerUpScaleDuration, playerUpScaleFactor, playerDownScaleDuration,
                   duration, waitingTime)
};

// One board's rank tuning.
struct LeaderboardRankData {
    std::string configName;
    int playerStartRank = 0;
    // Ranks gained as a function of the new score.
    // Flat tangents at both ends make it ease in and out.
    std::vector<Trevant::Common::Animation::CurveKey> rankCurve{{0.0f, 5000.0f, 0.0f, 0.0f},
                                                                {15000.0f, 8.0f, 0.0f, 0.0f}};
    bool allowRankRandomRange = true;
    // Max exclusive.
    LeaderboardRange rankRandomRange{8, 487};
    std::vector<LeaderboardRankColorData> colorData;
    std::vector<LeaderboardMedalData> medalData;
    LeaderboardData rows;
    SD_JSON_RECORD(LeaderboardRankData, configName, playerStartRank, rankCurve, allowRankRandomRange, rankRandomRange,
                   colorData, medalData, rows)
};

// The widget's show and skip tuning.
struct LeaderboardConfigData {
    bool allowAnimationSkip = true;
    float delaySkipBtn = 1.0f;
    SD_JSON_RECORD(LeaderboardConfigData, allowAnimationSkip, delaySkipBtn)
};

// The boards of the game, read from data/modes/Leaderboard.json.
struct LeaderboardBoards {
    static constexpr std::string_view DataFile = "modes/Leaderboard.json";
    LeaderboardConfigData config;
    LeaderboardAnimationData animation;
    std::vector<LeaderboardRankData> boards;
    // The board named so; a board of that name with the record's defaults when missing.
    LeaderboardRankData Board(std::string_view name) const;
    static LeaderboardBoards Load();
    SD_JSON_RECORD(LeaderboardBoards, config, animation, boards)
};

struct LeaderboardBackgroundColors {
    engine::Color backgroundColor{0, 0, 0, 0};
    engine::Color rankBackgroundColor{0, 0, 0, 0};
};

struct LeaderboardPlayerInfo {
    std::string playerName;
    std::string playerFlag;
    std::string playerPicture;
};

// The player's stored rank on one board and how far a score moves it.
class LeaderboardRankLogic {
public:
    LeaderboardRankLogic() = default;
    explicit LeaderboardRankLogic(LeaderboardRankData data);

    const LeaderboardRankData& Data() const { return _data; }
    float EvaluateCurve(float score) const { return _curve.Evaluate(score); }
    std::string RankKey() const { return LeaderboardConst::playerRankLeaderboardKey + _data.configName; }

    // The stored rank of this board (the start rank until one is stored).
    int GetPlayerRank() const;
    void Initialize(int previousScore, int newScore);
    // Ranks to move; every call draws anew. Never climbs past rank 1.
    int GetRankEarned(int previousScore, int newScore) const;
    int GetNextRank(int previousScore, int newScore) const;
    int GetNextRankFromStep(int previousScore, int newScore, int rankStep) const;
    void SaveNewRank() const;
    void ResetRank() const;
    LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const;
    LeaderboardBackgroundColors GetPlayerBackgroundsColors() const { return GetBackgroundColorsByRank(NewRank(), true); }
    // Empty without a medal.
    std::string GetMedalByRank(int rank) const;
    std::string GetPlayerMedal() const { return GetMedalByRank(NewRank()); }

    int PlayerRank() const { return playerRank; }
    int PreviousRank() const { return previousRank; }
    int NewRank() const { return newRank; }
    int RankStep() const { return rankStep; }
    int PreviousScore() const { return previousScore; }
    int NewScore() const { return newScore; }
    bool RankUp() const { return rankUp; }

    int playerRank = 0;

private:
    LeaderboardRankData _data;
    engine::anim::AnimationCurve _curve;
    int previousRank = 0, newRank = 0, rankStep = 0, previousScore = 0, newScore = 0;
    bool rankUp = false;
};

class LeaderboardLayoutUI;

// The widget's layout: rank logic, rows and analytics of one board.
class LeaderboardLayout : public engine::Component {
public:
    engine::Event<int> rankProgressionProcessed;
    engine::Event<> rankUpdated;
    // Its own public name for the screens that read the climb's rank.
    LeaderboardRankLogic rankLogic;
    // The row list, made by InitializeRows once the slot parent is set; without one a show
    // reaches the new rank at once.
    std::unique_ptr<LeaderboardLayoutUI> _layoutUI;
    // The rows' parent; the player's row leaves it for the layout's own object while it climbs.
    engine::Ref<engine::ui::RectTransform> slotParent;
    LeaderboardAnimationData animationData;
    // Flags of the generated rows.
    Kelmor::Pattern::Random::FlagPool flagPool;
    LeaderboardPlayerInfo _playerInfo;
    bool IsAnimating = false;

    LeaderboardLayout();
    ~LeaderboardLayout() override;
    // Makes the row list on the slot parent from the board's row data.
    void InitializeRows();

    void SetRankData(LeaderboardRankData data) { rankLogic = LeaderboardRankLogic(std::move(data)); }
    LeaderboardRankLogic& GetLeaderboardRankLogic() { return rankLogic; }
    void SetPlayerInfo(std::string playerName, std::string playerFlag, std::string playerPicture);
    void Initialize(int previousScore, int newScore);
    // The climb; the new rank is stored at its end, also when it is cancelled by Hide.
    void Show(std::function<void()> done);
    void Hide();
    int GetPlayerRank() const { return rankLogic.GetPlayerRank(); }
    int GetNextRank(int previousScore, int newScore) const { return rankLogic.GetNextRank(previousScore, newScore); }
    int GetNextRankFromStep(int previousScore, int newScore, int step) const {
        return rankLogic.GetNextRankFromStep(previousScore, newScore, step);
    }
    int GetRankEarned(int previousScore, int newScore) const { return rankLogic.GetRankEarned(previousScore, newScore); }

private:
    void Finish();
    void Track(const char* name) const;
    std::function<void()> _done;
};

// The leaderboard widget: the player's climb on one board from one score to another.
class Leaderboard : public engine::Component {
public:
    // The first widget made in this world.
    static inline engine::WorldLocal<engine::Ref<Leaderboard>> First;

    LeaderboardConfigData _config;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::Canvas> _interactionCanvas;
    engine::Ref<LeaderboardLayout> _layout;
    bool firstTimeShownInEndlessLeaderboardScreen = true;
    bool firstTimeShownInWorldwideLeaderboardScreen = true;
    // The scores of the last show (Restart and the double points reuse them).
    int shownFrom = 0;
    int shownTo = 0;

    void Show(int previousScore, int newScore, const std::function<void()>& onComplete);
    void Next();
    void Stop();
    void Restart(int previousScore, int newScore);
    void ShowInteractionCanvas() { _skipDelayCancelled = true; }
    void TryResetCompletedLeaderboardOnNewSession();
    bool IsVisible() const { return _visible; }
    bool IsInteractionCanvasVisible() const { return _interactionVisible; }

protected:
    void Awake() override;

private:
    engine::Routine ShowRoutine(int previousScore, int newScore);
    engine::Routine InteractionDelay(float seconds);
    void SetInteractionVisible(bool visible);
    void Hide();

    std::function<void()> _leaderboardEnded;
    bool _visible = false;
    bool _interactionVisible = false;
    bool _skipDelayCancelled = false;
    bool _layoutDone = false;
};

}  // namespace Kelmor::Meta
