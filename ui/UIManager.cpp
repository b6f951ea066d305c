/*
 * Keeps the open screens on a stack whose last entry is the current one, and tracks one current
 * popup apart from it. Opening, going back and cleaning up close what leaves the stack and raise
 * the matching events.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace Trevant::UISystem {

void UIManager::Start() {
    IsInitialized = true;
    _setInitialized = true;
}

void UIManager::OnDestroy() {
    // An instance whose Start did not run leaves the flag alone.
    if (_setInitialized) IsInitialized = false;
}

UIScreen* UIManager::CurrentScreen() const { return screenStack.empty() ? nullptr : screenStack.back().get(); }

void UIManager::AddToScreenCache(engine::TypeKey key, UIScreen* screen) {
    auto it = screenCache.find(key);
    // The first live screen of a type is kept; an entry whose object was destroyed is replaced.
    if (it == screenCache.end() || !it->second) screenCache[key] = screen;
}

void UIManager::AddToPopupCache(engine::TypeKey key, UIPopup* popup) {
    auto it = popupCache.find(key);
    if (it == popupCache.end() || !it->second) popupCache[key] = popup;
}

void UIManager::LogNotFound(std::string_view kind, engine::TypeKey key) {
    engine::Log::Error(std::string(kind) + " of type " + std::string(key.FullName()) + " not found in scene.");
}

// The stack must not be empty. The result is null when the entry's object was destroyed.
UIScreen* UIManager::PopTop() {
    UIScreen* top = screenStack.back().get();
    screenStack.pop_back();
    return top;
}

UIScreen* UIManager::OpenScreen(UIScreen* screen, const UITransitionParamsPtr& transitionParams) {
    if (!screen) return nullptr;
    // A destroyed screen reads as absent: drop it rather than close it.
    std::erase_if(screenStack, [](const engine::Ref<UIScreen>& entry) { return !entry; });
    if (!screenStack.empty()) {
        // Already on top: no reopening and no event.
        if (screenStack.back().get() == screen) return screen;
        UIScreen* top = PopTop();
        top->Close(true, transitionParams);
        OnScreenClosed.Raise(top);
    }
    const bool stacked = std::any_of(screenStack.begin(), screenStack.end(),
                                     [screen](const engine::Ref<UIScreen>& entry) { return entry.get() == screen; });
    if (stacked) {
        // Opening A on the stack A, B, C closes C above, then B here without the transition, and
        // reopens A. The loop ends because the screen is known to be on the stack.
        while (screenStack.back().get() != screen) {
            UIScreen* above = PopTop();
            above->Close(false, nullptr);
            OnScreenClosed.Raise(above);
        }
    } else {
        screenStack.emplace_back(screen);
    }
    screen->PreOpen();
    screen->Open(true, transitionParams);
    OnScreenOpened.Raise(screen);
    return screen;
}

void UIManager::OpenFoundPopup(UIPopup* popup, const UITransitionParamsPtr& transitionParams) {
    currentPopup = popup;
    if (!popup) return;
    popup->PreOpen();
    popup->Open(true, transitionParams);
    OnPopupOpened.Raise(popup);
}

void UIManager::ClosePopup(UIPopup* popup) {
    if (!popup || popup != currentPopup.get()) return;
    popup->Close(true, nullptr);
    // Cleared before the event, so listeners find no current popup.
    currentPopup = nullptr;
    OnPopupClosed.Raise(popup);
}

void UIManager::Back() {
    std::erase_if(screenStack, [](const engine::Ref<UIScreen>& entry) { return !entry; });
    // The bottom screen stays open, as there is nothing to return to.
    if (screenStack.size() < 2) return;
    UIScreen* top = PopTop();
    top->Close(true, nullptr);
    OnScreenClosed.Raise(top);
    UIScreen* next = screenStack.back().get();
    next->PreOpen();
    next->Open(true, nullptr);
    OnScreenOpened.Raise(next);
}

void UIManager::Clean() {
    if (currentPopup) ClosePopup(currentPopup.get());
    while (!screenStack.empty()) {
        UIScreen* top = PopTop();
        // Destroyed screens are not filtered out beforehand here, so they are skipped one by one.
        if (!top) continue;
        top->Close(false, nullptr);
        OnScreenClosed.Raise(top);
    }
}

}  // namespace Trevant::UISystem
