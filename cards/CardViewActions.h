#pragma once

#include <functional>
#include <memory>

#include "cards/CardData.h"
#include "core/audio/SFXAudioType.h"
#include "core/components/Grayscale.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Trevant::Features::Cards {

// What the card views' buttons do, shared by both looks; each does nothing without the card
// manager or a bound card.

// Selects the card; a changed selection is reported.
void SelectCardFromView(const std::shared_ptr<CardData>& card);
// The upgrade, paid in coins or (after a watched video) free, then its sound and particles at `at`
// and, once a level was gained, the league experience of an upgrade rising from `xpOrigin`.
void UpgradeCardFromView(const std::shared_ptr<CardData>& card, bool useCoins, engine::Transform& at,
                         const engine::Template& particles, engine::Transform* xpOrigin);
// The manager's shared copy of `card`; a card it does not know is held by the grid that binds it,
// so it is then referred to without being owned.
std::shared_ptr<CardData> HeldCard(CardData& card);
// A rewarded video (or a skip-it) for the "card_upgrade" placement; `onWatched` gets its result.
void WatchVideoForUpgrade(engine::ui::Button* button, std::function<void(bool)> onWatched);

// Small setters over optional references of the views: an unset reference is skipped.
namespace ViewParts {
inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}
template <class T>
void SetObjectActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.get()) c->gameObject().SetActive(active);
}
inline void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
    if (engine::ui::Button* b = button.get()) b->SetInteractable(interactable);
}
inline engine::Transform* TransformOf(const engine::Ref<engine::ui::Button>& button) {
    engine::ui::Button* b = button.get();
    return b ? &b->transform() : nullptr;
}
inline void Grey(const engine::Ref<Trevant::Common::Utils::Grayscale>& grayscale, bool grey) {
    Trevant::Common::Utils::Grayscale* g = grayscale.get();
    if (!g) return;
    if (grey)
        g->Apply(false);
    else if (g->IsApplied())
        g->Revert();
}
void PlaySfx(SFXAudioType sound);
}  // namespace ViewParts

}  // namespace Trevant::Features::Cards
