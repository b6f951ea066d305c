/*
 * Implements the tree that both consoles build and drive: lookup by text, user actions, refresh
 * and a text outline. Press passes checkboxes to SetOn and radio buttons to Pick, and both make
 * their changes through Assign, which stores the state and runs the change action. Callbacks run
 * inside Guarded, so one that throws is logged and the walk or selection goes on.
 */
#include "platform/console/Widget.h"

#include "platform/runtime/Log.h"

#include <exception>

namespace engine::console {

std::string_view WidgetKindName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Root: return "Root";
        case WidgetKind::Foldout: return "Foldout";
        case WidgetKind::SectionLabel: return "SectionLabel";
        case WidgetKind::Label: return "Label";
        case WidgetKind::Button: return "Button";
        case WidgetKind::InputButton: return "InputButton";
        case WidgetKind::Checkbox: return "Checkbox";
        case WidgetKind::RadioGroup: return "RadioGroup";
        case WidgetKind::RadioButton: return "RadioButton";
        case WidgetKind::NumberField: return "NumberField";
    }
    // Reached only for a value outside the enumerators.
    return "Widget";
}

Widget::Widget(WidgetKind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

Widget& Widget::Add(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    // The reference stays valid as more children are added, because the vector moves the owning
    // pointers and not the widgets.
    return *children_.back();
}

Widget* Widget::Find(std::string_view path) {
    // Ends the recursion: once the path is used up, the widget reached is the result. An empty
    // path therefore finds the widget itself, and "Levels/" finds the same one as "Levels".
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Each step may match at any depth below, and a match without the rest of the path is passed
    // over for the next one. With two "Levels" foldouts, "Levels/Reset" finds the button even if
    // only the second has it.
    for (Widget* match : FindAll(head)) {
        if (Widget* found = match->Find(rest)) return found;
    }
    return nullptr;
}

std::vector<Widget*> Widget::FindAll(std::string_view text) {
    std::vector<Widget*> found;
    std::vector<Widget*> stack;
    // Children are pushed in reverse so that the first one is popped first, which gives the order
    // in which the tree reads from top to bottom.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Widget* w = stack.back();
        stack.pop_back();
        if (w->text_ == text) found.push_back(w);
        for (auto it = w->children_.rbegin(); it != w->children_.rend(); ++it) stack.push_back(it->get());
    }
    return found;
}

template <class Fn>
void Widget::Guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Console action \"" + text_ + "\" failed: " + e.what());
    } catch (...) {
        Log::Error("Console action \"" + text_ + "\" failed: unknown error");
    }
}

bool Widget::Press() {
    switch (kind_) {
        case WidgetKind::Button:
            if (action_) Guarded([&] { action_(); });
            return true;
        case WidgetKind::InputButton:
        case WidgetKind::NumberField:
            if (textAction_) {
                // The action gets a copy, so its text does not change if it types into this same
                // widget.
                const std::string text = input_;
                Guarded([&] { textAction_(text); });
            }
            return true;
        case WidgetKind::Checkbox:
            return SetOn(!on_);
        case WidgetKind::RadioButton:
            return Pick();
        case WidgetKind::Foldout:
            on_ = !on_;
            return true;
        default:
            return false;
    }
}

bool Widget::Type(std::string text) {
    if (kind_ != WidgetKind::InputButton && kind_ != WidgetKind::NumberField) return false;
    input_ = std::move(text);
    return true;
}

bool Widget::SetOn(bool on) {
    if (kind_ == WidgetKind::Foldout) {
        on_ = on;
        return true;
    }
    if (kind_ != WidgetKind::Checkbox) return false;
    // Setting the state it already has succeeds without running the action.
    if (on_ == on) return true;
    Assign(on);
    return true;
}

void Widget::Assign(bool on) {
    // The state changes before the action runs, so the action sees the new value, and the change
    // stays even if the action throws.
    on_ = on;
    if (boolAction_) Guarded([&] { boolAction_(on); });
}

bool Widget::Pick() {
    if (kind_ != WidgetKind::RadioButton) return false;
    if (on_) return true;
    if (parent_ && parent_->kind_ == WidgetKind::RadioGroup) {
        // The old choice is cleared before the new one is set. Moving from A to B runs A's action
        // with false, then B's with true.
        for (auto& sibling : parent_->children_) {
            if (sibling.get() != this && sibling->kind_ == WidgetKind::RadioButton && sibling->on_) {
                sibling->Assign(false);
            }
        }
    }
    Assign(true);
    return true;
}

void Widget::Refresh() {
    // If the function throws, the assignment does not happen and the previous text stays.
    if (textFunction_) Guarded([&] { text_ = textFunction_(); });
    if (valueFunction_) Guarded([&] { value_ = valueFunction_(); });
    for (auto& child : children_) child->Refresh();
}

std::string Widget::Describe() const {
    std::string out;
    Describe(out, 0);
    return out;
}

void Widget::Describe(std::string& out, int depth) const {
    // Two spaces for each level. A checked box "Sound" directly under the root gives "  Checkbox:
    // Sound [on]".
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += WidgetKindName(kind_);
    out += ": ";
    out += text_;
    if (!value_.empty()) out += " = " + value_;
    if (kind_ == WidgetKind::Checkbox || kind_ == WidgetKind::RadioButton || kind_ == WidgetKind::Foldout) {
        out += on_ ? " [on]" : " [off]";
    }
    if (kind_ == WidgetKind::InputButton || kind_ == WidgetKind::NumberField) {
        // Typed text takes the place of the placeholder; with neither, the brackets are empty.
        out += " (" + (input_.empty() ? placeholder_ : input_) + ")";
    }
    out += '\n';
    for (const auto& child : children_) child->Describe(out, depth + 1);
}

}  // namespace engine::console
