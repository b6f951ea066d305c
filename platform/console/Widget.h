#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::console {

enum class WidgetKind {
    Root,          // a page, or the options console's sheet
    Foldout,       // a section with a title; open or closed
    SectionLabel,  // a heading inside a page
    Label,         // fixed text, text with a value, or text re-read on refresh
    Button,
    InputButton,   // a button beside an input field; its action gets the field's text
    Checkbox,      // a toggle or checkbox button with a change action
    RadioGroup,
    RadioButton,
    NumberField,   // an options-console property: typed text, written on submit
};

std::string_view WidgetKindName(WidgetKind kind);

// One node of a console's headless widget tree. The tree is what a console would draw; tests and
// the headless driver read it and act on it as a user would (press, type, toggle, pick).
class Widget {
public:
    explicit Widget(WidgetKind kind, std::string text = {});
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    WidgetKind Kind() const { return kind_; }
    const std::string& Text() const { return text_; }
    const std::string& Value() const { return value_; }
    const std::string& Placeholder() const { return placeholder_; }
    const std::string& InputText() const { return input_; }
    // Checkbox state, radio selection, or whether a foldout is open.
    bool IsOn() const { return on_; }
    bool HasTextFunction() const { return static_cast<bool>(textFunction_); }

    Widget* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }

    // Finds a widget below this one by the texts on the way, separated by '/'
    // ("Levels/Complete Race"); each step takes the first match in depth-first order.
    Widget* Find(std::string_view path);
    // Every widget below this one (depth first) whose text equals the given one.
    std::vector<Widget*> FindAll(std::string_view text);

    // What a user does. Each returns false when the widget does not take the action.
    // Button: runs it; InputButton and NumberField: submit the typed text; Checkbox: flips;
    // RadioButton: picks; Foldout: opens or closes.
    bool Press();
    bool Type(std::string text);
    bool SetOn(bool on);
    bool Pick();

    // Re-reads the text functions of this widget and everything below it.
    void Refresh();

    // Indented outline of the tree, one widget a line ("Button: Reset").
    std::string Describe() const;

    // Building (the page builder and the options console fill these in).
    Widget& Add(std::unique_ptr<Widget> child);
    void SetText(std::string text) { text_ = std::move(text); }
    void SetValue(std::string value) { value_ = std::move(value); }
    void SetPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    void SetOnState(bool on) { on_ = on; }
    void SetTextFunction(std::function<std::string()> fn) { textFunction_ = std::move(fn); }
    void SetValueFunction(std::function<std::string()> fn) { valueFunction_ = std::move(fn); }
    void SetAction(std::function<void()> fn) { action_ = std::move(fn); }
    void SetTextAction(std::function<void(const std::string&)> fn) { textAction_ = std::move(fn); }
    void SetBoolAction(std::function<void(bool)> fn) { boolAction_ = std::move(fn); }

    // Sets the on-state and runs the change action, as setting a checkbox from code does.
    void Assign(bool on);

private:
    void Describe(std::string& out, int depth) const;
    // Runs a game action; an error it throws is logged and stops nothing else.
    template <class Fn>
    void Guarded(Fn&& fn);

    WidgetKind kind_;
    std::string text_;
    std::string value_;
    std::string placeholder_;
    std::string input_;
    bool on_ = false;
    std::function<std::string()> textFunction_;
    std::function<std::string()> valueFunction_;
    std::function<void()> action_;
    std::function<void(const std::string&)> textAction_;
    std::function<void(bool)> boolAction_;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
};

}  // namespace engine::console
