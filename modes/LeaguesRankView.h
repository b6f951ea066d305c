#pragma once

#include <map>
#include <string>

#include "modes/LeaguesConfiguration.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class ShineEffect;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Leagues {

// A league badge: beside each rank storey of the tower, and on the league-up popup.
class LeaguesRankView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> _rankImage;
    engine::Ref<engine::ui::ShineEffect> _shiny;
    engine::Ref<engine::ui::TextLabel> _rankTitle;

    // The badge's 3D model (`canHave3DView`, when the league has one) replaces its image.
    void SetData(const LeaguesRankData& rankData, bool enableShiny, bool canHave3DView);
    void ActivateShiny(bool activate);
    const LeaguesRankData& Data() const { return _data; }
    // The parameters of the badge's translated text ("PERCENTAGE").
    const std::map<std::string, std::string>& LocalizationParams() const { return _localizationParams; }
    engine::GameObject* Model() const { return _model.get(); }
    static engine::Color RankColor(const LeaguesRankData& rank);

private:
    LeaguesRankData _data;
    std::map<std::string, std::string> _localizationParams;
    engine::Ref<engine::GameObject> _model;
};

}  // namespace Trevant::Features::Leagues
