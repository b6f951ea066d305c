#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace Kelmor::Utils {

// Deep copies: values are copied, owned and shared objects are copied in turn (a missing one stays
// missing), lists element by element. Objects reached twice are copied twice; a cyclic graph is
// not supported.
class ObjectExtension {
public:
    ObjectExtension() = delete;

    template <class T>
    static T DeepCopy(const T& obj) {
        return obj;
    }
    template <class T>
    static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& obj) {
        if (!obj) return nullptr;
        return std::make_shared<T>(DeepCopy(*obj));
    }
    template <class T>
    static std::unique_ptr<T> DeepCopy(const std::unique_ptr<T>& obj) {
        if (!obj) return nullptr;
        return std::make_unique<T>(DeepCopy(*obj));
    }
    template <class T>
    static std::vector<T> DeepCopy(const std::vector<T>& obj) {
        std::vector<T> copy;
        copy.reserve(obj.size());
        for (const T& element : obj) copy.push_back(DeepCopy(element));
        return copy;
    }
};

}  // namespace Kelmor::Utils
