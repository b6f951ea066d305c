/*
 * Runs one overlay from hidden to shown to destroyed. Initialize stores the config and shows the
 * overlay; the config's id decides whether the jump event will complete it. Completion stores the
 * flag under the key the manager reads, then fades out. Closing can also be started by a subclass,
 * without storing anything.
 */
#include "core/tutorials/ContextualTutorialUI.h"

#include <string>

#include "core/tutorials/TutorialEvents.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace Trevant::Features::ContextualTutorials {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr std::string_view kSwipeJumpId = "swipe_jump";

}  // namespace

void ContextualTutorialUI::Awake() {
    _canvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void ContextualTutorialUI::OnDestroy() {
    if (ListensForJumps()) TutorialEvents::OnPlayerJumped->Remove(this, &ContextualTutorialUI::OnTutorialCompleted);
}

void ContextualTutorialUI::Initialize(std::shared_ptr<const ContextualTutorialConfig> config) {
    _config = std::move(config);
    Show();
}

// False while no config is set, so an overlay destroyed before Initialize removes no listener.
bool ContextualTutorialUI::ListensForJumps() const { return _config && _config->tutorialID == kSwipeJumpId; }

void ContextualTutorialUI::Show() {
    if (ListensForJumps()) {
        TutorialEvents::OnPlayerJumped->Add(this, &ContextualTutorialUI::OnTutorialCompleted);
    } else {
        engine::Log::Warning("No completion event configured for tutorial ID: " +
                             (_config ? _config->tutorialID : std::string()));
    }
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
        // Ends a fade still running on the group, so that two tweens do not drive its alpha at
        // once.
        engine::tween::Kill(*group);
        engine::ui::TweenFade(*group, 1.0f, kFadeSeconds);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void ContextualTutorialUI::OnTutorialCompleted() {
    // The overlay lives on for the half-second fade; unsubscribing first keeps a second jump from
    // storing the completion again.
    if (ListensForJumps()) TutorialEvents::OnPlayerJumped->Remove(this, &ContextualTutorialUI::OnTutorialCompleted);
    engine::storage::KeyValueStore::SetInt("tutorial_" + _config->tutorialID, 1);
    engine::storage::KeyValueStore::Save();
    FadeOutAndDestroy();
}

void ContextualTutorialUI::FadeOutAndDestroy() {
    // A jump and a subclass can both ask to close; the second request must not restart the fade.
    if (_closing) return;
    _closing = true;
    engine::ui::CanvasGroup* group = _canvasGroup.get();
    if (!group) {
        engine::Object::Destroy(gameObject());
        return;
    }
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    engine::tween::Kill(*group);
    // The object may be destroyed by other means during the fade, so the callback holds a Ref and
    // checks it instead of keeping a bare pointer.
    engine::ui::TweenFade(*group, 0.0f, kFadeSeconds).OnComplete([overlay = engine::Ref<engine::GameObject>(&gameObject())] {
        if (engine::GameObject* live = overlay.get()) engine::Object::Destroy(*live);
    });
}

}  // namespace Trevant::Features::ContextualTutorials
