/*
 * Turns one registered object into a sheet of widgets and carries values between that object and
 * text. SetOptions settles the list of items, then Build makes a widget for each, whose callbacks
 * come back by name through GetValue, SetValue and Invoke. Those three find the item first and
 * then look its member up in the registry again, so items_ holds names rather than member
 * pointers. instance_, type_, items_ and root_ belong together: Clear resets all four, and
 * SetOptions starts with it before filling them again.
 */
#include "platform/console/OptionsConsole.h"

#include "platform/runtime/Log.h"
#include "platform/system/Number.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

namespace engine::console {

namespace {

constexpr std::string_view kDefaultCategory = "Default";

bool Shown(const system::FieldInfo& field) {
    using system::ValueKind;
    return field.kind == ValueKind::Bool || field.kind == ValueKind::Int || field.kind == ValueKind::Float ||
           field.kind == ValueKind::Double;
}

bool Shown(const system::OperationInfo& op) {
    if (!op.isPublic) return false;
    // Invoke passes an empty argument list, so an operation with parameters qualifies only if each
    // has a default. An empty parameter list passes too, since all_of is true for it.
    return std::all_of(op.parameters.begin(), op.parameters.end(), [](const auto& p) { return p.hasDefault; });
}

// Without a precision, to_chars writes the shortest text that reads back to the same number. The
// cast matters for float fields: 0.1f widened to double would print as 0.10000000149011612, but
// narrowed back to float it prints as 0.1.
std::string ShortText(double value, bool single) {
    char buffer[64];
    const auto r = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

}  // namespace

void OptionsConsole::Clear() {
    instance_ = nullptr;
    type_ = nullptr;
    items_.clear();
    root_ = std::make_unique<Widget>(WidgetKind::Root, "Options");
}

void OptionsConsole::SetOptions(void* instance, const system::TypeInfo* type, std::vector<OptionEntry> entries) {
    // Clearing comes before the check, so a failed call also drops the previous object and leaves
    // an empty root.
    Clear();
    if (!instance || !type) {
        Log::Error("Options console: the options object's type is not registered");
        return;
    }
    instance_ = instance;
    type_ = type;
    auto add = [&](const std::string& name, std::string category, std::optional<std::pair<double, double>> range) {
        // The first mention of a name wins. This lets the loops below offer every member again:
        // one that the caller already listed keeps its category and range and is not added twice.
        if (FindItem(name)) return;
        Item item{name, category.empty() ? std::string(kDefaultCategory) : std::move(category), range, false};
        // A field is preferred over an operation of the same name. A field of a kind that cannot
        // be shown does not block the name, as the operation is still tried.
        if (const auto* f = type_->FindField(name); f && Shown(*f)) {
            item.isOperation = false;
        } else if (const auto* op = type_->FindOperation(name); op && Shown(*op)) {
            item.isOperation = true;
        } else {
            Log::Warning("Options console: \"" + name + "\" is not a property or operation it can show");
            return;
        }
        items_.push_back(std::move(item));
    };
    // Listed entries go in first, then the remaining fields, then the remaining operations.
    // Entries and Build both keep this order within a category.
    for (auto& e : entries) add(e.name, std::move(e.category), e.range);
    for (const auto& f : type_->fields) {
        if (Shown(f)) add(f.name, {}, std::nullopt);
    }
    for (const auto& op : type_->operations) {
        if (Shown(op)) add(op.name, {}, std::nullopt);
    }
    Build();
}

std::vector<std::string> OptionsConsole::Categories() const {
    std::vector<std::string> out;
    for (const auto& item : items_) {
        // Names are compared exactly here, while the sort ignores case. "Race" and "race"
        // therefore stay two categories, next to each other in order of first appearance.
        if (std::find(out.begin(), out.end(), item.category) == out.end()) out.push_back(item.category);
    }
    // Lower-case order, where "_" sorts before letters: "a_Tools", then "aa_Time", then "b_Race".
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return system::Text::ToLower(a) < system::Text::ToLower(b);
    });
    return out;
}

std::vector<std::string> OptionsConsole::Entries(std::string_view category) const {
    std::vector<std::string> out;
    for (const auto& item : items_) {
        if (item.category == category) out.push_back(item.name);
    }
    return out;
}

// Null for an operation item, which is how GetValue and SetValue turn operations away.
const system::FieldInfo* OptionsConsole::FieldOf(const Item& item) const {
    return item.isOperation || !type_ ? nullptr : type_->FindField(item.name);
}

const system::OperationInfo* OptionsConsole::OperationOf(const Item& item) const {
    return item.isOperation && type_ ? type_->FindOperation(item.name) : nullptr;
}

const OptionsConsole::Item* OptionsConsole::FindItem(std::string_view name) const {
    for (const auto& item : items_) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

std::string OptionsConsole::ReadText(const Item& item) const {
    const system::FieldInfo* field = FieldOf(item);
    if (!field || !instance_) return {};
    const system::Variant v = field->get(instance_);
    switch (field->kind) {
        case system::ValueKind::Bool: return v.AsBool() ? "True" : "False";
        case system::ValueKind::Int: return std::to_string(v.AsInt());
        case system::ValueKind::Float: return ShortText(v.AsDouble(), true);
        default: return ShortText(v.AsDouble(), false);
    }
}

std::optional<std::string> OptionsConsole::GetValue(std::string_view name) const {
    const Item* item = FindItem(name);
    // An operation gives nullopt, as an unknown name does, so callers can tell "no such property"
    // from a property with empty text.
    if (!item || !FieldOf(*item)) return std::nullopt;
    return ReadText(*item);
}

bool OptionsConsole::Invoke(std::string_view name) {
    const Item* item = FindItem(name);
    const system::OperationInfo* op = item ? OperationOf(*item) : nullptr;
    if (!op) return false;
    system::Variant result;
    try {
        // The operation's own result is discarded; the returned flag is the one that invoke
        // reports.
        return op->invoke(instance_, {}, result);
    } catch (const std::exception& e) {
        Log::Error("Options console: \"" + item->name + "\" failed: " + e.what());
        return false;
    }
}

bool OptionsConsole::SetValue(std::string_view name, std::string_view text) {
    const Item* item = FindItem(name);
    const system::FieldInfo* field = item ? FieldOf(*item) : nullptr;
    if (!field) return false;
    const std::string trimmed = system::Text::Trim(text);
    if (field->kind == system::ValueKind::Bool) {
        bool value = false;
        if (!system::Number::TryParseBool(trimmed, value)) return false;
        return field->set(instance_, system::Variant(value));
    }
    double value = 0;
    // Infinity has to be refused before the clamp, which would otherwise turn it into one of the
    // range's bounds.
    if (!system::Number::TryParseDouble(trimmed, value) || !std::isfinite(value)) return false;
    // std::clamp needs its low bound first, so min and max let a range be given either way round:
    // (10, 0) works like (0, 10).
    if (item->range) value = std::clamp(value, std::min(item->range->first, item->range->second),
                                        std::max(item->range->first, item->range->second));
    if (field->kind == system::ValueKind::Int) {
        // This test sees the clamped value. With a range of 0 to 10, "12.5" becomes 10 and is
        // written, while "7.5" is refused. The 9.0e18 limit lies below the int64 maximum of about
        // 9.22e18, so the cast that follows cannot overflow.
        if (value != std::trunc(value) || std::fabs(value) > 9.0e18) return false;
        return field->set(instance_, system::Variant(static_cast<std::int64_t>(value)));
    }
    return field->set(instance_, system::Variant(value));
}

// Expects an empty root_ and a finished items_, as SetOptions leaves them. Items are scanned once
// per category, which keeps their list order inside each foldout.
void OptionsConsole::Build() {
    for (const std::string& category : Categories()) {
        Widget& section = root_->Add(std::make_unique<Widget>(WidgetKind::Foldout, category));
        section.SetOnState(true);
        for (const Item& item : items_) {
            if (item.category != category) continue;
            // The callbacks capture this copy of the name, because they run long after the loop's
            // reference to the item has gone. They also capture this, which stays valid because
            // the console cannot be copied and owns the widgets.
            const std::string name = item.name;
            if (item.isOperation) {
                section.Add(std::make_unique<Widget>(WidgetKind::Button, name)).SetAction([this, name] { Invoke(name); });
                continue;
            }
            // FieldOf is not null here: SetOptions admits a non-operation item only after finding
            // its field.
            if (FieldOf(item)->kind == system::ValueKind::Bool) {
                Widget& box = section.Add(std::make_unique<Widget>(WidgetKind::Checkbox, name));
                box.SetBoolAction([this, name](bool on) { SetValue(name, on ? "True" : "False"); });
                // SetOnState only stores the state. Assign would run the action and write the
                // value straight back to the object.
                box.SetOnState(ReadText(item) == "True");
                continue;
            }
            Widget& field = section.Add(std::make_unique<Widget>(WidgetKind::NumberField, name));
            field.SetValueFunction([this, name] { return GetValue(name).value_or(std::string()); });
            field.SetTextAction([this, name](const std::string& text) {
                if (!SetValue(name, text)) Log::Warning("Options console: \"" + text + "\" does not fit " + name);
            });
        }
    }
    // Number fields get their value text from their value function, so they show nothing until
    // this first refresh.
    root_->Refresh();
}

}  // namespace engine::console
