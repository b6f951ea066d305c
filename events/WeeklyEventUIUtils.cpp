/*
 * Small helpers shared by the event's views: button haptics, the player's own profile, and the
 * styling that turns a 0-based place into a gradient and font material for its labels.
 */
#include "events/WeeklyEventUIUtils.h"

#include "core/haptic/HapticManager.h"
#include "core/data/DataManager.h"
#include "race/GameManager.h"
#include "race/PlayerProfileGenerator.h"

// Does nothing while the game manager or its haptics are absent, so callers need no check.
void WeeklyEventUIUtils::VibrateButtonUI() {
    if (const GameManager* game = GameManager::Instance())
        if (auto* haptics = game->HapticManager()) haptics->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
}

std::shared_ptr<PlayerProfile> WeeklyEventUIUtils::OwnProfile() {
    return PlayerProfileGenerator::GetProfile(DataManager::GetNickName(), "US");
}

void WeeklyEventPlaceLooks::Apply(int position, std::initializer_list<engine::ui::TextLabel*> labels) const {
    // Both arrays must keep the order of StyleOf's results: position 1 picks the second entry,
    // while 7 or -1 picks index 3, the default look.
    const Gradient* gradients[] = {&firstPlaceFontColor, &secondPlaceFontColor, &thirdPlaceFontColor, &defaultFontColor};
    const std::shared_ptr<engine::render::Material>* materials[] = {&firstPlaceFontMaterial, &secondPlaceFontMaterial,
                                                                    &thirdPlaceFontMaterial, &defaultFontMaterial};
    const auto style = static_cast<std::size_t>(StyleOf(position));
    for (engine::ui::TextLabel* label : labels) {
        if (!label) continue;
        label->SetEnableVertexGradient(true);
        label->SetColorGradient(*gradients[style]);
        if (*materials[style]) label->SetFontMaterial(*materials[style]);
    }
}
