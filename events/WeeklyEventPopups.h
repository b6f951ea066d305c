#pragma once

#include <memory>

#include "cards/CardRarity.h"
#include "events/FlyingCollectiblesAnimator.h"
#include "events/WeeklyEventUIUtils.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "ui/views/UIPopup.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace ui
}  // namespace engine

class CardRarityToSpriteDatabase;

// The weekend event's popups, opened by its manager from the main menu.

// Offers enrolment in this weekend's event.
class WeeklyEventStartPopupController : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventStartPopupController>(); }

    engine::Ref<engine::ui::TextLabel> _timerText;
    engine::Ref<engine::ui::Button> startButton;
    engine::Ref<engine::ui::Button> closeButton;

    void OnStartButtonClicked();
    void StartWeeklyEvent();
    void OnCloseClicked();

protected:
    void Start() override;
    void Update() override;
};

// The final reward of a finished event for a rank that earns one.
class WeeklyEventClaimRewardPopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventClaimRewardPopup>(); }

    engine::Ref<engine::ui::TextLabel> positionText;
    engine::Ref<engine::ui::TextLabel> positionSuffixText;
    engine::Ref<engine::ui::Image> rewardImage;
    const CardRarityToSpriteDatabase* cardRarityToSpriteDatabase = nullptr;
    engine::Ref<engine::GameObject> characterReward;
    engine::Ref<engine::ui::Button> claimButton;
    // On the position and its suffix, as the event screen's rows.
    WeeklyEventPlaceLooks fontLooks;

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void OnClaimButtonClick();
    void GiveMainReward();
    void UpdateView();
    int PlayerPosition() const { return _playerPosition; }
    CardRarity Rarity() const { return _cardRarity; }

protected:
    void Start() override;

private:
    int _playerPosition = 0;
    CardRarity _cardRarity = CardRarity::Common;
    bool _mainRewardCharacterAvailable = false;
};

// The points earned since it last showed, flown as stars to the main menu's event button.
class WeeklyEventCollectScorePopup : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventCollectScorePopup>(); }

    engine::Ref<engine::ui::TextLabel> scoreText;
    engine::Ref<engine::ui::TextLabel> timerText;
    engine::Ref<engine::ui::Button> rvButton;
    engine::Ref<engine::ui::Button> collectButton;
    engine::Ref<engine::ui::Button> collectBottomButton;
    engine::Ref<engine::Transform> starsSpawnPoint;
    engine::Ref<engine::Transform> starsContainer;
    engine::Ref<engine::GameObject> collectButtonBottom;
    // The main menu's event button, where the stars land.
    engine::Ref<engine::Transform> mainScreenButtonView;

    void SetScore(int score);
    int Score() const { return _pointsToCollect; }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void OnRvButtonClicked();
    void OnRVWatched(bool success);
    void OnCollectButtonClicked() { DoCollectAnimation(); }
    void DoCollectAnimation();
    void UpdateButtonsStatus();
    const FlyingCollectiblesAnimator& Animator() const { return *_flyingStarsAnimator; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnDoubleRewardStatusUpdate(bool) { UpdateButtonsStatus(); }
    void OnEventStarted() { UpdateButtonsStatus(); }
    void CountLabel(int from, int to, float delay);

    int _pointsToCollect = 0;
    bool _isButtonClicked = false;
    std::unique_ptr<FlyingCollectiblesAnimator> _flyingStarsAnimator;
    engine::Template _starTemplate;
    bool _listening = false;
};

// The rules, shown on the first enrolment ever; closing it opens the event screen.
class WeeklyEventInfoScreenController : public Trevant::UISystem::UIPopup {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WeeklyEventInfoScreenController>(); }

    engine::Ref<engine::ui::Button> closeButton;

    using UIPopup::Close;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

protected:
    void Start() override;

private:
    void OnCloseClicked() { UIPopup::Close(); }
};
