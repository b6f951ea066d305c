#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/EventHandlers.h"

namespace engine::ui {
class RectTransform;
class TextLabel;
}  // namespace engine::ui

namespace Marquel::UI::View {

// A news strip on the main menu: a text wider than its strip runs endlessly from right to left;
// a tap on it starts the race, as the play button does.
class NewsTicker : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    // Units moved per frame and the gap between the two copies of the text.
    static constexpr float ScrollStep = 2.0f;
    static constexpr float BackAndForthStep = 4.0f;
    static constexpr float Gap = 50.0f;

    engine::Ref<engine::ui::TextLabel> newsText;
    engine::Ref<engine::ui::RectTransform> container;
    std::string content;
    bool scroll = false;
    engine::RoutineHandle scrollRoutine;
    engine::Ref<engine::ui::TextLabel> newsText2;

    void Setup();
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // The second style: to the end, a pause, back to the start, a pause.
    engine::Routine ScrollAnimateType1();

protected:
    void Start() override;
    // Hiding its screen stops the run; showing it again starts it anew.
    void OnEnable() override;

private:
    engine::Routine ScrollLoop();

    engine::PerInstance<bool> started_;
};

}  // namespace Marquel::UI::View
