/*
 * Shows one button's popup with the tutorial mask the first time its race number comes up, and
 * hides both on later calls.
 */
#include "upgrades/UpgradeTutorial.h"

#include <string>

#include "platform/storage/KeyValueStore.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UpgradeTutorial::Show(int raceNum, const Popups& popups, const engine::Ref<engine::GameObject>& tutorialMask) {
    if (raceNum < 1 || raceNum > 3) return;
    const engine::Ref<engine::GameObject>* order[] = {&popups.glide, &popups.damage, &popups.passiveIncome};
    // Runs before the stored key is checked, so the other two popups are hidden even when this
    // tutorial was already shown: race 2 hides glide and passiveIncome.
    for (int i = 0; i < 3; ++i)
        if (i != raceNum - 1) SetActive(*order[i], false);
    const engine::Ref<engine::GameObject>& popup = *order[raceNum - 1];
    const std::string key = "TutorialShow" + std::to_string(raceNum);
    using engine::storage::KeyValueStore;
    if (KeyValueStore::GetInt(key, 0) == 1) {
        SetActive(tutorialMask, false);
        SetActive(popup, false);
        return;
    }
    KeyValueStore::SetInt(key, 1);
    SetActive(tutorialMask, true);
    SetActive(popup, true);
}
