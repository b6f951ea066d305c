#pragma once

#include "platform/console/Widget.h"
#include "platform/system/TypeRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::console {

// How one member of the options object shows in the options console.
struct OptionEntry {
    std::string name;      // a registered field or operation of the object's type
    std::string category;  // empty: "Default"
    std::optional<std::pair<double, double>> range;  // written values are clamped to it
};

// The options console: lists the operations (buttons) and the int, float and bool properties of
// one registered options object, found through the type registry, grouped by category. Categories
// sort by name ignoring case ("a_", "aa_", "b_" prefixes order them); entries keep the order they are listed in. Members the list does not
// name follow in "Default". Only parameterless public operations and bool, int, float or double
// fields are shown.
class OptionsConsole {
public:
    OptionsConsole() = default;
    OptionsConsole(const OptionsConsole&) = delete;
    OptionsConsole& operator=(const OptionsConsole&) = delete;

    // The object must outlive its registration (or be replaced or cleared first). A type the
    // registry does not know is logged and leaves the console empty.
    template <class T>
    void SetOptions(T& object, std::vector<OptionEntry> entries = {}) {
        SetOptions(static_cast<void*>(&object), system::TypeRegistry::Find<T>(), std::move(entries));
    }
    void SetOptions(void* instance, const system::TypeInfo* type, std::vector<OptionEntry> entries);
    void Clear();
    bool HasOptions() const { return instance_ != nullptr; }

    // The sheet: a root holding one foldout per category. Values are read again on Refresh.
    Widget& Root() { return *root_; }
    void Refresh() { root_->Refresh(); }
    std::vector<std::string> Categories() const;
    // Entry names of a category, in order.
    std::vector<std::string> Entries(std::string_view category) const;

    // Runs an operation; false when there is no such operation shown.
    bool Invoke(std::string_view name);
    // Writes a property from text ("12", "0.5", "true"), clamped to its range; false when the
    // text does not fit the property's type or there is no such property.
    bool SetValue(std::string_view name, std::string_view text);
    std::optional<std::string> GetValue(std::string_view name) const;

private:
    struct Item {
        std::string name;
        std::string category;
        std::optional<std::pair<double, double>> range;
        bool isOperation = false;
    };
    // Looked up on each use: the registry's member tables may grow after registration.
    const system::FieldInfo* FieldOf(const Item& item) const;
    const system::OperationInfo* OperationOf(const Item& item) const;
    const Item* FindItem(std::string_view name) const;
    std::string ReadText(const Item& item) const;
    void Build();

    void* instance_ = nullptr;
    const system::TypeInfo* type_ = nullptr;
    std::vector<Item> items_;
    std::unique_ptr<Widget> root_ = std::make_unique<Widget>(WidgetKind::Root, "Options");
};

}  // namespace engine::console
