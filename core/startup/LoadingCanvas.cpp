/*
 * Moves the start-up progress bar and fills the version label; a missing widget turns its method
 * into a no-op.
 */
#include "core/startup/LoadingCanvas.h"

#include "core/kit/AppInfo.h"
#include "platform/device/Application.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/system/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

void LoadingCanvas::Start() {
    if (!versionText) return;
    versionText->gameObject().SetActive(false);
    const std::string& version = engine::World::Current()->Service<engine::device::Application>().Version();
    versionText->SetText(engine::system::Format("v{0} ({1})", version, AppInfo::GetVersionCode()));
}

void LoadingCanvas::SetProgress(float progress, bool animate) {
    if (!slider) return;
    // A tween still running would go on writing its own values over the new one, so it is stopped
    // before a jump too.
    engine::tween::Kill(*slider, false);
    if (animate) engine::ui::TweenValue(*slider, progress, ProgressTweenDuration);
    else slider->SetValue(progress);
}
