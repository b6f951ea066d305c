/*
 * Keeps an image in step with a profile's picture and brings the player's name and country up to
 * date. Start fetches the shared player profile and subscribes to the events; OnDestroy undoes
 * each subscription.
 */
#include "race/PlayerProfileView.h"

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "platform/ui/Image.h"
#include "race/CountryCodeProvider.h"
#include "race/PlayerProfileGenerator.h"

void PlayerProfileView::Start() {
    Initialize();
    EventBus::OnStartButton->Add(this, &PlayerProfileView::UpdateNickname);
    PlayerProfileGenerator::OnPictureChanged->Add(this, &PlayerProfileView::PictureChanged);
}

void PlayerProfileView::OnDestroy() {
    if (_profile) _profile->Updated.Remove(this, &PlayerProfileView::UpdateView);
    PlayerProfileGenerator::OnPictureChanged->Remove(this, &PlayerProfileView::PictureChanged);
    EventBus::OnStartButton->Remove(this, &PlayerProfileView::UpdateNickname);
}

void PlayerProfileView::Initialize() {
    std::shared_ptr<PlayerProfile> profile = PlayerProfileGenerator::GetProfile(DataManager::GetNickName(), "US");
    Initialize(profile);
    // The country lookup may answer late, so the callback holds the profile weakly and doesn't
    // keep it alive. It captures no view either, so the view may be destroyed meanwhile.
    std::weak_ptr<PlayerProfile> weak = profile;
    CountryCodeProvider::Get([weak](const std::string& code) {
        const std::shared_ptr<PlayerProfile> shown = weak.lock();
        const PlayerProfileGenerator* generator = PlayerProfileGenerator::Instance();
        if (shown) shown->Update(generator ? generator->GetCountryData(code) : nullptr);
    });
}

void PlayerProfileView::Initialize(const std::shared_ptr<PlayerProfile>& profile) {
    // Leaves the old profile before joining the new one, so a repeated call with the same profile
    // still ends with one subscription. A null profile only detaches the view.
    if (_profile) _profile->Updated.Remove(this, &PlayerProfileView::UpdateView);
    if (!profile) {
        _profile = nullptr;
        return;
    }
    UpdateView(*profile);
    _profile = profile;
    _profile->Updated.Add(this, &PlayerProfileView::UpdateView);
}

void PlayerProfileView::UpdateView(PlayerProfile& profile) {
    if (engine::ui::Image* image = _picture.get()) image->SetSprite(profile.Picture);
}

// Takes the sprite from the event, because a crop sets the profile's Picture directly.
void PlayerProfileView::PictureChanged(std::shared_ptr<engine::render::Sprite> sprite) {
    if (engine::ui::Image* image = _picture.get()) image->SetSprite(std::move(sprite));
}

void PlayerProfileView::UpdateNickname() {
    const std::string& name = DataManager::GetNickName();
    if (_profile) _profile->Name = name;
    if (const auto& player = PlayerProfileGenerator::playerProfile.get()) player->Name = name;
}
