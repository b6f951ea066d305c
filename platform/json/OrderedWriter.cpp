/*
 * Fills one ordered object key by key; the adders return the writer itself so that calls can be
 * chained. Nested writers are copied in, so later changes to them do not reach the parent.
 */
#include "platform/json/OrderedWriter.h"

namespace engine::json {

OrderedWriter& OrderedWriter::AddNull(std::string_view key) {
    value_[std::string(key)] = nullptr;
    return *this;
}

OrderedWriter& OrderedWriter::AddObject(std::string_view key, const OrderedWriter& object) {
    value_[std::string(key)] = object.value_;
    return *this;
}

OrderedWriter& OrderedWriter::AddArray(std::string_view key, const std::vector<OrderedWriter>& objects) {
    // Starting from an explicit array makes an empty list come out as [] rather than null.
    Value array = Value::array();
    for (const auto& o : objects) array.push_back(o.value_);
    value_[std::string(key)] = std::move(array);
    return *this;
}

OrderedWriter& OrderedWriter::AddValue(std::string_view key, const Value& value) {
    value_[std::string(key)] = value;
    return *this;
}

bool OrderedWriter::Has(std::string_view key) const { return value_.contains(std::string(key)); }

std::string OrderedWriter::ToString(bool pretty) const { return Json::Dump(value_, pretty); }

}  // namespace engine::json
