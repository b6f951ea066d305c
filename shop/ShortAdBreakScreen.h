#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "shop/InterstitialRewardType.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace engine::ui
namespace engine::render {
class ParticleSystem;
}
namespace Marquel {
class Rotate;
}
class InterstitialScrollRewardItem;

// The mid-race ad break: a countdown dial while the race goes on, then the game pauses and a reel
// of prizes spins to a weighted random one; a tap grants it, the interstitial is asked for and the
// resume screen counts the race back in.
class ShortAdBreakScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr bool Duplicable = false;
    // The prize cell is this many cells from the reel's end (counting itself).
    static constexpr int PrizeFromEnd = 5;

    // The designer data of the screen (data/shop/ShortAdBreakScreen.json).
    struct Settings {
        static constexpr std::string_view DataFile = "shop/ShortAdBreakScreen.json";

        float timerDuration = 3.0f;
        int totalItemAmount = 30;
        float scrollDuration = 4.0f;
        std::vector<InterstitialRewardData> interstitialRewardDatas;

        SD_JSON_RECORD(Settings, timerDuration, totalItemAmount, scrollDuration, interstitialRewardDatas)
        static Settings Load();
    };

    engine::Ref<engine::ui::RectTransform> timerContainer;
    float timerDuration = 3.0f;
    engine::Ref<engine::ui::Image> timerFill;
    engine::Ref<engine::ui::Button> tapToContinueButton;
    engine::Ref<engine::ui::TextLabel> tapToContinueText;
    engine::Ref<engine::ui::RectTransform> noAdsBanner;
    engine::Ref<engine::ui::RectTransform> interstitialScrollRewardContainer;
    engine::Ref<engine::ui::RectTransform> interstitialScrollContentContainer;
    engine::Ref<engine::ui::ScrollRect> interstitialScroll;
    engine::Ref<InterstitialScrollRewardItem> interstitialScrollRewardItemTemplate;
    int totalItemAmount = 30;
    float scrollDuration = 4.0f;
    std::vector<InterstitialRewardData> interstitialRewardDatas;
    engine::Ref<engine::ui::RectTransform> scrollBackground;
    engine::Ref<engine::ui::RectTransform> selectionFrame;
    engine::Ref<Marquel::Rotate> timerHandle;
    engine::Ref<engine::GameObject> rays;
    engine::Ref<engine::render::ParticleSystem> confettiParticle;
    int winningElementIndex = 0;
    std::vector<engine::Ref<InterstitialScrollRewardItem>> interstitialRewardItems;
    int currentIndex = 0;
    engine::Ref<InterstitialScrollRewardItem> winningElement;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<ShortAdBreakScreen>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    void Apply(const Settings& settings);
    void Callback_OnTapToContinueClick();

    // The index of the entry drawn by `roll` (0..1) on the weights, stepping on past entries of the
    // neighbour's kind; when every entry is of that kind the drawn one stands. -1 for an empty list.
    static int DrawEntry(const std::vector<InterstitialRewardData>& table, float roll,
                         std::optional<InterstitialRewardType> neighbour);

protected:
    void Awake() override;

private:
    // Fewer than five cells is a template error: the reel gets five.
    void PlacePrize();
    void ShowReel();
    void BuildCells();
    InterstitialScrollRewardItem* MakeCell(std::optional<InterstitialRewardType> neighbour);
    void Spin();
    void OnSpinEnded();
    void ShowInterstitial();
};
