/*
 * Sets up a world with a HUD in which toasters can be raised and read back without a scene file.
 * SetUp joins the two layouts to the newer view, hands both views to the manager and marks the
 * game as started. A test then registers the kinds it needs through SideTemplates, builds its
 * payloads with Coin or by hand, and reads the shown toasters through SideRewards. The raw
 * pointers lead to objects and components of the world, so they hold only as long as those do.
 */
#pragma once

// The race toasters: the toaster manager with both views, the toaster view's side and middle
// lists with a text template per kind, and the older view with its one template.

#include <memory>
#include <string>
#include <vector>

#include "core/features/FeatureManager.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "screens/notifications/GameplayNotification.h"
#include "screens/notifications/InGameNotificationManager.h"
#include "screens/notifications/NewNotificationView.h"
#include "screens/notifications/NotificationView.h"
#include "ui/layout/AnimatedLayoutItemAnimator.h"

namespace screens_testing {

class ToasterFixture : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The fixture keeps a share of the configuration, so a test can switch a feature after the
        // manager already has it, as the emoji flag is here.
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        configuration->EmojiConfig.Config().IsEnabled = true;
        templates = &CreateObject("Templates");
        // Switched off before the first child is added, so the templates made under it are
        // inactive in the hierarchy and serve as patterns, not as visible toasters.
        templates->SetActive(false);

        engine::GameObject& hud = CreateObject("Hud");
        hud.AddComponent<engine::ui::RectTransform>();
        side = &AddLayout(hud, "Side");
        middle = &AddLayout(hud, "Middle");
        engine::GameObject& viewObject = CreateObject("Toasters", &hud.transform());
        view = &viewObject.AddComponent<NewNotificationView>();
        view->_sideNotifications._layout = side;
        view->_middleNotifications._layout = middle;

        engine::GameObject& oldObject = CreateObject("OldToasters", &hud.transform());
        oldObject.AddComponent<engine::ui::RectTransform>();
        oldView = &oldObject.AddComponent<NotificationView>();

        manager = &CreateObject("InGameNotificationManager").AddComponent<InGameNotificationManager>();
        manager->_newNotificationView = view;
        manager->_oldNotificationView = oldView;
        *GameManager::GameStarted = true;
    }

    AnimatedToastersVerticalLayout& AddLayout(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = CreateObject(name, &parent.transform());
        object.AddComponent<engine::ui::RectTransform>().SetSizeDelta({600.0f, 800.0f});
        return object.AddComponent<AnimatedToastersVerticalLayout>();
    }

    template <class T = NotificationText>
    T& MakeTemplate(const std::string& name) {
        engine::GameObject& root = CreateObject(name, &templates->transform());
        root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({300.0f, 80.0f});
        root.AddComponent<AnimatedLayoutItemAnimator>();
        T& toaster = root.AddComponent<T>();
        // The label and icon fields belong to NotificationText, so this branch is compiled just
        // for it and types derived from it; another T gets the bare root with its animator. The
        // title holds the template's own name, so the template can be recognised by its text.
        if constexpr (std::is_base_of_v<NotificationText, T>) {
            engine::GameObject& title = CreateObject("Title", &root.transform());
            title.AddComponent<engine::ui::RectTransform>();
            toaster._titleText = &title.AddComponent<engine::ui::TextLabel>();
            toaster._titleText->SetText(name);
            engine::GameObject& reward = CreateObject("Reward", &root.transform());
            reward.AddComponent<engine::ui::RectTransform>();
            toaster._rewardText = &reward.AddComponent<engine::ui::TextLabel>();
            engine::GameObject& icon = CreateObject("Icon", &root.transform());
            icon.AddComponent<engine::ui::RectTransform>();
            toaster._icon = &icon.AddComponent<engine::ui::Image>();
        }
        return toaster;
    }

    // Side text toasters for the kinds.
    void SideTemplates(std::initializer_list<NotificationType> types) {
        // The kind's number goes into the name: a kind with value 3 gets a template called Side3,
        // with Side3 as its title.
        for (NotificationType type : types)
            view->_sideNotifications._templates.push_back(
                {type, &MakeTemplate("Side" + std::to_string(static_cast<int>(type)))});
        // Runs after the whole batch is in the list. Calling this method again adds to the same
        // list and runs Init once more.
        view->_sideNotifications.Init();
    }

    static std::shared_ptr<NotifInfo> Coin(NotificationType type, int amount) {
        return std::make_shared<NotifInfoCoin>(type, amount);
    }

    // The reward texts of the side list's toasters, from the top.
    std::vector<std::string> SideRewards() const {
        std::vector<std::string> texts;
        // The cast is unchecked at run time, so the side list may hold only NotificationText
        // toasters, which is what SideTemplates makes. An entry without an element adds nothing,
        // so the result can be shorter than the list.
        for (const auto& entry : side->ActiveItems)
            if (auto* text = static_cast<NotificationText*>(entry.element.get())) texts.push_back(text->_rewardText->text());
        return texts;
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    engine::GameObject* templates = nullptr;
    AnimatedToastersVerticalLayout* side = nullptr;
    AnimatedToastersVerticalLayout* middle = nullptr;
    NewNotificationView* view = nullptr;
    NotificationView* oldView = nullptr;
    InGameNotificationManager* manager = nullptr;
};

}  // namespace screens_testing
