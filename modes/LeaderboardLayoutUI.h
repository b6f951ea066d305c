#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/Leaderboard.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
namespace render {
class Sprite;
}  // namespace render
namespace ui {
class DropShadow;
class Image;
class InputField;
class RectTransform;
class ShineEffect;
class TextLabel;
}  // namespace ui
}  // namespace engine

namespace Kelmor::Meta {

// What one row shows.
struct LeaderboardSlotInfo {
    using SpritePtr = std::shared_ptr<engine::render::Sprite>;
    engine::Vector2 anchoredPosition{0.0f, 0.0f};
    LeaderboardBackgroundColors backgroundColors;
    SpritePtr medal;
    std::string playerName;
    SpritePtr flag;
    SpritePtr picture;
    int rank = 0;
    int score = 0;
    bool showScore = true;
    bool isPlayer = false;
};

// One row of the board.
class LeaderboardPlayerSlot : public engine::Component {
public:
    engine::Event<std::string> nameChanged;
    engine::Ref<engine::ui::TextLabel> _rankTxt;
    engine::Ref<engine::ui::TextLabel> _playerName;
    engine::Ref<engine::ui::TextLabel> _score;
    engine::Color _playerScoreColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _rankBackground;
    engine::Ref<engine::ui::Image> _medal;
    engine::Ref<engine::ui::Image> _picture;
    engine::Ref<engine::ui::Image> _flagIcon;
    engine::Ref<engine::ui::DropShadow> _backgroundShadow;
    engine::Ref<engine::GameObject> _outline;
    engine::Ref<engine::GameObject> _youIndicator;
    std::vector<engine::Ref<engine::GameObject>> _fxValidation;
    engine::Ref<engine::ui::ShineEffect> _shine;
    engine::Ref<engine::ui::InputField> _playerNameInputField;

    engine::ui::RectTransform* Rect();
    engine::Vector2 AnchoredPosition();
    void SetAnchoredPosition(engine::Vector2 position);
    float Height();
    int Rank() const { return _rank; }
    void SetRank(int rank);
    int Score() const { return _scoreValue; }
    const LeaderboardSlotInfo& Info() const { return _slotInfo; }

    void Initialize(const LeaderboardSlotInfo& slotInfo);
    void Refresh(const LeaderboardSlotInfo& slotInfo);
    void Refresh(int rank, const LeaderboardBackgroundColors& colors, const LeaderboardSlotInfo::SpritePtr& medal);
    void SetSlotName(const std::string& slotName, bool isPlayer);
    void OnPlayerNameChanged(const std::string& newName);
    // The score as the endless distance while the endless board's screen is active, else plain.
    void UpdateScore(int score);
    // One row up (+1) or down (-1).
    void MoveSlot(float margin, int direction);
    void OnValidation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DecorateRank(int rank, const LeaderboardSlotInfo::SpritePtr& medal);

    int _scoreValue = 0;
    int _rank = 0;
    LeaderboardSlotInfo _slotInfo;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::PerInstance<engine::Subscription> _nameEdit;
};

class LeaderboardLayoutAnimation;

// The board's row list: the player's row and the generated opponents around his rank.
class LeaderboardLayoutUI {
public:
    LeaderboardLayoutUI(LeaderboardLayout& layout, LeaderboardRankLogic& rankLogic);
    ~LeaderboardLayoutUI();
    LeaderboardLayoutUI(const LeaderboardLayoutUI&) = delete;
    LeaderboardLayoutUI& operator=(const LeaderboardLayoutUI&) = delete;

    LeaderboardPlayerSlot* PlayerSlot() const { return _playerSlot.get(); }
    const std::vector<engine::Ref<LeaderboardPlayerSlot>>& Slots() const { return _slots; }
    const LeaderboardRankLogic& RankLogic() const { return _rankLogic; }
    const LeaderboardData& Data() const { return _data; }

    void Fill(const LeaderboardPlayerInfo& playerInfo);
    void UpdateSlots();
    void FocusOnSlotIndex(int index);
    void Clear();
    // The climb from the stored to the new rank; `done` runs at its end, also when cancelled.
    void LaunchAnimation(std::function<void(int)> rankProgressed, std::function<void()> done);
    void Cancel();

    void MovePlayerSlotInLayoutTransform();
    void RefreshPlayerRankWithoutValidation();
    void RefreshPlayerRank();
    void MoveLastSlots();
    void SwitchLastSlotIndex();
    void MoveLowerRankedPlayerDown();
    void MoveHigherRankedPlayerUp();
    void MoveLastSlotAtTheTop();
    void MoveFirstSlotAtTheBottom();
    void SetHigherScoreForHigherRanked();
    void OnPlayerNameChanged(const std::string& name);

private:
    void CreateSlots();
    LeaderboardPlayerSlot* MakeSlot();
    float RowHeight() const;
    void InitNonPlayerSlot(LeaderboardPlayerSlot& row, engine::Vector2 position, int rank);
    void InitPlayerSlot(engine::Vector2 position, int rank);
    // The rank's part of a row's info (score, colours, medal, place), then the row shows it.
    void InitSlot(LeaderboardPlayerSlot& row, LeaderboardSlotInfo info, engine::Vector2 position, int rank,
                  bool isPlayer) const;
    void Retint(LeaderboardPlayerSlot& row, int rank) const;

    LeaderboardLayout& _layout;
    LeaderboardRankLogic& _rankLogic;
    LeaderboardData _data;
    engine::Ref<engine::ui::RectTransform> _slotParent;
    engine::Template _rowTemplate;
    std::vector<engine::Ref<LeaderboardPlayerSlot>> _slots;
    engine::Ref<LeaderboardPlayerSlot> _playerSlot;
    LeaderboardSlotInfo _playerInfo;
    engine::Subscription _nameChanged;
    engine::Subscription _progressed;
    std::function<void(int)> _rankProgressed;
    std::unique_ptr<LeaderboardLayoutAnimation> _animation;
    engine::RoutineHandle _routine;
    std::function<void()> _done;
};

// The climb: the player's row lifted, the opponents scrolled past it one rank a step, the row set
// down at its new rank.
class LeaderboardLayoutAnimation {
public:
    static constexpr int _firstPlaceDuration = 1500;
    static constexpr int _delayBetweenAnimPhase = 300;
    static constexpr float _rankStepPower = 1.3f;
    // A climb of this many ranks or fewer scrolls in ShortScrollDuration.
    static constexpr int ShortClimb = 9;
    static constexpr float ShortScrollDuration = 0.3f;

    engine::Event<> rankUpdated;
    engine::Event<int> rankProgressionProcessed;

    LeaderboardLayoutAnimation(LeaderboardLayoutUI& layoutUI, LeaderboardAnimationData animationData, float margin)
        : _layoutUI(layoutUI), _leaderboardAnimationData(animationData), _margin(margin) {}

    // The planned time of step `i` of `steps` in a scroll of `total` seconds of which `elapsed`
    // are spent: the rest shared over the remaining steps weighted by their count to the 1.3.
    static float StepTime(float total, float elapsed, int steps, int i);
    static float ScrollDuration(int steps, float longDuration) {
        return steps <= ShortClimb ? ShortScrollDuration : longDuration;
    }

    engine::Routine LaunchAnimationAsync();

private:
    engine::Routine AnimationAsync();
    engine::Routine ProcessSlotsAndScoreIncreaseAsync();
    engine::Routine ScalePlayerSlotAsync(float target, float duration);

    LeaderboardLayoutUI& _layoutUI;
    LeaderboardAnimationData _leaderboardAnimationData;
    float _margin = 0.0f;
};

}  // namespace Kelmor::Meta
