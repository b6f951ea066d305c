/*
 * Fills a league badge from one rank's data, as a sprite or as a 3D model standing in the sprite's
 * place. SetData may be called again on the same badge: it replaces the earlier model, image,
 * title and percentage. ActivateShiny then turns the shine on or off without touching the rest.
 */
#include "modes/LeaguesRankView.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::Leagues {

engine::Color LeaguesRankView::RankColor(const LeaguesRankData& rank) {
    // A channel missing from the list counts as 1, so three entries give an opaque colour and an
    // empty list gives white.
    const auto at = [&](std::size_t i) { return i < rank.Color.size() ? rank.Color[i] : 1.0f; };
    return engine::Color(at(0), at(1), at(2), at(3));
}

void LeaguesRankView::SetData(const LeaguesRankData& rankData, bool enableShiny, bool canHave3DView) {
    _data = rankData;
    engine::ui::Image* image = _rankImage.get();
    if (image) {
        image->SetSprite(rankData.IconSprite());
        // An earlier call may have hidden the image behind a model, so it is switched on again
        // before the model is tried.
        image->SetEnabled(true);
    }
    if (engine::GameObject* old = _model.get()) engine::Object::Destroy(old);
    _model = nullptr;
    if (canHave3DView && !rankData.ViewPrefab.empty()) {
        const engine::Template model = engine::TemplateRegistry::Current().Find(rankData.ViewPrefab);
        engine::Transform* parent = image ? &image->transform() : &transform();
        if (engine::GameObject* shown = model ? engine::Object::Instantiate(model, parent) : nullptr) {
            shown->transform().SetLocalPosition(engine::Vector3(0.0f));
            shown->transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            shown->transform().SetLocalScale(engine::Vector3(1.0f));
            _model = shown;
            // Hidden only once a model really exists; with no prefab name, no template or a failed
            // instantiation the sprite stays visible.
            if (image) image->SetEnabled(false);
        }
    }
    if (engine::ui::ShineEffect* shine = _shiny.get()) shine->SetEnabled(enableShiny);
    if (engine::ui::TextLabel* title = _rankTitle.get()) {
        title->SetText(rankData.RankName);
        title->SetColor(RankColor(rankData));
    }
    // Rounded down to a whole number: 12.9 is shown as "12".
    _localizationParams["PERCENTAGE"] = std::to_string(static_cast<int>(std::floor(rankData.Percentage)));
}

void LeaguesRankView::ActivateShiny(bool activate) {
    engine::ui::ShineEffect* shine = _shiny.get();
    if (!shine) return;
    shine->SetEnabled(activate);
    if (activate)
        shine->Play();
    else
        shine->Stop();
}

}  // namespace Trevant::Features::Leagues
