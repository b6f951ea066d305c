/*
 * Fills the race toasters with text, reward and icon. The basic toaster unpacks a record into its
 * labels and remembers the amount, so AddAmount can raise it while the toaster is up. The pool
 * landing toaster runs that same fill and then restyles it from the current target ring. The
 * counting toaster ignores the record: each showing takes the next text of its sequence, adds an
 * icon to a container and rescales that container to fit.
 */
#include "screens/notifications/GameplayNotification.h"

#include <algorithm>

#include "core/currency/CurrencyType.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "racers/LandingObjectivesManager.h"

namespace {

std::string Reward(int amount) { return "+" + std::to_string(amount); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// ---- NotificationText ----

void NotificationText::Show(const NotifInfo& info) {
    // An icon number with no sprite becomes null here, which the longer Show turns into a hidden
    // icon.
    Show(info.Type, info.TitleText(), info.Amount(), GetIconSprite(info.IconID()));
}

void NotificationText::Show(NotificationType type, const std::string& text, int amount,
                            const std::shared_ptr<engine::render::Sprite>& sprite) {
    // Kept so that AddAmount can work out the new total: shown with 10, a delta of 5 rewrites the
    // label as "+15".
    _amount = amount;
    Type = type;
    if (engine::ui::Image* icon = _icon.get()) {
        icon->SetSprite(sprite);
        icon->gameObject().SetActive(sprite != nullptr);
    }
    // Toggled on every showing, so a label hidden for a zero amount returns with the next positive
    // one.
    if (engine::ui::TextLabel* reward = _rewardText.get()) reward->gameObject().SetActive(amount > 0);
    gameObject().SetActive(true);
    // An empty text keeps the title the label already has.
    if (engine::ui::TextLabel* title = _titleText.get(); title && !text.empty()) title->SetText(text);
    if (engine::ui::TextLabel* reward = _rewardText.get()) reward->SetText(Reward(amount));
}

void NotificationText::AddAmount(int delta) {
    _amount += delta;
    if (engine::ui::TextLabel* reward = _rewardText.get()) reward->SetText(Reward(_amount));
}

std::shared_ptr<engine::render::Sprite> NotificationText::GetIconSprite(int id) const {
    // The negative test comes first, because the cast would turn -1 into a huge index. With three
    // sprites, 0 to 2 are valid and 3 gives null.
    if (id < 0 || static_cast<std::size_t>(id) >= _iconSprites.size()) return nullptr;
    return _iconSprites[static_cast<std::size_t>(id)];
}

// ---- PoolLandingToaster ----

void PoolLandingToaster::Show(const NotifInfo& info) {
    // The qualified name is needed, as a plain Show(info) would call this method again. It runs
    // first so that the ring's styling lands on top of the basic fill.
    NotificationText::Show(info);
    const auto* objectives = LandingObjectivesManager::Instance();
    // With no rewarded ring the toaster keeps the basic look.
    if (!objectives || objectives->CurrentRing.rewardAmount <= 0) return;
    const TargetRing& ring = objectives->CurrentRing;
    SetRewardTextColor(ring.rewardType);
    SetEmojiSprite(static_cast<int>(ring.size));
    SetTitleText(static_cast<int>(ring.size));
}

void PoolLandingToaster::SetTitleText(int size) {
    switch (static_cast<TargetRing::Size>(size)) {
        case TargetRing::Size::Big: SetActive(_bigRewardTextObj, true); break;
        case TargetRing::Size::Medium: SetActive(_mediumRewardTextObj, true); break;
        // Small and any unlisted size share this branch, while SetEmojiSprite clears the picture
        // for an unlisted size.
        default: SetActive(_smallRewardTextObj, true); break;
    }
}

void PoolLandingToaster::SetEmojiSprite(int size) {
    engine::ui::Image* emoji = _emojiImage.get();
    if (!emoji) return;
    switch (static_cast<TargetRing::Size>(size)) {
        case TargetRing::Size::Big: emoji->SetSprite(_bigRewardEmojiSprite); break;
        case TargetRing::Size::Medium: emoji->SetSprite(_mediumRewardEmojiSprite); break;
        case TargetRing::Size::Small: emoji->SetSprite(_smallRewardEmojiSprite); break;
        default: emoji->SetSprite(nullptr); break;
    }
}

void PoolLandingToaster::SetRewardTextColor(CurrencyType currencyType) {
    engine::ui::TextLabel* reward = _rewardText.get();
    if (!reward) return;
    switch (currencyType) {
        case CurrencyType::Coins: reward->SetColor(_coinTextColor); break;
        case CurrencyType::Gems: reward->SetColor(_gemTextColor); break;
        case CurrencyType::SkipIts: reward->SetColor(_skipitTextColor); break;
        default: reward->SetColor(_defaultTextColor); break;
    }
}

// ---- NotificationTextWithCounter ----

void NotificationTextWithCounter::Show(const NotifInfo& info) {
    (void)info;  // the sequence, not the record, gives the text
    // Also protects the clamp below, whose upper bound would be -1 for an empty sequence, and
    // std::clamp is undefined when the bounds are reversed.
    if (_textSequence.empty()) {
        engine::Log::Error(NoTextError, gameObject().name());
        return;
    }
    const int last = static_cast<int>(_textSequence.size()) - 1;
    // With three texts, counters 0, 1 and 2 pick them in turn, and from 3 on the last one repeats.
    const std::string& term = _textSequence[static_cast<std::size_t>(std::clamp(_counter, 0, last))];
    if (engine::ui::TextLabel* title = _titleText.get())
        title->SetText(_translateText ? engine::i18n::Localization::GetTranslation(term) : term);
    // Raised after the text is picked, so the first showing from 0 uses the first entry.
    ++_counter;
    CreateCounterIcon();
    gameObject().SetActive(true);
}

void NotificationTextWithCounter::CreateCounterIcon() {
    engine::Transform* container = _container.get();
    engine::GameObject* iconTemplate = _IconTemplate.get();
    if (!container || !iconTemplate) return;
    engine::GameObject* icon = engine::Object::Instantiate(*iconTemplate, container);
    if (!icon) return;
    engine::Transform& t = icon->transform();
    // Read from the template because the copy is about to be set to zero; this is the size the
    // tween grows it to.
    const engine::Vector3 scale = iconTemplate->transform().localScale();
    t.SetLocalScale(engine::Vector3(0.0f));
    // The tween may finish after the container is gone, so the callback holds a Ref and checks it
    // instead of keeping the raw pointer.
    const engine::Ref<engine::Transform> rebuilt(container);
    engine::tween::Scale(t, scale, _scaleAnimationDuration)
        .SetEase(_scaleAnimationCurve)
        .OnComplete([rebuilt] {
            // Rebuilding waits for the end of the tween, when the icon has its full scale.
            if (engine::Transform* c = rebuilt.get())
                if (auto* rect = c->gameObject().GetComponent<engine::ui::RectTransform>())
                    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        });
    // Called after the icon is instantiated, so the child count already includes it.
    SetContainerSize();
}

void NotificationTextWithCounter::SetContainerSize() {
    engine::Transform* container = _container.get();
    if (!container) return;
    const float c = static_cast<float>(container->childCount());
    float t = 0.0f;
    // Equal capacities would divide by zero; t then stays 0 and the container keeps its largest
    // size.
    if (_maxContainerCapacityForSize != _minContainerCapacityForSize)
        t = std::clamp((c - _minContainerCapacityForSize) / (_maxContainerCapacityForSize - _minContainerCapacityForSize),
                       0.0f, 1.0f);
    // More icons mean a smaller container: with capacities 2 and 6 and sizes 1.0 and 0.6, four
    // icons give t = 0.5 and scale 0.8. Up to two icons stay at 1.0, six or more at 0.6.
    container->SetLocalScale(engine::Vector3(_maxContainerSize + t * (_minContainerSize - _maxContainerSize)));
}
