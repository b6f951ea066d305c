/*
 * Loads the event's designer data, registers a course template for each pick-up in it and chooses
 * the pick-up in use. The configuration has to be loaded before RegisterCollectibleTemplates,
 * which walks the loaded list, and templates must be registered before a spawner looks them up by
 * name. The choice rests on an index in the player prefs, not on a field of the skin.
 */
#include "events/CollectToWinEventConfiguration.h"

#include "core/prefs/PlayerPrefsInt.h"
#include "core/utils/DataFile.h"
#include "events/CollectToWinEventCollectibleController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateRegistry.h"

namespace Trevant::Features::CollectToWinEvent {

namespace {

// Reader and writer both come through here, so they agree on the key and on the default of 0.
PlayerPrefsVars::PlayerPrefsInt StoredIndex() { return {CollectToWinSkin::CollectibleIndexKey, 0, true}; }

// The rig comes first, because the rider setup and the three references below all use its parts.
void BuildCollectible(engine::GameObject& root, const PowerUpsData::RidingPickup& data) {
    const PowerUpsData::RidingRig rig = PowerUpsData::BuildRidingRig(root, data, "CollectToWinEventCollectible", true);
    auto& pickup = root.AddComponent<CollectToWinEventCollectibleController>();
    PowerUpsData::SetUpRider(pickup, rig, data);
    pickup.PowerupContainer = &rig.surface->transform();
    pickup.visualObject = rig.model;
    pickup.collectFX = rig.collectFX;
}

}  // namespace

int CollectToWinSkin::CollectibleIndex() { return StoredIndex().Value(); }

Collectible CollectToWinSkin::GetCollectible() const {
    // Returning here also keeps the modulo below from dividing by zero.
    if (_collectibles.empty()) return {};
    // Signed on purpose, to match the index. With 3 entries, -1 gives -1 + 3 = 2, and 3 gives 0 +
    // 3, which the second modulo folds back to 0.
    const int size = static_cast<int>(_collectibles.size());
    // A negative stored index (a hand-edited save) still lands in the list.
    const int at = ((CollectibleIndex() % size) + size) % size;
    return _collectibles[static_cast<std::size_t>(at)];
}

void CollectToWinSkin::IncreaseCollectibleIndex() {
    PlayerPrefsVars::PlayerPrefsInt index = StoredIndex();
    // The stored value grows without wrapping; GetCollectible folds it into the list, so the
    // list's length may change between events.
    index.SetValue(index.Value() + 1);
}

CollectToWinEventConfiguration CollectToWinEventConfiguration::Load() {
    return Trevant::Common::Utils::LoadDataFile<CollectToWinEventConfiguration>("CollectToWinEventConfiguration",
                                                                              DataFile);
}

void CollectToWinEventConfiguration::RegisterCollectibleTemplates() const {
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    // The builder captures its own copy of the data, so it can still run after this configuration
    // is gone.
    for (const PowerUpsData::RidingPickup& pickup : _collectibleTemplates)
        registry.Register(pickup.name, [pickup](engine::GameObject& root) { BuildCollectible(root, pickup); });
}

}  // namespace Trevant::Features::CollectToWinEvent
