#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/Material.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Common::Utils {

// Greys out parts of a screen reversibly (locked content): texts take a grey colour, other
// graphics a grey material, selectables stop taking input.
class Grayscale : public engine::Component {
public:
    // Each label's colour before greying.
    std::vector<std::pair<engine::Ref<engine::ui::TextLabel>, engine::Color>> textColors;
    std::shared_ptr<engine::render::Material> material;
    engine::Color TextColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<engine::Ref<engine::ui::RectTransform>> roots;
    std::vector<engine::Ref<engine::ui::Graphic>> exceptions;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    bool IsApplied() const { return _isApplied; }
    void Apply(bool keepInteractable);
    // Selectables become interactable whatever they were before Apply.
    void Revert();

private:
    std::vector<engine::ui::Graphic*> Targets() const;
    engine::Color* RememberedColor(const engine::ui::TextLabel& text);

    bool _isApplied = false;
};

}  // namespace Trevant::Common::Utils
