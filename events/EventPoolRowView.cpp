/*
 * Fills one row with a participant's looks and animates its progress. UpdateView comes first: it
 * remembers the participant and the requirement, sets the pictures and name, then hands over to
 * UpdateProgress. That method can also be called later by itself, since it reads the progress
 * again through the remembered pointer. The result of FillShare drives both the bar and the
 * sliding character, and the two tweens share duration and ease so that they move in step.
 */
#include "events/EventPoolRowView.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "core/data/DataManager.h"
#include "events/EventPlayerData.h"
#include "platform/system/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/PlayerProfile.h"
#include "race/PlayerProfileGenerator.h"

namespace Trevant::Features::CollectToWinEvent {

namespace {

std::shared_ptr<engine::render::Sprite> CardPreview(const std::string& cardId) {
    const auto* cards = Trevant::Features::Cards::CardManager::Instance();
    if (!cards || cardId.empty()) return nullptr;
    return cards->GetView(cardId).preview;
}

std::string SelectedCharacterId() {
    const auto* cards = Trevant::Features::Cards::CardManager::Instance();
    if (!cards) return {};
    const auto card = cards->GetSelectedCard(CardType::Character);
    return card ? card->Settings().id : std::string();
}

}  // namespace

void EventPoolRowView::UpdateView(const EventPlayerData& participant, int requirement, bool isCollectToWin) {
    // Just the address is kept, so the participant must stay alive for as long as the row may read
    // it, or until another UpdateView replaces it.
    _collectToWinEventPlayerData = &participant;
    raceWinRequirement = requirement;
    IsCollectTowin = isCollectToWin;
    std::shared_ptr<PlayerProfile> profile;
    std::string character;
    // The main player's nickname and selected card are looked up at each update, so a change shows
    // at the next one; an opponent's come from its stored indexes and card id.
    if (participant.IsMainPlayer()) {
        profile = PlayerProfileGenerator::GetProfile(DataManager::GetNickName(), "US");
        character = SelectedCharacterId();
    } else {
        profile = participant.GetProfile();
        character = participant.ProfileCharacterID.Value();
    }
    // Without a profile the row keeps the pictures and name it already had.
    if (profile)
        SetView(profile->Picture, profile->Country ? profile->Country->Flag : nullptr, CardPreview(character), profile->Name);
    if (engine::ui::Image* icon = _progressIcon.get()) icon->gameObject().SetActive(isCollectToWin);
    UpdateProgress();
}

void EventPoolRowView::SetView(std::shared_ptr<engine::render::Sprite> picture,
                               std::shared_ptr<engine::render::Sprite> flag,
                               std::shared_ptr<engine::render::Sprite> character, const std::string& name) {
    if (engine::ui::Image* image = _profilePicture.get()) image->SetSprite(std::move(picture));
    if (engine::ui::Image* image = _profileFlag.get()) image->SetSprite(std::move(flag));
    if (engine::ui::Image* image = _profileCharacter.get()) image->SetSprite(std::move(character));
    if (engine::ui::TextLabel* label = _profileName.get()) label->SetText(name);
}

// With a requirement of 10, progress 7 gives 0.7, 12 is capped to 1 and a negative value gives 0.
// A requirement of zero or less returns 0 before the division.
float EventPoolRowView::FillShare() const {
    if (!_collectToWinEventPlayerData || raceWinRequirement <= 0) return 0.0f;
    const int progress = std::min(_collectToWinEventPlayerData->GetProgress(), raceWinRequirement);
    return static_cast<float>(std::max(0, progress)) / static_cast<float>(raceWinRequirement);
}

void EventPoolRowView::UpdateProgress() {
    if (!_collectToWinEventPlayerData) return;
    const float share = FillShare();
    if (engine::ui::Image* fill = _progressFillBar.get()) {
        // The tween outlives this call, so its callbacks hold a Ref and test it on each use
        // instead of keeping the raw pointer. The bar starts from its current fill, not from
        // empty.
        const engine::Ref<engine::ui::Image> ref(fill);
        engine::tween::To(
            *fill, [ref] { return ref ? ref->fillAmount() : 0.0f; },
            [ref](float value) {
                if (ref) ref->SetFillAmount(value);
            },
            share, _duration)
            .SetEase(_ease);
    }
    // The label shows the uncapped progress, so 12 of 10 reads "12" beside a full bar.
    if (engine::ui::TextLabel* label = _progressText.get())
        label->SetText(engine::system::Format(_progressTextKey, _collectToWinEventPlayerData->GetProgress()));
    const engine::ui::RectTransform* container = _profileFillBarContainer.get();
    MedalPosition((container ? container->size().x : 0.0f) - BarInset, share);
}

void EventPoolRowView::MedalPosition(float containerWidth, float percentage, std::function<void()> callBack) {
    engine::ui::RectTransform* group = _profileCharacterGroup.get();
    // With nothing to move, the callback still runs, at once, so a caller waiting for it is not
    // left hanging.
    if (!group) {
        if (callBack) callBack();
        return;
    }
    // The position is measured from the middle: for a width of 200, shares 0, 0.7 and 1 give -100,
    // 40 and 100.
    const float x = containerWidth * percentage - containerWidth / 2.0f;
    engine::tween::LocalMoveX(group->transform(), x, _duration).SetEase(_ease).SetTarget(*group).OnComplete(std::move(callBack));
}

void EventPoolRowView::SetLive(bool value) {
    if (engine::GameObject* dot = _profileLiveDot.get()) dot->SetActive(value);
}

engine::Vector3 EventPoolRowView::GetRewardPosition() const {
    const engine::GameObject* spot = _profileRewardPosition.get();
    return spot ? spot->transform().position() : transform().position();
}

}  // namespace Trevant::Features::CollectToWinEvent
