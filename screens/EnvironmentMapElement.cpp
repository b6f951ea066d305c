/*
 * Translates a world's state into the visibility of five tile parts. SetMapTo stores the state,
 * takes its row from PartsOf and applies both the on and off flags, so no part keeps the look of
 * an earlier state. Unassigned references are skipped.
 */
#include "screens/EnvironmentMapElement.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace {
// PartsOf fills these by position, so reordering the fields changes every row.
struct StateParts {
    bool inactiveIndicator, cloudMask, checkmark, activeOutline, comingSoonText;
};

constexpr StateParts PartsOf(MapElementState state) {
    switch (state) {
        case MapElementState::SELECTED: return {false, false, true, true, false};
        case MapElementState::AVAILABLE: return {false, false, false, false, false};
        case MapElementState::LOCKED: return {true, false, false, false, false};
        // Values outside the enumeration share this row too.
        case MapElementState::COMING_SOON: break;
    }
    return {true, true, false, false, true};
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void EnvironmentMapElement::Init() {
    if (m_MapName) m_MapName->SetText("");
    // Whoever assigns a picture later must also enable the icon.
    if (m_MapIcon) m_MapIcon->SetEnabled(false);
    SetMapTo(MapElementState::COMING_SOON);
}

void EnvironmentMapElement::SetMapTo(MapElementState state) {
    _state = state;
    const StateParts parts = PartsOf(state);
    Show(m_InactiveIndicator, parts.inactiveIndicator);
    Show(m_CloudMask, parts.cloudMask);
    Show(m_Checkmark, parts.checkmark);
    if (m_ActiveOutline) m_ActiveOutline->gameObject().SetActive(parts.activeOutline);
    if (m_ComingSoonTxt) m_ComingSoonTxt->gameObject().SetActive(parts.comingSoonText);
}

void EnvironmentMapElement::Slider(float val) {
    // Passed on unscaled: the caller must match the slider's range.
    if (m_Slider) m_Slider->SetValue(val);
}
