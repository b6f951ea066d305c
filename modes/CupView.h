#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

class CupData;
class CupProgressView;

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class TextLabel;
}  // namespace engine::ui
namespace Trevant::Common::Utils {
class Grayscale;
}  // namespace Trevant::Common::Utils

// Named parameters of an entry's translated texts ("PERCENTAGE"); each label shows its text with
// the parameters applied.
class LocalizationParamsManager : public engine::Component {
public:
    // A label and the text it shows, "{[NAME]}" standing for a parameter.
    struct Target {
        engine::Ref<engine::ui::TextLabel> label;
        std::string text;
    };
    std::vector<Target> targets;

    void SetParameterValue(const std::string& name, const std::string& value);
    const std::map<std::string, std::string>& Parameters() const { return _parameters; }

private:
    std::map<std::string, std::string> _parameters;
};

// One cup of the cup screen: world picture, title, dots, share of players and the player's marker
// on the current cup, whose play button alone is interactable.
class CupView : public engine::Component {
public:
    enum class State { Completed, Active, Locked };

    static constexpr float RewardOffsetX = 50.0f, RewardOffsetY = 10.0f;

    engine::Ref<engine::ui::Image> _worldImage;
    // Labels that show the title together.
    std::vector<engine::Ref<engine::ui::TextLabel>> _cupTitle;
    engine::Ref<engine::GameObject> _activeState;
    engine::Ref<engine::GameObject> _completedState;
    engine::Ref<engine::GameObject> _lockedState;
    engine::Ref<engine::GameObject> _reward;
    engine::Ref<engine::ui::Button> _cupButton;
    engine::Ref<CupProgressView> _progressView;
    engine::Ref<engine::GameObject> _playersTop;
    engine::Ref<engine::GameObject> _playerProfileAnchor;
    engine::Ref<Trevant::Common::Utils::Grayscale> _grayscale;
    engine::Ref<LocalizationParamsManager> _localizationParamsManager;

    static State StateOf(const CupData& cup);

    void SetCup(const CupData& cup, int playersPercent);
    void UpdateCup(const CupData& cup);
    // The current cup: its button plays, the player's marker stands on it.
    void Select(engine::GameObject& playerProfileView);
    void UpdateRewardPosition();
    State Shown() const { return _state; }

protected:
    void Start() override;

private:
    void SetState(State state);
    void OnCupClicked();

    State _state = State::Locked;
    engine::PerInstance<engine::Subscription> _click;
};
