/*
 * Starts the glider's animator states from their beginning and switches its effect objects to
 * match opening or closing.
 */
#include "racers/GliderController.h"

#include "core/pools/NewVFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"

namespace {
void PlayState(const engine::Ref<engine::anim::Animator>& anim, std::string_view state) {
    // The last argument starts the state at its beginning; without an animator the call does
    // nothing.
    if (auto* a = anim.get()) a->Play(state, 0, 0.0f);
}
}  // namespace

void GliderController::Init() { PlayState(anim, "GliderIdle"); }

void GliderController::OpenGlider(bool enableEffects) {
    PlayState(anim, "GliderOpen");
    if (auto* effects = GliderEffects.get()) effects->SetActive(enableEffects);
    // The new side effects replace the old ones rather than adding to them; without a new object
    // the old one stays as it was.
    if (NewVFXManager::IsEnabled() && NewGliderLeftRightEffects) {
        if (auto* old = GliderLeftRightEffects.get()) old->SetActive(false);
        NewGliderLeftRightEffects->SetActive(true);
    }
}

void GliderController::CloseGlider() {
    if (auto* effects = GliderEffects.get()) effects->SetActive(false);
    PlayState(anim, "GliderClose");
}
