#pragma once

#include <string>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::render {
class ParticleSystem;
}  // namespace engine::render
namespace engine::ui {
class Toggle;
}  // namespace engine::ui

// An item of the older transport shop list: a floatie or glider unlocked under its own name.
class TransportShopItem : public engine::Component {
public:
    enum class ItemType : int { Buoy = 0, Glider = 1 };

    ItemType itemType = ItemType::Buoy;
    // The item's name, also its stored key.
    std::string itemName;
    engine::Ref<engine::render::ParticleSystem> unlockParticle;
    bool isBuyed = false;
    engine::Ref<engine::GameObject> transport;
    engine::Template transportTemplate;
    engine::Ref<engine::GameObject> lockedImage;
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Color normalColor = engine::Color::white();

    void Init();
    void Unlock();
    void SelectItem();
    void DeselectItem();
    void OutlineSignal(bool isOn);
    void OnToggleValueChanged(engine::ui::Toggle& toggle);
    void DisplayOn();
    engine::GameObject* GetActiveTransport();
    void DisableItem();

protected:
    void Awake() override;

private:
    void SetOutline(bool shown);
    engine::PerInstance<engine::Subscription> toggleChanged_;
};
