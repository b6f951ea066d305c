#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/TextLabel.h"

// The revive screen's ways out under the always-on revive-screen flow: home, "no thanks" and
// restart, and the "no thanks" label.
class ReviveScreenFlowManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> homeButton;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::GameObject> restartButton;
    engine::Ref<engine::ui::TextLabel> noThanksButtonText;

    void ChangeNoThanksButtonText(std::string_view message) {
        engine::Log::Info("Revive no thanks button text changed to " + std::string(message));
        if (engine::ui::TextLabel* label = noThanksButtonText.get()) label->SetText(message);
    }
};
