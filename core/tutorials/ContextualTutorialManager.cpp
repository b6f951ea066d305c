/*
 * Puts a tutorial overlay on screen when asked. The stored completion flag is read before anything
 * is created, and the overlay's own component takes over once it has the config.
 */
#include "core/tutorials/ContextualTutorialManager.h"

#include "core/tutorials/ContextualTutorialUI.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace Trevant::Features::ContextualTutorials {

void ContextualTutorialManager::RequestTutorial(const std::shared_ptr<const ContextualTutorialConfig>& config) {
    if (!config) return;
    if (engine::storage::KeyValueStore::GetInt("tutorial_" + config->tutorialID) == 1 && !config->isRepeatable) return;
    engine::GameObject* overlay = engine::Object::Instantiate(config->tutorialUIPrefab, tutorialUIParent.get());
    if (!overlay) return;  // the empty template is logged where it is instantiated
    if (ContextualTutorialUI* tutorial = overlay->GetComponent<ContextualTutorialUI>()) {
        tutorial->Initialize(config);
        return;
    }
    // Without that component nothing would ever fade the overlay in or close it, so the new object
    // is removed again.
    engine::Log::Error("Tutorial " + config->tutorialID + ": its overlay has no ContextualTutorialUI component");
    engine::Object::Destroy(*overlay);
}

}  // namespace Trevant::Features::ContextualTutorials
