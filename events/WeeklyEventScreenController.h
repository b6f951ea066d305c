#pragma once

#include <memory>
#include <vector>

#include "cards/CardRarity.h"
#include "events/WeeklyEventModel.h"
#include "events/WeeklyEventUIUtils.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Slider;
class TextLabel;
}  // namespace ui
}  // namespace engine

class CardRarityToSpriteDatabase;
class CurrencyToSpriteDatabase;
class WeeklyEventManager;
class WeeklyEventProgressiveRewardSystem;
struct ProgressiveRewardData;

// One row of the weekend event's standings: place with its suffix, points, the player's marks, the
// crown of the leader and the final reward of the place.
class WeeklyEventParticipantController : public engine::Component {
public:
    using PlayerData = WeeklyEventModel::PlayerData;

    engine::Ref<engine::ui::TextLabel> positionText;
    engine::Ref<engine::ui::TextLabel> scoreText;
    engine::Ref<engine::ui::TextLabel> positionSuffixText;
    engine::Ref<engine::GameObject> playerIndicator;
    engine::Ref<engine::GameObject> firstPlaceBackground;
    engine::Ref<engine::GameObject> firstPlaceReward;
    engine::Ref<engine::GameObject> mainPlayerCrown;
    engine::Ref<engine::GameObject> opponentCrown;
    engine::Ref<engine::ui::Image> profileImage;
    // The final reward of the place: its rarity's icon on both.
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Image> rewardBackgroundImage;
    const CardRarityToSpriteDatabase* cardRarityToSpriteDatabase = nullptr;
    // On the position and its suffix.
    WeeklyEventPlaceLooks fontLooks;

    void Init(std::shared_ptr<PlayerData> record, const std::vector<CardRarity>& mainRewards);
    // `position` 0-based.
    void UpdateScore(int position);
    void UpdateTextColors(int position);
    void UpdateCrown(int position);
    void UpdateMainReward(int position);

    int Id() const { return _data ? _data->ID() : -1; }
    int PositionInEvent() const { return _positionInEvent; }
    bool IsMainPlayer() const { return _isMainPlayer; }
    // 0, 1 and 2 for the first three places' look, 3 for the rest.
    int PlaceStyle() const { return _placeStyle; }
    // None when the place earns no final reward.
    CardRarity ShownReward() const { return _shownReward; }

private:
    std::shared_ptr<PlayerData> _data;
    bool _isMainPlayer = false;
    int _positionInEvent = 0;
    std::vector<CardRarity> _mainRewards;
    bool _mainRewardCharacterAvailable = false;
    int _placeStyle = WeeklyEventPlaceLooks::StyleOf(-1);
    CardRarity _shownReward = CardRarity::None;
};

// The progressive reward bar: points since the last step over the span of the next one, and the
// next step's reward.
class WeeklyEventProgressiveRewardController : public engine::Component {
public:
    static constexpr float SliderDuration = 0.4f;

    engine::Ref<engine::ui::TextLabel> scoreText;
    engine::Ref<engine::ui::TextLabel> nextRewardScoreNeededText;
    engine::Ref<engine::ui::TextLabel> rewardAmountText;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<engine::ui::Image> profileImage;
    const CurrencyToSpriteDatabase* currencyToSpriteDatabase = nullptr;

    void Init(std::shared_ptr<WeeklyEventModel::PlayerData> playerRecord, WeeklyEventProgressiveRewardSystem* system);
    void UpdateDisplay();
    void OnRewardAvailable(const ProgressiveRewardData& reward);
    void OnProgressUpdated(int score, int threshold) {
        (void)score;
        (void)threshold;
        UpdateDisplay();
    }
    engine::Transform* RewardTransform() const;

protected:
    void OnDestroy() override;

private:
    void Unlisten();

    std::shared_ptr<WeeklyEventModel::PlayerData> _mainPlayerData;
    WeeklyEventProgressiveRewardSystem* _progressiveRewardSystem = nullptr;
};

// The weekend event's leaderboard screen: five rows ordered by points, the countdown, the
// progressive bar with its claim button and the double-reward button with its countdown.
class WeeklyEventScreenController : public Trevant::UISystem::UIScreen {
public:
    using PlayerData = WeeklyEventModel::PlayerData;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventScreenController>(); }

    engine::Ref<engine::ui::TextLabel> timerText;
    engine::Ref<engine::ui::TextLabel> doubleRewardTimerText;
    engine::Ref<WeeklyEventProgressiveRewardController> progressiveRewardsController;
    engine::Ref<engine::ui::Button> buttonClaimProgressiveReward;
    engine::Ref<engine::ui::Button> buttonRv;
    engine::Ref<engine::ui::Button> buttonInfo;
    engine::Ref<engine::ui::Button> buttonBack;
    engine::Ref<engine::GameObject> doubleRewardTimerContainer;
    std::vector<engine::Ref<WeeklyEventParticipantController>> participantsControllers;

    engine::Event<const std::vector<std::shared_ptr<PlayerData>>&> OnPositionChangesDetected;

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    // Participant ids by points, most first; equal points by id, lowest first.
    static std::vector<int> OrderOf(const std::vector<std::shared_ptr<PlayerData>>& participants);
    const std::vector<int>& LastKnownPlayerOrder() const { return _lastKnownPlayerOrder; }
    bool IsButtonRvActive() const;

    void OnRvButtonClicked();
    void OnRVWatched(bool success) {
        (void)success;
        _isButtonClicked = false;
    }
    void OnInfoButtonClicked();
    void OnClaimProgressiveRewardButtonClicked();
    void OnBackButtonClicked();
    void OnWeeklyEventInitialized();
    void OnWeeklyEventFinished();
    void OnDoubleRewardStatusUpdate(bool isActive);
    void OnProgressiveRewardUpdated(int score, int threshold);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterEvents();
    void UnregisterEvents();
    void CaptureOrder();
    void ShowScores();
    void UpdateButtons();

    std::vector<int> _lastKnownPlayerOrder;
    WeeklyEventManager* _weeklyEventManager = nullptr;
    bool _isButtonClicked = false;
    bool _listening = false;
    bool _listeningProgress = false;
};
