#pragma once

#include <functional>

#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/transitions/CircularTransition.h"
#include "ui/views/UIPopup.h"

namespace Trevant::Common::View {

// The full-screen cover shown while the game switches state. It opens and closes itself, outside
// the screen manager's popup slot, so whatever is open stays open beneath it. Once covered it
// runs the pending loading action once, then uncovers when the finish condition holds.
class LoadingView : public UISystem::UIPopup {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // The cover registered with the screen manager, or null.
    static LoadingView* Instance();
    // Covers, runs `loadingCallback` once covered, waits for `loadingFinishedCondition` (none:
    // uncovers at once), uncovers. Without a cover the action runs at once.
    static void Show(Action loadingCallback, Condition loadingFinishedCondition, bool inTransition, bool outTransition);
    void Hide();

    engine::TypeKey Type() const override { return engine::TypeKey::Of<LoadingView>(); }
    void OnOpened() override;

    // The wipe, set when the view is built.
    engine::Ref<UISystem::Transitions::CircularTransition> _transition;

private:
    void ShowCover(Action loadingCallback, Condition loadingFinishedCondition, bool inTransition, bool outTransition);
    engine::Routine WaitForCondition();

    Action _loadingCallback;
    Condition _loadingFinishedCondition;
    bool _inTransition = false;
    bool _outTransition = false;
    engine::RoutineHandle _wait;
};

}  // namespace Trevant::Common::View
