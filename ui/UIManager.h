#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TypeKey.h"
#include "platform/runtime/WorldLocal.h"
#include "ui/views/UIPopup.h"
#include "ui/views/UIScreen.h"

namespace Trevant::UISystem {

// Owner of every screen and popup: finds and caches them by type key, keeps the current screen on
// a stack and at most one current popup, and raises an event after each open and close. It also
// hosts routines of UI parts that must not depend on their own object being active.
class UIManager : public SingletonMB<UIManager> {
public:
    // True from the manager's first frame on.
    static inline engine::WorldLocal<bool> IsInitialized{false};

    engine::Event<UIScreen*> OnScreenOpened;
    engine::Event<UIScreen*> OnScreenClosed;
    engine::Event<UIPopup*> OnPopupOpened;
    engine::Event<UIPopup*> OnPopupClosed;

    // Top of the stack, or null.
    UIScreen* CurrentScreen() const;
    UIPopup* CurrentPopup() const { return currentPopup.get(); }

    // First registration under a key wins.
    void AddToScreenCache(engine::TypeKey key, UIScreen* screen);
    void AddToPopupCache(engine::TypeKey key, UIPopup* popup);

    // The view registered under T's key (null when it is not a T), else an active T found in the
    // loaded scenes (then cached), else null with an error logged.
    template <class T>
    T* GetScreen() {
        return Lookup<T>(screenCache, "Screen");
    }
    template <class T>
    T* GetPopup() {
        return Lookup<T>(popupCache, "Popup");
    }

    UIScreen* OpenScreen(UIScreen* screen, const UITransitionParamsPtr& transitionParams);
    // Null, with nothing opened or closed, when no T is found.
    template <class T>
    T* OpenScreen(const UITransitionParamsPtr& transitionParams = nullptr) {
        return static_cast<T*>(OpenScreen(GetScreen<T>(), transitionParams));
    }
    // Closes the current popup, then opens T; null (and no popup current) when no T is found.
    template <class T>
    T* OpenPopup(const UITransitionParamsPtr& transitionParams = nullptr) {
        if (currentPopup) ClosePopup(currentPopup.get());
        T* popup = GetPopup<T>();
        OpenFoundPopup(popup, transitionParams);
        return popup;
    }
    // Only the current popup closes; any other is ignored.
    void ClosePopup(UIPopup* popup);
    void Back();
    // Closes the current popup (with transition) and every stacked screen (without).
    void Clean();

    std::size_t StackSize() const { return screenStack.size(); }

protected:
    void Start() override;
    // A manager that is gone no longer reports the UI as ready.
    void OnDestroy() override;

private:
    template <class T, class View>
    T* Lookup(std::unordered_map<engine::TypeKey, engine::Ref<View>>& cache, std::string_view kind) {
        const engine::TypeKey key = engine::TypeKey::Of<T>();
        auto it = cache.find(key);
        if (it != cache.end() && it->second) return dynamic_cast<T*>(it->second.get());
        T* found = engine::Object::FindObjectOfType<T>();
        if (!found) {
            LogNotFound(kind, key);
            return nullptr;
        }
        cache[key] = found;
        return found;
    }
    static void LogNotFound(std::string_view kind, engine::TypeKey key);
    void OpenFoundPopup(UIPopup* popup, const UITransitionParamsPtr& transitionParams);
    UIScreen* PopTop();

    std::unordered_map<engine::TypeKey, engine::Ref<UIScreen>> screenCache;
    std::unordered_map<engine::TypeKey, engine::Ref<UIPopup>> popupCache;
    std::vector<engine::Ref<UIScreen>> screenStack;
    engine::Ref<UIPopup> currentPopup;
    bool _setInitialized = false;
};

}  // namespace Trevant::UISystem
