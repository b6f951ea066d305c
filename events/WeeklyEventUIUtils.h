#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/ui/TextLabel.h"

namespace engine::render {
class Material;
}  // namespace engine::render

class PlayerProfile;

// Texts of the weekly event's rows.
class WeeklyEventUIUtils {
public:
    WeeklyEventUIUtils() = delete;

    // The light vibration of a star landing or touched, through the game's haptics.
    static void VibrateButtonUI();
    // The player's own profile, as the event's views show it.
    static std::shared_ptr<PlayerProfile> OwnProfile();

    // "st", "nd" or "rd" for a last digit of 1 to 3 except 11 to 13; otherwise "th".
    static std::string GetPositionSuffix(int position) {
        const int lastTwo = (position < 0 ? -position : position) % 100;
        if (lastTwo >= 11 && lastTwo <= 13) return "th";
        switch (lastTwo % 10) {
            case 1: return "st";
            case 2: return "nd";
            case 3: return "rd";
            default: return "th";
        }
    }
};

// The text looks of the places in the event's views: first, second, third and the rest, each a
// colour gradient and a font material, set in the view's template.
struct WeeklyEventPlaceLooks {
    using Gradient = engine::ui::TextLabel::VertexGradient;

    Gradient firstPlaceFontColor;
    Gradient secondPlaceFontColor;
    Gradient thirdPlaceFontColor;
    Gradient defaultFontColor;
    std::shared_ptr<engine::render::Material> firstPlaceFontMaterial;
    std::shared_ptr<engine::render::Material> secondPlaceFontMaterial;
    std::shared_ptr<engine::render::Material> thirdPlaceFontMaterial;
    std::shared_ptr<engine::render::Material> defaultFontMaterial;

    // 0, 1 and 2 for the first three places (0-based), 3 for the rest.
    static int StyleOf(int position) { return position >= 0 && position <= 2 ? position : 3; }
    // The place's gradient and material on each label given (absent ones skipped); a material
    // the template left unset keeps the label's own.
    void Apply(int position, std::initializer_list<engine::ui::TextLabel*> labels) const;
};
