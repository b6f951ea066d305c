/*
 * Keeps a rect's height in proportion to its canvas. Awake finds the canvas and safe area, records
 * the designed height and the canvas height, and applies the first adjustment; Update repeats it
 * when the canvas height changes. Each adjustment starts from the recorded height, so repeated
 * ones do not add up.
 */
#include "core/components/AdjustRectTransformHeight.h"

#include "core/features/FeatureManager.h"
#include "platform/ui/Canvas.h"
#include "ui/screen/SafeArea.h"

namespace Trevant::Common::Utils {

void AdjustRectTransformHeight::SetUp() {
    // References that are already set are kept; only missing ones are looked up among the parents.
    if (!canvasRectTransform)
        if (auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>(true))
            canvasRectTransform =
                engine::Ref<engine::ui::RectTransform>(canvas->GetComponent<engine::ui::RectTransform>());
    if (!safeAreaRectTransform)
        if (auto* safeArea = gameObject().GetComponentInParent<SafeArea>(true))
            safeAreaRectTransform =
                engine::Ref<engine::ui::RectTransform>(safeArea->GetComponent<engine::ui::RectTransform>());
    if (engine::ui::GridLayoutGroup* grid = gridLayoutGroup.get())
        if (FeatureManager::Configuration().SkinShop.Config().IsUseCardUpgrade())
            grid->SetCellSize({grid->cellSize().x, CardUpgradeCellHeight});
}

void AdjustRectTransformHeight::Awake() {
    SetUp();
    rectTransform = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
    // Must be read before Adjust, which overwrites the size this value comes from.
    if (const engine::ui::RectTransform* own = rectTransform.get()) rectTransformHeight = own->rect().height;
    if (const engine::ui::RectTransform* canvas = canvasRectTransform.get()) screenHeight = canvas->rect().height;
    Adjust();
}

void AdjustRectTransformHeight::Update() {
    const engine::ui::RectTransform* canvas = canvasRectTransform.get();
    // Exact comparison works because screenHeight is a copy of an earlier reading of the same
    // value.
    if (!canvas || canvas->rect().height == screenHeight) return;
    screenHeight = canvas->rect().height;
    Adjust();
}

void AdjustRectTransformHeight::Adjust() {
    engine::ui::RectTransform* own = rectTransform.get();
    // A zero reference height would divide by zero below, so the rect is left as it is.
    if (!own || defaultHeight == 0.0f) return;
    // A designed height of 960 on a canvas of 2400 gives 960 * 2400 / 1920 = 1200; with a safe
    // area of 2200, half of the missing 200 comes off, leaving 1100.
    float height = rectTransformHeight * screenHeight / defaultHeight;
    const engine::ui::RectTransform* canvas = canvasRectTransform.get();
    if (const engine::ui::RectTransform* safeArea = safeAreaRectTransform.get(); safeArea && canvas)
        height -= 0.5f * (canvas->rect().height - safeArea->rect().height);
    own->SetSizeDelta({own->sizeDelta().x, height});
}

}  // namespace Trevant::Common::Utils
