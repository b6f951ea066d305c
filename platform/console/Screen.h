#pragma once

#include "platform/console/CheckboxHandle.h"
#include "platform/console/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::console {

// The page builder a console hands to a page's set-up: each call adds one widget, in order.
// A foldout is a top-level section: widgets go into the last one opened until the next one
// opens or it is closed. Radio buttons go into the group opened last.
class Screen {
public:
    Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    void OpenFoldout(std::string title, bool open = false);
    void CloseFoldout();
    void SectionLabel(std::string text);

    void Label(std::string text);
    void Label(std::string text, std::string value);
    // The text is read now and again at every refresh.
    void Label(std::function<std::string()> textFunction);

    void Button(std::string text, std::function<void()> action);
    // An input field beside a button; the field starts empty and shows the placeholder, and a
    // press hands the field's text (possibly empty) to the action.
    void ButtonWithInput(std::string text, std::string placeholder, std::function<void(const std::string&)> action);
    // A checkbox showing `initial`; a change runs the action with the new value.
    void Toggle(std::string text, bool initial, std::function<void(bool)> action);
    // A checkbox, off at first; the handle's SetValue also runs the action.
    CheckboxHandle CheckboxButton(std::string text, std::function<void(bool)> action);

    void CreateRadioGroup();
    // The action hears true when the button becomes selected and false when it loses it.
    void RadioButton(std::string text, std::function<void(bool)> action);
    void CloseRadioGroup();

    // The page's widget tree; it lives as long as this screen. Checkbox handles given out by a
    // screen stop working when it is destroyed.
    Widget& Root() { return *root_; }

private:
    Widget& Container();
    Widget& Add(WidgetKind kind, std::string text);

    std::unique_ptr<Widget> root_;
    Widget* foldout_ = nullptr;
    Widget* radioGroup_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine::console
