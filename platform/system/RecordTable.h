#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine::system {

// A table from a type to the one record held for it ("the record of type T").
class RecordTable {
public:
    template <class T>
    std::shared_ptr<T> Get() const {
        auto it = records_.find(std::type_index(typeid(T)));
        return it == records_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    void Set(std::shared_ptr<T> record) {
        records_[std::type_index(typeid(T))] = std::move(record);
    }
    template <class T>
    bool Has() const {
        return records_.count(std::type_index(typeid(T))) != 0;
    }
    template <class T>
    void Remove() {
        records_.erase(std::type_index(typeid(T)));
    }
    // Untyped access for records registered in the type registry.
    std::shared_ptr<void> Get(std::type_index key) const {
        auto it = records_.find(key);
        return it == records_.end() ? nullptr : it->second;
    }
    void Set(std::type_index key, std::shared_ptr<void> record) { records_[key] = std::move(record); }
    std::size_t Count() const { return records_.size(); }
    void Clear() { records_.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> records_;
};

}  // namespace engine::system
