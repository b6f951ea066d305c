#pragma once

#include <memory>
#include <string_view>

namespace engine {
class TemplateRegistry;
}  // namespace engine
namespace engine::anim {
class AnimatorController;
}  // namespace engine::anim
namespace Trevant::Features::Cards {
class CardConfiguration;
}  // namespace Trevant::Features::Cards

namespace Controller {

// The model templates the item cards name by their view id: a character with its animator
// driver, crown, head stars and hand anchor; a floatie; a glider. The state machines come from
// data/racers/.
struct RacerModels {
    static constexpr std::string_view HumanoidAnimatorFile = "racers/HumanoidAnimator.json";
    static constexpr std::string_view HumanoidAnimatorNewFile = "racers/HumanoidAnimatorNew.json";
    static constexpr std::string_view FloatieAnimatorFile = "racers/FloatieAnimator.json";
    static constexpr std::string_view GliderAnimatorFile = "racers/GliderAnimator.json";

    // A state machine of the data folder; a missing or broken file is logged and gives none.
    static std::shared_ptr<const engine::anim::AnimatorController> LoadController(std::string_view file);
    // Registers a template under every view id of the catalogue that has none yet.
    static void Register(engine::TemplateRegistry& templates, const Trevant::Features::Cards::CardConfiguration& cards);
};

}  // namespace Controller
