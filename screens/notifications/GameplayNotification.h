#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "screens/notifications/NotifInfo.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui
enum class CurrencyType : int;

// One toaster of the toaster view, made from a template and pooled by the toaster layout.
class GameplayNotification : public engine::Component {
public:
    bool _isPersistent = false;
    NotificationType Type = NotificationType::None;

    bool IsPersistent() const { return _isPersistent; }

    virtual void Show(const NotifInfo& info) { Type = info.Type; }
    // A repeated toaster of the same kind folded into this one.
    virtual void Merge(int delta) { (void)delta; }
};

// A title, a reward amount ("+N") and an optional icon.
class NotificationText : public GameplayNotification {
public:
    engine::Ref<engine::ui::TextLabel> _titleText;
    engine::Ref<engine::ui::TextLabel> _rewardText;
    engine::Ref<engine::ui::Image> _icon;
    std::vector<std::shared_ptr<engine::render::Sprite>> _iconSprites;
    int _amount = 0;

    void Show(const NotifInfo& info) override;
    void Merge(int delta) override { AddAmount(delta); }

    void Show(NotificationType type, const std::string& text, int amount,
              const std::shared_ptr<engine::render::Sprite>& sprite);
    void AddAmount(int delta);
    // None for an index outside the icon list.
    std::shared_ptr<engine::render::Sprite> GetIconSprite(int id) const;
};

// The pool-landing reward, styled by the ring the player landed in.
class PoolLandingToaster : public NotificationText {
public:
    engine::Ref<engine::ui::Image> _emojiImage;
    engine::Color _defaultTextColor = engine::Color::white();
    engine::Color _coinTextColor = engine::Color::white();
    engine::Color _gemTextColor = engine::Color::white();
    engine::Color _skipitTextColor = engine::Color::white();
    std::shared_ptr<engine::render::Sprite> _smallRewardEmojiSprite;
    std::shared_ptr<engine::render::Sprite> _mediumRewardEmojiSprite;
    std::shared_ptr<engine::render::Sprite> _bigRewardEmojiSprite;
    engine::Ref<engine::GameObject> _smallRewardTextObj;
    engine::Ref<engine::GameObject> _mediumRewardTextObj;
    engine::Ref<engine::GameObject> _bigRewardTextObj;

    void Show(const NotifInfo& info) override;

    void SetTitleText(int size);
    void SetEmojiSprite(int size);
    void SetRewardTextColor(CurrencyType currencyType);
};

// The next text of a sequence and one more counter icon per record of the race.
class NotificationTextWithCounter : public GameplayNotification {
public:
    static constexpr const char* NoTextError = "There is no text to show for notification";

    std::vector<std::string> _textSequence;
    bool _translateText = false;
    engine::Ref<engine::GameObject> _IconTemplate;
    engine::Ref<engine::Transform> _container;
    engine::anim::AnimationCurve _scaleAnimationCurve;
    float _scaleAnimationDuration = 0.3f;
    engine::Ref<engine::ui::TextLabel> _titleText;
    float _maxContainerSize = 1.0f;
    float _minContainerSize = 1.0f;
    float _minContainerCapacityForSize = 0.0f;
    float _maxContainerCapacityForSize = 0.0f;
    int _counter = 0;

    void Show(const NotifInfo& info) override;

    void CreateCounterIcon();
    void SetContainerSize();
};
