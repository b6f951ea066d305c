/*
 * Shows the stored key count as a row of images and plays a burst on a newly won one. Show sets
 * the images from the store, slides the view in and subscribes to the controller's event. From
 * then on a collected key goes to AddKey, which lights one image, slides the view in again and
 * starts Burst.
 */
#include "collection/ChestRoomKeysPopUp.h"

#include "collection/ChestroomController.h"
#include "core/audio/SoundEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/UISidePopUpTransition.h"

void ChestRoomKeysPopUp::OnDestroy() {
    // Ends the subscription first, so a later key no longer calls into a destroyed view.
    keyCollected.Reset();
    UIView::OnDestroy();
}

int ChestRoomKeysPopUp::ShownKeys() const {
    int shown = 0;
    for (const auto& image : keyImages)
        if (image && image->activeSelf()) ++shown;
    return shown;
}

void ChestRoomKeysPopUp::OpenSide() {
    // Made at the first opening, which may come before the counter's Start.
    if (!sideParams)
        sideParams = std::make_shared<Trevant::UISystem::Transitions::UISidePopUpTransitionParams>(inPosition.get(),
                                                                                                   outPosition.get());
    Open(true, sideParams);
}

void ChestRoomKeysPopUp::Show() {
    const int keys = ChestroomController::KeysCount();
    for (std::size_t i = 0; i < keyImages.size(); ++i)
        if (keyImages[i]) keyImages[i]->SetActive(static_cast<int>(i) < keys);
    OpenSide();
    // Without a controller no subscription is stored, so the next Show tries again.
    if (!keyCollected)
        if (ChestroomController* controller = ChestroomController::Instance())
            keyCollected = controller->OnKeyCollected.Subscribe([this](int count) { AddKey(count); });
}

void ChestRoomKeysPopUp::AddKey(int keys) {
    // The argument is the new total, counted from 1: a total of 3 lights the image at index 2.
    if (keys > static_cast<int>(keyImages.size()) || keys < 1) {
        engine::Log::Error("Cannot add key");
        return;
    }
    if (const auto& image = keyImages[static_cast<std::size_t>(keys - 1)]) image->SetActive(true);
    OpenSide();
    StartRoutine(Burst(keys - 1));
}

engine::Routine ChestRoomKeysPopUp::Burst(int image) {
    co_await engine::WaitForSeconds(0.2f);
    const auto& key = keyImages[static_cast<std::size_t>(image)];
    if (_particles && key) {
        // Read after the wait, so the burst lands where the sliding image is by then.
        _particles->transform().SetPosition(key->transform().position());
        _particles->Play();
    }
    if (auto* sound = SoundEffect::Instance()) sound->PlayKeySpawn();
}
