#pragma once

#include "platform/console/Widget.h"

namespace engine::console {

// What a page keeps of a checkbox button it added: setting the value from code runs the
// checkbox's action as a user's change would. A handle whose page was rebuilt does nothing.
class CheckboxHandle {
public:
    CheckboxHandle() = default;
    CheckboxHandle(Widget* widget, std::shared_ptr<const bool> alive) : widget_(widget), alive_(std::move(alive)) {}

    void SetValue(bool value) {
        if (Widget* w = Get()) w->Assign(value);
    }
    bool Value() const {
        const Widget* w = Get();
        return w && w->IsOn();
    }
    explicit operator bool() const { return Get() != nullptr; }
    Widget* Get() const { return alive_.expired() ? nullptr : widget_; }

private:
    Widget* widget_ = nullptr;
    std::weak_ptr<const bool> alive_;
};

}  // namespace engine::console
