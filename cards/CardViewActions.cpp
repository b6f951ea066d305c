/*
 * Carries out what the card views' buttons ask for: selecting a card, upgrading it for coins or
 * after a video, and reporting or celebrating the outcome. CardManager makes the change by card
 * id; the code here checks for it and adds sound, particles and experience. A video upgrade takes
 * two steps: WatchVideoForUpgrade first, then UpgradeCardFromView with `useCoins` false from its
 * callback. HeldCard gives views the shared pointer they keep for a card a grid handed over as a
 * plain reference.
 */
#include "cards/CardViewActions.h"

#include <string>
#include <utility>

#include "cards/CardManager.h"
#include "core/audio/AudioLibrary.h"
#include "modes/LeaguesManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/system/EnumTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/AnalyticsController.h"
#include "shop/SkipItsManager.h"

namespace Trevant::Features::Cards {

void SelectCardFromView(const std::shared_ptr<CardData>& card) {
    CardManager* cards = CardManager::Instance();
    if (!cards || !card) return;
    if (cards->SelectCard(card->Settings().id))
        AnalyticsController::TrackVanitySelected(engine::system::Enum<CardType>::ToString(card->Settings().type),
                                                 card->Settings().id);
}

void UpgradeCardFromView(const std::shared_ptr<CardData>& card, bool useCoins, engine::Transform& at,
                         const engine::Template& particles, engine::Transform* xpOrigin) {
    CardManager* cards = CardManager::Instance();
    if (!cards || !card) return;
    // The level is read before the call because the gain is judged by comparison, not by a result:
    // 3 to 4 grants experience, 3 to 3 does not. This works only while `card` is the object the
    // manager updates. Sound and particles do not depend on the gain.
    const int level = card->Level();
    cards->UpgradeCard(card->Settings().id, useCoins);
    ViewParts::PlaySfx(SFXAudioType::upgrade);
    // A refused upgrade (coins short, nothing to upgrade) earns nothing.
    if (card->Level() > level)
        Trevant::Features::Leagues::LeaguesManager::GrantXp(&Trevant::Features::Leagues::LeaguesXpRewardDefinition::UpgradeCard,
                                                            Tracking::TransactionPlacement::card_upgrade, xpOrigin);
    if (!particles) return;
    engine::GameObject* effect =
        engine::Object::Instantiate(particles, at.position(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), &at);
    if (!effect) return;
    effect->SetActive(true);
    // The effect is a child of `at` and lives one second, so repeated upgrades do not pile up
    // objects under the view.
    engine::Object::Destroy(effect, 1.0f);
}

std::shared_ptr<CardData> HeldCard(CardData& card) {
    const CardManager* cards = CardManager::Instance();
    std::shared_ptr<CardData> held = cards ? cards->GetCardData(card.Settings().id) : nullptr;
    // An object that merely shares the id is not swapped for the manager's one. The aliasing
    // constructor over an empty owner gives a usable pointer with a use count of zero: it never
    // deletes the card and does not keep it alive, so the grid's data must outlive the binding.
    return held.get() == &card ? held : std::shared_ptr<CardData>(std::shared_ptr<CardData>{}, &card);
}

void WatchVideoForUpgrade(engine::ui::Button* button, std::function<void(bool)> onWatched) {
    SkipItsManager::ShowRewarded(std::move(onWatched), "card_upgrade",
                                 button ? button->GetComponent<engine::ui::RectTransform>() : nullptr);
}

void ViewParts::PlaySfx(SFXAudioType sound) {
    if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(sound);
}

}  // namespace Trevant::Features::Cards
