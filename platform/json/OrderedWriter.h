#pragma once

#include "platform/json/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// Builds a JSON object whose keys stay in insertion order, for records whose key order is fixed
// (such as a large extras object with nested objects and arrays). Setting a key again replaces
// its value in place. Floats follow the record rule (0.1f is written 0.1).
class OrderedWriter {
public:
    template <class V>
    OrderedWriter& Add(std::string_view key, const V& value) {
        value_[std::string(key)] = value;
        return *this;
    }
    OrderedWriter& Add(std::string_view key, const char* value) {
        value_[std::string(key)] = std::string(value ? value : "");
        return *this;
    }
    OrderedWriter& AddNull(std::string_view key);
    OrderedWriter& AddObject(std::string_view key, const OrderedWriter& object);
    OrderedWriter& AddArray(std::string_view key, const std::vector<OrderedWriter>& objects);
    OrderedWriter& AddValue(std::string_view key, const Value& value);

    bool Has(std::string_view key) const;
    std::size_t Count() const { return value_.size(); }
    const Value& Get() const { return value_; }
    std::string ToString(bool pretty = false) const;

private:
    Value value_ = Value::object();
};

}  // namespace engine::json
