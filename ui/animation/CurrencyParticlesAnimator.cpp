/*
 * Turns currency gains into icons that burst from an origin and fly to a destination. Start
 * subscribes to balance changes and begins filling the pool over several frames. A gain with an
 * origin goes through the currency overload of Play, which looks up the sprite, the icon count and
 * the target, then calls the sprite overload to animate. An icon's active flag is the pool's only
 * bookkeeping: Play activates an icon to claim it, and the end of its sequence deactivates it to
 * give it back.
 */
#include "ui/animation/CurrencyParticlesAnimator.h"

#include <algorithm>

#include "core/currency/CurrencyHUD.h"
#include "core/currency/CurrencyManager.h"
#include "core/utils/DataFile.h"
#include "core/haptic/HapticEvent.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "race/GameManager.h"
#include "ui/UiBuilding.h"

namespace Trevant::Common::Animation {

CurrencyParticlesSettings CurrencyParticlesSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<CurrencyParticlesSettings>("CurrencyParticles", DataFile);
}

void CurrencyParticlesSettings::BuildIcon(engine::GameObject& root) const {
    auto* rect = root.GetComponent<engine::ui::RectTransform>();
    if (!rect) rect = &root.AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(iconSize);
    engine::ui::Image& image = root.AddComponent<engine::ui::Image>();
    image.SetSprite(UISystem::Building::NamedSprite(icon));
    // Icons fly over other UI, so they must not catch clicks meant for what lies beneath.
    image.SetRaycastTarget(false);
}

void CurrencyParticlesAnimator::Start() {
    // Without a wallet at this point nothing is subscribed, and gains do not start bursts by
    // themselves.
    if (CurrencyManager* wallet = CurrencyManager::Instance()) {
        wallet->CurrencyBalanceChanged.Add(this, &CurrencyParticlesAnimator::OnCurrencyBalanceChanged);
        subscribed = true;
    }
    StartRoutine(FillPool());
}

void CurrencyParticlesAnimator::OnDestroy() {
    if (!subscribed) return;
    // The wallet is looked up again because it may have gone before this object.
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->CurrencyBalanceChanged.Remove(this, &CurrencyParticlesAnimator::OnCurrencyBalanceChanged);
}

// Pauses after icons 0, 10, 20 and so on to 90, ten times in all: one icon comes first, then ten
// after each pause, and the last nine after the tenth. This spreads the cost of creating them.
engine::Routine CurrencyParticlesAnimator::FillPool() {
    if (!iconTemplate) engine::Log::Error("CurrencyParticlesAnimator: no icon template; plain images fly instead");
    for (int i = 0; i < MaxCount; ++i) {
        engine::GameObject* icon = iconTemplate ? engine::Object::Instantiate(iconTemplate, &transform())
                                                : &UISystem::Building::UiObject("Icon", &gameObject());
        engine::ui::Image* image = icon->GetComponent<engine::ui::Image>();
        // A template without an image still yields a usable slot.
        if (!image) image = &icon->AddComponent<engine::ui::Image>();
        image->SetRaycastTarget(false);
        icon->SetActive(false);
        particlesPool[static_cast<std::size_t>(i)] = image;
        if (i % 10 == 0) co_await engine::NextFrame{};
    }
    // The currency overload of Play refuses to run until this is set; the sprite overload does not
    // check it and uses whatever slots are filled.
    isInitialized = true;
}

void CurrencyParticlesAnimator::OnCurrencyBalanceChanged(CurrencyType currencyType, int delta,
                                                         engine::Transform* origin) {
    // Spending, a zero change and a gain without an origin show nothing.
    if (delta > 0 && origin) Play(currencyType, delta, origin);
}

void CurrencyParticlesAnimator::Play(CurrencyType currencyType, int quantity, engine::Transform* origin) {
    if (!isInitialized || !origin) {
        engine::Log::Warning("CurrencyParticlesAnimator is not initialized or origin is null");
        return;
    }
    const CurrencyManager* wallet = CurrencyManager::Instance();
    const CurrencyView* view = wallet ? wallet->GetView(currencyType) : nullptr;
    if (!view) return;
    Play(view->Icon, NormalizeCount(quantity), origin,
         Features::ShopCurrency::CurrencyHUD::GetIconTransform(currencyType));
}

// Maps 10 to 5000 linearly onto 10 to 100 and clamps above. For 7 the result is 7; for 2505, t is
// 2495 / 4990 = 0.5, giving 10 + 90 * 0.5 = 55; for 9000, t is clamped to 1, giving 100.
int CurrencyParticlesAnimator::NormalizeCount(int count) {
    if (count < MinCount) return count;
    const float t = std::clamp(static_cast<float>(count - MinCount) / 4990.0f, 0.0f, 1.0f);
    return engine::system::Mathf::RoundToInt(static_cast<float>(MinCount) + static_cast<float>(MaxCount - MinCount) * t);
}

// Takes the first inactive icon; slots not filled yet, or whose icon was destroyed, are skipped.
engine::ui::Image* CurrencyParticlesAnimator::FreeIcon() const {
    for (const auto& icon : particlesPool) {
        if (icon && !icon->gameObject().activeSelf()) return icon.get();
    }
    return nullptr;
}

int CurrencyParticlesAnimator::ActiveCount() const {
    return static_cast<int>(std::count_if(particlesPool.begin(), particlesPool.end(), [](const auto& icon) {
        return icon && icon->gameObject().activeSelf();
    }));
}

namespace {

// Where an icon starts: the origin itself, or for an origin on a world-space canvas its point
// on the screen.
engine::Vector3 StartPoint(const engine::Transform& origin) {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::FindEnclosing(origin.gameObject());
    if (canvas && canvas->renderMode() == engine::ui::RenderMode::WorldSpace) {
        const engine::Vector2 screen = engine::ui::RectTransform::WorldToScreenPoint(canvas->eventCamera(), origin.position());
        return engine::Vector3(screen.x, screen.y, 0.0f);
    }
    return origin.position();
}

// Marks an arrival: the icon moves in front of its siblings and jumps to 1.25 scale, which the
// tween after this callback brings back to 1.
void Pulse(engine::Transform& icon) {
    icon.SetAsLastSibling();
    icon.SetLocalScale(engine::Vector3(1.25f));
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
}

}  // namespace

void CurrencyParticlesAnimator::Play(std::shared_ptr<engine::render::Sprite> icon, int count,
                                     engine::Transform* origin, engine::Transform* destination) {
    // Without a target (a currency the bar does not show) nothing can fly.
    if (!origin || !destination) return;
    const engine::Vector3 start = StartPoint(*origin);
    // Both ends are read once, so icons do not follow a destination that moves during the flight.
    const engine::Vector3 end = destination->position();
    for (int i = 0; i < count; ++i) {
        engine::ui::Image* image = FreeIcon();
        // Bursts that overlap share the pool, so a later one may be cut short here.
        if (!image) return;
        const engine::Vector2 direction = engine::Random::insideUnitCircle();
        // This scales a random point inside the unit circle, so the real spread can be shorter: a
        // point 0.5 from the centre with a distance of 120 lands 60 away.
        const float distance = engine::Random::Range(100.0f, 150.0f);
        image->SetSprite(icon);
        engine::GameObject& object = image->gameObject();
        engine::Transform& t = object.transform();
        // Activating claims the icon at once; otherwise the next pass of the loop would get the
        // same one from FreeIcon.
        object.SetActive(true);
        t.SetLocalScale(engine::Vector3(0.0f));
        t.SetPosition(start);

        engine::tween::Sequence sequence = engine::tween::Sequence::Create();
        sequence.Append(engine::tween::Move(t, start + engine::Vector3(direction, 0.0f) * distance, 0.35f)
                            .SetEase(engine::tween::Ease::OutBack));
        sequence.Join(engine::tween::Scale(t, 1.0f, 0.35f).SetEase(engine::tween::Ease::OutBack));
        // The random pause staggers the icons: each reaches the destination between 1.15 and 1.35
        // s after the start.
        sequence.AppendInterval(engine::Random::Range(0.0f, 0.2f));
        sequence.Append(engine::tween::Move(t, end, 0.8f).SetEase(engine::tween::Ease::InOutSine));
        // Only some arrivals pulse, which limits the haptics: with a count of 25 these are icons
        // 0, 10, 20 and 24.
        if (i % 10 == 0 || i == count - 1) {
            sequence.AppendCallback([&t] { Pulse(t); });
            sequence.Append(engine::tween::Scale(t, 1.0f, 0.15f));
        }
        // Must stay the last step, since deactivating makes the icon free for another burst.
        sequence.AppendCallback([&object] { object.SetActive(false); });
        // The sequence is tied to the icon's transform, which matters because its callbacks hold
        // plain references to the icon.
        sequence.SetTarget(t).SetUpdate(true);
    }
}

}  // namespace Trevant::Common::Animation
