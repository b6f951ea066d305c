/*
 * Handles one pick of a profile picture at a time. A tap subscribes to the cropper's finish event
 * and hands the target image to PlayerProfileGenerator; the finish event then updates the badge,
 * stores that a picture was used and reports the profile mission. The subscription lasts until a
 * crop finishes or the component is destroyed.
 */
#include "screens/PlayerProfilePicker.h"

#include "collection/missions/MissionsReportController.h"
#include "platform/device/Gallery.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "race/PlayerProfileGenerator.h"
#include "services/AnalyticsController.h"

using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;

void PlayerProfilePicker::Start() {
    // A missing key reads as 0, so the badge shows until the first crop, provided the picker is
    // enabled.
    if (engine::GameObject* badge = plus.get())
        badge->SetActive(engine::storage::KeyValueStore::GetInt(PictureProfileUsed, 0) != 1 && EnableImagePicker);
}

void PlayerProfilePicker::OnDestroy() {
    // Without this, a crop finishing later would call into a destroyed picker.
    PlayerProfileGenerator::OnCropFinished->Remove(this, &PlayerProfilePicker::PlusButtonVisibility);
}

void PlayerProfilePicker::PickProfilePicture() {
    if (!EnableImagePicker || engine::World::Current()->Service<engine::device::Gallery>().IsBusy()) return;
    // A pick backed out of in the gallery never crops: one subscription serves every retry.
    PlayerProfileGenerator::OnCropFinished->Remove(this, &PlayerProfilePicker::PlusButtonVisibility);
    PlayerProfileGenerator::OnCropFinished->Add(this, &PlayerProfilePicker::PlusButtonVisibility);
    AnalyticsController::TrackAvatarChanged();
    engine::ui::Image* image = profilePicture.get();
    if (!image) {
        engine::Log::Error("Please assign Image for profile picture result");
        return;
    }
    if (PlayerProfileGenerator* generator = PlayerProfileGenerator::Instance()) generator->GetPickedImage(image, true);
}

void PlayerProfilePicker::PlusButtonVisibility() {
    if (engine::GameObject* badge = plus.get()) {
        const engine::ui::Image* image = profilePicture.get();
        const PlayerProfileGenerator* generator = PlayerProfileGenerator::Instance();
        // Compares the sprite now shown with the generator's anonymous one; if the image or the
        // generator is missing, the badge is hidden.
        badge->SetActive(image && generator && image->sprite() == generator->GetAnonymPicture());
    }
    engine::storage::KeyValueStore::SetInt(PictureProfileUsed, 1);
    // One pick takes one finish event; left subscribed, a later crop not started here would report
    // the mission again.
    PlayerProfileGenerator::OnCropFinished->Remove(this, &PlayerProfilePicker::PlusButtonVisibility);
    MissionsReportController::ReportMission(MissionsType::Profile);
}
