/*
 * Builds a page's widget tree through a series of calls, with foldout_ and radioGroup_ as a cursor
 * that says where the next widget goes. Add asks Container for that place, so the order of calls
 * decides the nesting. Both cursors are plain pointers into the tree owned by root_.
 */
#include "platform/console/Screen.h"

namespace engine::console {

Screen::Screen() : root_(std::make_unique<Widget>(WidgetKind::Root)), alive_(std::make_shared<const bool>(true)) {}

// The innermost open container wins. While a radio group is open, labels and buttons go into it as
// well, until it is closed or a foldout is opened or closed.
Widget& Screen::Container() {
    if (radioGroup_) return *radioGroup_;
    if (foldout_) return *foldout_;
    return *root_;
}

Widget& Screen::Add(WidgetKind kind, std::string text) {
    return Container().Add(std::make_unique<Widget>(kind, std::move(text)));
}

void Screen::OpenFoldout(std::string title, bool open) {
    radioGroup_ = nullptr;
    // Added to the root rather than to Container(), so foldouts do not nest.
    foldout_ = &root_->Add(std::make_unique<Widget>(WidgetKind::Foldout, std::move(title)));
    foldout_->SetOnState(open);
}

void Screen::CloseFoldout() {
    radioGroup_ = nullptr;
    foldout_ = nullptr;
}

void Screen::SectionLabel(std::string text) { Add(WidgetKind::SectionLabel, std::move(text)); }

void Screen::Label(std::string text) { Add(WidgetKind::Label, std::move(text)); }

void Screen::Label(std::string text, std::string value) { Add(WidgetKind::Label, std::move(text)).SetValue(std::move(value)); }

void Screen::Label(std::function<std::string()> textFunction) {
    Widget& w = Add(WidgetKind::Label, {});
    w.SetTextFunction(std::move(textFunction));
    // Reads the text at once, so the label can already be found by its text while the page is
    // still being built.
    w.Refresh();
}

void Screen::Button(std::string text, std::function<void()> action) {
    Add(WidgetKind::Button, std::move(text)).SetAction(std::move(action));
}

void Screen::ButtonWithInput(std::string text, std::string placeholder, std::function<void(const std::string&)> action) {
    Widget& w = Add(WidgetKind::InputButton, std::move(text));
    w.SetPlaceholder(std::move(placeholder));
    w.SetTextAction(std::move(action));
}

void Screen::Toggle(std::string text, bool initial, std::function<void(bool)> action) {
    Widget& w = Add(WidgetKind::Checkbox, std::move(text));
    // Stores the first state without running the action, which is for later changes.
    w.SetOnState(initial);
    w.SetBoolAction(std::move(action));
}

CheckboxHandle Screen::CheckboxButton(std::string text, std::function<void(bool)> action) {
    Widget& w = Add(WidgetKind::Checkbox, std::move(text));
    w.SetBoolAction(std::move(action));
    // The handle gets a plain pointer to the widget, which is valid only while this screen lives,
    // and alive_ goes with it to mark that lifetime.
    return CheckboxHandle(&w, alive_);
}

void Screen::CreateRadioGroup() {
    // Reset first so that Container() skips the old group. Otherwise a second group would be
    // nested inside the first.
    radioGroup_ = nullptr;
    radioGroup_ = &Container().Add(std::make_unique<Widget>(WidgetKind::RadioGroup));
}

void Screen::RadioButton(std::string text, std::function<void(bool)> action) {
    // A radio button outside a group forms a group of its own, so picking it still works.
    if (!radioGroup_) CreateRadioGroup();
    Add(WidgetKind::RadioButton, std::move(text)).SetBoolAction(std::move(action));
}

void Screen::CloseRadioGroup() { radioGroup_ = nullptr; }

}  // namespace engine::console
