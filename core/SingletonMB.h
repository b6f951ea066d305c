#pragma once

#include <type_traits>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/WorldLocal.h"

namespace singleton_detail {
// What a lookup that found no manager runs last: the start-up loader registers the building of
// its A/B-tested manager templates here when it is created. The fallback runs on its owner, and
// only while the owner is alive.
using TemplateFallback = void (*)(engine::Component& owner);
void SetTemplateFallback(engine::Component& owner, TemplateFallback fallback);
void RunTemplateFallback();
}  // namespace singleton_detail

// Base of the one-instance managers: T is the manager class itself. Instance() never creates a
// manager; managers come from the scenes and from the A/B-tested templates of the start-up loader.
// The first manager created registers itself and is kept across scene loads; a later one destroys
// its own object.
template <class T>
class SingletonMB : public engine::Component {
public:
    // The registered instance. While none is alive: search the loaded scenes, then run the
    // template fallback (whose managers register themselves from their creation hooks). May still
    // be null. Re-entrant: the search and the fallback may run hooks that look managers up again.
    //
    // A search that found none holds until a manager of this type (or of a type deriving from it)
    // is created, so an absent manager costs no scan of the scene per lookup. Managers that exist
    // but were not found (on inactive objects) register from their creation hooks when active.
    //
    // Main thread only, as are the objects it finds and the world-local state it reads (Awake
    // registers unguarded too), so it takes no lock: racers look managers up every physics step.
    static T* Instance() {
        if (!instance) {
            if (!*searchedInVain) {
                instance = engine::Object::FindObjectOfType<T>();
                searchedInVain = !instance;
            }
            if (!instance) singleton_detail::RunTemplateFallback();
        }
        return instance.get();
    }

protected:
    SingletonMB() { searchedInVain = false; }
    SingletonMB(const SingletonMB& other) : engine::Component(other) { searchedInVain = false; }

    // Subclasses that override it call this first.
    void Awake() override {
        static_assert(std::is_base_of_v<SingletonMB<T>, T>, "SingletonMB<T> takes the deriving manager as T");
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = self;
            engine::Object::DontDestroyOnLoad(gameObject());
        } else if (instance.get() != self) {
            engine::Object::Destroy(gameObject());
        }
        // Otherwise a lookup found this manager before its hook ran: it stays registered, but its
        // object is not moved out of its scene.
    }

private:
    // Liveness handle: a destroyed manager reads as absent and the next Instance() searches again.
    static inline engine::Ref<T> instance;
    // The last search found no manager and none has been created since (in this world).
    static inline engine::WorldLocal<bool> searchedInVain{false};
};
