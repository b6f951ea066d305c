#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/SingletonMB.h"
#include "core/currency/CurrencyType.h"
#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"

namespace Trevant::Common::Animation {

// The flying icon (designer data): its size and the picture it shows until a burst gives it the
// currency's own.
struct CurrencyParticlesSettings {
    engine::Vector2 iconSize{96.0f, 96.0f};
    std::string icon;

    static constexpr std::string_view DataFile = "ui/CurrencyParticles.json";
    // The designer file; a missing or unreadable one is logged and gives the defaults.
    static CurrencyParticlesSettings Load();
    // Fills a template root: an image of the icon's size that takes no clicks.
    void BuildIcon(engine::GameObject& root) const;

    SD_JSON_RECORD(CurrencyParticlesSettings, iconSize, icon)
};

// Shows earned currency travelling to the currency bar: every gain that comes with an origin
// bursts icons of its currency out of the origin and flies them to the currency's bar icon, 10 to
// 100 of them by the amount, from a pool of 100 that fills over the first ten frames.
class CurrencyParticlesAnimator : public SingletonMB<CurrencyParticlesAnimator> {
public:
    static constexpr int MinCount = 10;
    static constexpr int MaxCount = 100;

    // The icon each pool slot is made from: an image object.
    engine::Template iconTemplate;

    void Play(CurrencyType currencyType, int quantity, engine::Transform* origin);
    // Up to `count` icons with that sprite; fewer when the pool runs out.
    void Play(std::shared_ptr<engine::render::Sprite> icon, int count, engine::Transform* origin,
              engine::Transform* destination);
    // Icons for an amount: the amount itself below 10, then 10 to 100 for 10 to 5000.
    static int NormalizeCount(int count);

    bool IsInitialized() const { return isInitialized; }
    // Pool icons in flight.
    int ActiveCount() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCurrencyBalanceChanged(CurrencyType currencyType, int delta, engine::Transform* origin);
    engine::Routine FillPool();
    engine::ui::Image* FreeIcon() const;

    bool isInitialized = false;
    std::array<engine::Ref<engine::ui::Image>, MaxCount> particlesPool;
    bool subscribed = false;
};

}  // namespace Trevant::Common::Animation
