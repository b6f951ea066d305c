/*
 * Switches a group of graphics between normal and grey. Apply and Revert both walk the graphics
 * that Targets collects below the roots, change colour or material and input on each, and then
 * flip the two object lists in opposite directions. The _isApplied flag makes them strictly
 * alternate, and textColors carries the label colours from one to the other.
 */
#include "core/components/Grayscale.h"

#include <algorithm>

#include "platform/ui/Selectable.h"
#include "platform/ui/ShineEffect.h"

namespace Trevant::Common::Utils {

namespace {

// Greying takes input away unless it is kept; reverting always gives it back.
void SetOwnInput(engine::GameObject& object, bool greyed, bool keepInteractable) {
    // With keepInteractable, greying skips the selectable but still turns off the shine effect.
    if (auto* selectable = object.GetComponent<engine::ui::Selectable>(); selectable && !(greyed && keepInteractable))
        selectable->SetInteractable(!greyed);
    if (auto* effect = object.GetComponent<engine::ui::ShineEffect>()) effect->SetEnabled(!greyed);
}

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* object = ref.get()) object->SetActive(active);
}

}  // namespace

// Gathers the graphics below the roots afresh at each call, skipping null roots and the listed
// exceptions.
std::vector<engine::ui::Graphic*> Grayscale::Targets() const {
    std::vector<engine::ui::Graphic*> targets;
    for (const auto& root : roots) {
        const engine::ui::RectTransform* rect = root.get();
        if (!rect) continue;
        for (engine::ui::Graphic* graphic : rect->gameObject().GetComponentsInChildren<engine::ui::Graphic>(true)) {
            const bool excepted = std::any_of(exceptions.begin(), exceptions.end(),
                                              [&](const auto& e) { return e.get() == graphic; });
            if (!excepted) targets.push_back(graphic);
        }
    }
    return targets;
}

// Returns a pointer into textColors, or null for an unknown label; adding an entry may invalidate
// it, so use it at once.
engine::Color* Grayscale::RememberedColor(const engine::ui::TextLabel& text) {
    for (auto& [label, color] : textColors)
        if (label.get() == &text) return &color;
    return nullptr;
}

void Grayscale::Apply(bool keepInteractable) {
    // A second pass would record the grey as the original colour, and Revert could no longer
    // restore the text.
    if (_isApplied) return;
    for (engine::ui::Graphic* graphic : Targets()) {
        if (auto* text = dynamic_cast<engine::ui::TextLabel*>(graphic)) {
            // An entry from an earlier round is refreshed, so a colour changed since then is the
            // one restored, and the list gains no duplicate.
            if (engine::Color* known = RememberedColor(*text))
                *known = text->color();
            else
                textColors.emplace_back(engine::Ref(text), text->color());
            text->SetColor(TextColor);
        } else {
            graphic->SetMaterial(material);
        }
        SetOwnInput(graphic->gameObject(), true, keepInteractable);
    }
    SetAll(objectsToEnable, true);
    SetAll(objectsToDisable, false);
    _isApplied = true;
}

void Grayscale::Revert() {
    if (!_isApplied) return;
    for (engine::ui::Graphic* graphic : Targets()) {
        if (auto* text = dynamic_cast<engine::ui::TextLabel*>(graphic)) {
            // A label that appeared below the roots after Apply has no entry and keeps its present
            // colour.
            if (const engine::Color* known = RememberedColor(*text)) text->SetColor(*known);
        } else {
            // Clears the override; the material used before Apply is not recorded.
            graphic->SetMaterial(nullptr);
        }
        SetOwnInput(graphic->gameObject(), false, false);
    }
    SetAll(objectsToEnable, false);
    SetAll(objectsToDisable, true);
    _isApplied = false;
}

}  // namespace Trevant::Common::Utils
