/*
 * Gives the UI tests screens and popups that log their own calls, and a fixture that builds a
 * world around one manager. A recording view writes its line and then runs the real base method,
 * while the fixture's subscriptions write the manager's events to the same journal, so one list
 * shows how calls and events interleave. A view's Type is the key it registers under, which is
 * what lets one class pose as another.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIManager.h"

namespace ui_test {

using Trevant::UISystem::UIManager;
using Trevant::UISystem::UIPopup;
using Trevant::UISystem::UIScreen;
using Trevant::UISystem::UITransitionParamsPtr;

// Every open and close of the recording views, and every manager event, in call order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

template <class Base>
class Recording : public Base {
public:
    std::string label;
    UITransitionParamsPtr lastParams;
    int preOpens = 0;

    // Counts without writing to the journal, so the expected lists name only opens, closes and
    // events.
    void PreOpen() override { ++preOpens; }
    void Open(bool useTransition, const UITransitionParamsPtr& params) override {
        // Written before the base call, since the base may finish at once and raise events that
        // must come later in the list.
        Journal().push_back("open " + label + (useTransition ? " +t" : " -t"));
        lastParams = params;
        Base::Open(useTransition, params);
    }
    // Overriding this overload hides the base's other Close forms; the using declaration below
    // brings them back for calls such as p.Close().
    void Close(bool useTransition, const UITransitionParamsPtr& params) override {
        Journal().push_back("close " + label + (useTransition ? " +t" : " -t"));
        lastParams = params;
        Base::Close(useTransition, params);
    }
    using Base::Close;
};

class ScreenA : public Recording<UIScreen> {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<ScreenA>(); }
};
class ScreenB : public Recording<UIScreen> {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<ScreenB>(); }
};
// Registers under ScreenA's key although it is another class.
class Impostor : public Recording<UIScreen> {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<ScreenA>(); }
};
class PopupP : public Recording<UIPopup> {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<PopupP>(); }
};
class PopupQ : public Recording<UIPopup> {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<PopupQ>(); }
};

// A world with the screen manager; views are made on demand and hidden after one frame.
class UIWorldTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The journal is a static that outlives a test, so entries of the one before must go.
        Journal().clear();
        manager = &CreateObject("UIManager").AddComponent<UIManager>();
        subscriptions.push_back(manager->OnScreenOpened.Subscribe([](UIScreen* s) { Journal().push_back("opened " + Name(s)); }));
        subscriptions.push_back(manager->OnScreenClosed.Subscribe([](UIScreen* s) { Journal().push_back("closed " + Name(s)); }));
        subscriptions.push_back(manager->OnPopupOpened.Subscribe([](UIPopup* p) { Journal().push_back("opened " + Name(p)); }));
        subscriptions.push_back(manager->OnPopupClosed.Subscribe([](UIPopup* p) { Journal().push_back("closed " + Name(p)); }));
    }
    void TearDown() override { subscriptions.clear(); }

    template <class T>
    T& MakeView(const std::string& label) {
        engine::GameObject& object = CreateObject(label);
        // Added ahead of the view, so the group is already there when the view is created.
        object.AddComponent<engine::ui::CanvasGroup>();
        T& view = object.AddComponent<T>();
        view.label = label;
        return view;
    }

    static std::string Name(engine::Component* view) { return view ? view->gameObject().name() : "none"; }

    UIManager* manager = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace ui_test
