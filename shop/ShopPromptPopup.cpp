/*
 * Fills a popup with a working copy of a shop row and routes taps on it to the original.
 * SetContent pairs each copied view with its original by position and hands that pair to the click
 * handler. TryBuy then closes the popup, opens the shop tab and schedules the scroll and the
 * purchase, which look their targets up again when they fire.
 */
#include "shop/ShopPromptPopup.h"

#include <vector>

#include "core/utils/Utilities.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "shop/BundleView.h"
#include "shop/IAPShopScreen.h"
#include "shop/MultiPackView.h"
#include "shop/ShopPromptManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

void ShopPromptPopup::SetContent(engine::GameObject& content) {
    engine::ui::RectTransform* container = contentContainer.get();
    engine::Transform& parent = container ? container->transform() : transform();
    // Runs backwards, so the indices still to visit stay valid even if a child leaves the list at
    // once.
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent.GetChild(i)->gameObject());
    _copiedClicks.value.clear();
    engine::GameObject* copy = engine::Object::Instantiate(content, &parent);
    if (!copy) return;
    // In hierarchy order, inactive ones too: a copy and its original list their views alike.
    const std::vector<MultiPackView*> copies = copy->GetComponentsInChildren<MultiPackView>(true);
    const std::vector<MultiPackView*> originals = content.GetComponentsInChildren<MultiPackView>(true);
    const engine::Ref<engine::GameObject> row(&content);
    for (std::size_t i = 0; i < copies.size() && i < originals.size(); ++i) {
        MultiPackView& view = *copies[i];
        if (i == 0)
            if (engine::ui::TextLabel* title = titleText.get()) title->SetText(view.Title());
        view.DoIdleSequence();
        view.ToggleTitleContainer(false);
        if (auto* button = view.gameObject().GetComponent<engine::ui::Button>()) {
            // Leaves the handler added below to answer the tap, so the purchase goes through the
            // original view, not the copy.
            button->onClick.Clear();
            const engine::Ref<MultiPackView> original(originals[i]);
            const engine::Ref<ShopPromptPopup> self(this);
            _copiedClicks.value.push_back(button->onClick.Subscribe([self, row, original] {
                if (ShopPromptPopup* popup = self.get()) popup->TryBuy(row, original);
            }));
        }
        if (auto* bundle = dynamic_cast<BundleView*>(&view)) bundle->DiscountHighlight();
    }
}

void ShopPromptPopup::TryBuy(const engine::Ref<engine::GameObject>& content,
                             const engine::Ref<MultiPackView>& originalMultiPack) {
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->ClosePopup(this);
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<IAPShopScreen>();
    ShopPromptManager* manager = ShopPromptManager::Instance();
    if (!manager) return;
    // Scheduled on the manager, because this popup has just been closed. The scroll starts at 0.25
    // s and the purchase at 1 s, which leaves 0.75 s between them.
    Utilities::Invoke(
        *manager,
        [content] {
            auto* ui = Trevant::UISystem::UIManager::Instance();
            auto* shop = ui ? ui->GetScreen<IAPShopScreen>() : nullptr;
            engine::GameObject* row = content.get();
            if (shop && row) shop->FocusOnRow(row->GetComponent<engine::ui::RectTransform>());
        },
        FocusDelaySeconds);
    Utilities::Invoke(
        *manager,
        [originalMultiPack] {
            // The original may be gone after the delay; then nothing is bought.
            if (MultiPackView* view = originalMultiPack.get()) view->TryBuy();
        },
        BuyDelaySeconds);
}
