/*
 * Writes the endless run's scores into the HUD labels, reading them from EndlessModeManager on
 * every call and storing nothing. Without a manager both updates leave the labels as they are.
 */
#include "modes/EndlessModeHUD.h"

#include "modes/EndlessModeManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/TextLabel.h"

using Trevant::Features::EndlessMode::EndlessModeManager;

namespace {

void Show(const engine::Ref<engine::ui::TextLabel>& ref, bool visible) {
    if (engine::ui::TextLabel* label = ref.get()) label->gameObject().SetActive(visible);
}

void Text(const engine::Ref<engine::ui::TextLabel>& ref, const std::string& text) {
    if (engine::ui::TextLabel* label = ref.get()) label->SetText(text);
}

}  // namespace

void EndlessModeHUD::UpdateCurrentScoreText() {
    const EndlessModeManager* endless = EndlessModeManager::Instance();
    if (!endless) return;
    const float best = endless->BestScore();
    const float current = endless->CurrentScore();
    Text(_currentScoreText, EndlessModeManager::FormatScaledScore(current));
    // Strict on both sides: with a stored best of 300 a run at 300 shows no badge and one at 301
    // does.
    const bool beaten = best < current && best > 0.0f;
    if (beaten) Text(_bestScoreText, endless->GetBestScoreFormatted());
    Show(_newHighScoreText, beaten);
}

void EndlessModeHUD::UpdateBestScoreText() {
    const EndlessModeManager* endless = EndlessModeManager::Instance();
    if (!endless) return;
    // Unlike the badge there is no test for a best of 0, so a first run hides this label once it
    // has covered any distance.
    const bool past = endless->CurrentScore() > endless->BestScore();
    if (!past) Text(_bestScoreText, endless->GetBestScoreFormatted());
    Show(_bestScoreText, !past);
}
