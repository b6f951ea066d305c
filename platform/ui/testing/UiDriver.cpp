/*
 * Lets tests act on widgets and read them back without waiting for a frame. Pointer actions are
 * passed to the current event system, text goes straight to the input field, and State collects
 * what the components on one object report. An event system must be current before any pointer
 * call.
 */
#include "platform/ui/testing/UiDriver.h"

#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

namespace {

EventSystem& Events() { return *EventSystem::current(); }

// Goes through the enclosing canvas's event camera; a null camera means that world space is
// already screen pixels. An object without a rect gives (0, 0).
Vector2 ScreenCenter(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return Vector2(0.0f);
    const Canvas* canvas = Canvas::FindEnclosing(object);
    return RectTransform::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, rt->worldCenter());
}

}  // namespace

bool UiDriver::Click(GameObject& object) { return Events().Click(object); }

bool UiDriver::Click(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    if (!object) {
        Log::Error("UiDriver: no active object at '" + std::string(path) + "'");
        return false;
    }
    // From here the path version behaves exactly like a click on the object itself.
    return Click(*object);
}

bool UiDriver::ClickAt(Vector2 screenPoint) { return Events().ClickAt(screenPoint); }
void UiDriver::PointerDown(Vector2 screenPoint) { Events().PointerDown(screenPoint); }
void UiDriver::PointerMove(Vector2 screenPoint) { Events().PointerMove(screenPoint); }
bool UiDriver::PointerUp(Vector2 screenPoint) { return Events().PointerUp(screenPoint); }
void UiDriver::Drag(Vector2 from, Vector2 to, int steps) { Events().Drag(from, to, steps); }

void UiDriver::DragScrollView(ScrollRect& scroll, Vector2 delta, int steps) {
    // Starts at the centre of the view rect, not of the scroll object, so the press lands on the
    // content area. From (400, 300), a delta of (0, -150) ends at (400, 150).
    const Vector2 from = ScreenCenter(scroll.viewRect().gameObject());
    Events().Drag(from, from + delta, steps);
}

bool UiDriver::Type(InputField& field, std::string_view text) {
    field.ActivateInputField();
    // A field that did not take the focus gets no text. The edit is not ended here; call EndEdit
    // for that.
    if (!field.isFocused()) return false;
    field.AppendText(text);
    return true;
}

void UiDriver::EndEdit(InputField& field) { field.DeactivateInputField(); }

// Fields whose component is absent keep their defaults. Where two components feed the same field,
// the later check wins.
WidgetState UiDriver::State(const GameObject& object) {
    WidgetState s;
    s.found = true;
    s.active = object.activeInHierarchy();
    s.alpha = CanvasGroup::EffectiveAlpha(object);
    // Replaces the group alpha rather than multiplying it, because the drawn colour already
    // includes the groups above; multiplying would count them twice.
    if (const Graphic* g = object.GetComponent<Graphic>()) s.alpha = g->drawnColor().a;
    if (const Selectable* sel = object.GetComponent<Selectable>()) s.interactable = sel->IsInteractable();
    if (const TextLabel* label = object.GetComponent<TextLabel>()) s.text = label->text();
    // On an object with both a label and an input field, the field's text is reported.
    if (const InputField* field = object.GetComponent<InputField>()) s.text = field->text();
    if (const Image* image = object.GetComponent<Image>()) {
        s.spriteName = std::string(image->spriteName());
        s.fillAmount = image->fillAmount();
    }
    if (const Slider* slider = object.GetComponent<Slider>()) s.value = slider->value();
    // A scrollbar's value likewise replaces a slider's.
    if (const Scrollbar* bar = object.GetComponent<Scrollbar>()) s.value = bar->value();
    if (const Toggle* toggle = object.GetComponent<Toggle>()) s.isOn = toggle->isOn();
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        s.anchoredPosition = rt->anchoredPosition();
        s.size = rt->size();
        s.screenCenter = ScreenCenter(object);
    }
    return s;
}

WidgetState UiDriver::State(std::string_view path) {
    const GameObject* object = GameObject::Find(path);
    // A missing object is not logged, unlike in Click: the result has found false and the other
    // defaults, alpha 1 among them. A test should check found first. Lookup covers active objects
    // only, so a hidden widget has to be read through the reference version.
    return object ? State(*object) : WidgetState{};
}

// Call this before State when the test has just changed layout, since dirty layouts wait for a
// rebuild pass. Get creates the UI system if the world has none yet.
void UiDriver::RunPreRender() { UiSystem::Get().RunPreRender(); }

}  // namespace engine::ui
