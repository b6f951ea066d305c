#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

#include <exception>
#include <vector>

namespace engine::ui {

// Sends a UI event to the handlers of an object. A handler that throws is logged and the others
// still run.
class ExecuteEvents {
public:
    // Runs `call(handler)` on every active and enabled component of the object implementing H,
    // in component order; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& call) {
        if (!object || !object->IsAlive()) return false;
        std::vector<Ref<Component>> handlers;
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            Component& c = object->componentAt(i);
            if (dynamic_cast<H*>(&c) && c.isActiveAndEnabled()) handlers.emplace_back(&c);
        }
        for (const Ref<Component>& ref : handlers) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            Guard(*c, [&] { call(*dynamic_cast<H*>(c)); });
        }
        return !handlers.empty();
    }

    // The object itself or its nearest ancestor with a handler for H; null when none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* go = object; go; go = go->parentObject())
            if (CanHandle<H>(*go)) return go;
        return nullptr;
    }

    template <class H>
    static bool CanHandle(const GameObject& object) {
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component& c = object.componentAt(i);
            if (dynamic_cast<H*>(&c) && c.isActiveAndEnabled()) return true;
        }
        return false;
    }

    // Sends to the nearest handler up from the object; returns the object that handled it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, call);
        return target;
    }

private:
    static void Report(const Component& c, const char* what);
    template <class F>
    static void Guard(const Component& c, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Report(c, e.what());
        } catch (...) {
            Report(c, "unknown error");
        }
    }
};

}  // namespace engine::ui
