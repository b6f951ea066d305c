/*
 * Shows one unlockable floatie or glider in a toggle list and keeps its unlocked state in the
 * key-value store under itemName. Init reads that state, and Unlock writes it and selects the item
 * at once. A user's toggle change arrives through OnToggleValueChanged, while selection from code
 * sets the toggle without notifying, so that handler does not run a second time.
 */
#include "racers/TransportShopItem.h"

#include "core/haptic/HapticEvent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Toggle.h"
#include "race/GameManager.h"

void TransportShopItem::Awake() {
    if (auto* toggle = _toggle.get())
        toggleChanged_.value = toggle->onValueChanged.Subscribe([this](bool) {
            if (auto* t = _toggle.get()) OnToggleValueChanged(*t);
        });
    Init();
}

void TransportShopItem::SetOutline(bool shown) {
    if (auto* o = outline.get()) o->SetActive(shown);
}

// A name with no stored value reads as 0 and shows as locked; a stored 1 shows as unlocked.
void TransportShopItem::Init() {
    SetOutline(false);
    // The two "none" items need no unlock.
    const bool unlocked = itemName == "Buoys_None" || itemName == "Glider_None" ||
                          engine::storage::KeyValueStore::GetInt(itemName, 0) != 0;
    if (auto* lock = lockedImage.get()) lock->SetActive(!unlocked);
    if (auto* toggle = _toggle.get()) toggle->SetInteractable(unlocked);
    isBuyed = unlocked;
}

void TransportShopItem::Unlock() {
    engine::storage::KeyValueStore::SetInt(itemName, 1);
    if (auto* lock = lockedImage.get()) lock->SetActive(false);
    if (auto* toggle = _toggle.get()) toggle->SetInteractable(true);
    isBuyed = true;
    SelectItem();
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
    if (auto* particle = unlockParticle.get()) {
        particle->gameObject().SetActive(true);
        particle->Play();
    }
}

void TransportShopItem::SelectItem() {
    if (auto* toggle = _toggle.get()) toggle->SetIsOnWithoutNotify(true);
    SetOutline(true);
    GetActiveTransport();
}

// Returns null without a template. Otherwise the call creates an instance, and transport refers to
// the newest one.
engine::GameObject* TransportShopItem::GetActiveTransport() {
    if (!transportTemplate) return nullptr;
    transport = engine::Object::Instantiate(transportTemplate);
    return transport.get();
}

void TransportShopItem::DeselectItem() { SetOutline(false); }

void TransportShopItem::OutlineSignal(bool isOn) { SetOutline(isOn); }

// Marks the item as chosen like SelectItem, but creates no transport instance.
void TransportShopItem::DisplayOn() {
    if (auto* toggle = _toggle.get()) toggle->SetIsOnWithoutNotify(true);
    SetOutline(true);
}

void TransportShopItem::DisableItem() {
    if (auto* t = transport.get()) t->SetActive(false);
}

void TransportShopItem::OnToggleValueChanged(engine::ui::Toggle& toggle) {
    // The block is a local value, so the changed colours reach the toggle only through SetColors
    // at the end.
    engine::ui::ColorBlock colors = toggle.colors();
    if (toggle.isOn()) {
        SelectItem();
        colors.normalColor = colors.selectedColor;
    } else {
        DeselectItem();
        colors.normalColor = normalColor;
    }
    toggle.SetColors(colors);
}
