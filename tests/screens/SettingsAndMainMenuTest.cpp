/*
 * Checks that the settings popup stores its switches and nickname through DataManager, and that
 * the main menu shows its buttons and widgets according to the flow and the feature configuration.
 * Storage is kept in memory, so tests read the keys straight from KeyValueStore. Views are put
 * together by hand, and user input is given by raising the events of buttons and fields.
 * Components begin listening on their first frame, so a frame has to be stepped before such an
 * event is raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventBus.h"
#include "core/components/SettingsToggle.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/Browser.h"
#include "screens/MainMenuScreen.h"
#include "screens/SettingsPopup.h"

namespace {

using engine::storage::KeyValueStore;
using Step = Trevant::Features::FTUE::Feature;

class SettingsAndMainMenuTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Comes before the DataManager is created, as that reads the stored settings when it
        // starts.
        KeyValueStore::UseInMemory();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        FeatureManager::Initialize([] { return 1; });  // the first race
        data = &CreateObject("DataManager").AddComponent<DataManager>();
    }

    // Adds the view last, so that its rect, canvas and canvas group are already on the object when
    // the view starts.
    template <class View>
    View& AddView(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject& object = CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        return object.AddComponent<View>();
    }

    Game::SettingsToggle& Toggle(SettingsPopup& popup, const char* name) {
        engine::GameObject& object = CreateObject(name, &popup.transform());
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Image>();
        auto& toggle = object.AddComponent<Game::SettingsToggle>();
        // The toggle has no button until this line, which does no harm while the popup sits under
        // an inactive holder.
        toggle.button = &object.AddComponent<engine::ui::Button>();
        return toggle;
    }

    // The popup as its layout builds it: inactive until every part is wired.
    SettingsPopup& BuildPopup() {
        engine::GameObject& holder = CreateObject("Holder");
        holder.SetActive(false);
        auto& popup = AddView<SettingsPopup>("Settings", &holder.transform());
        popup.soundToggle = &Toggle(popup, "Sound");
        popup.musicToggle = &Toggle(popup, "Music");
        popup.vibrationToggle = &Toggle(popup, "Vibration");
        popup.notificationToggle = &Toggle(popup, "Notification");
        engine::GameObject& field = CreateObject("Name", &popup.transform());
        field.AddComponent<engine::ui::RectTransform>();
        popup.inputField = &field.AddComponent<engine::ui::InputField>();
        engine::GameObject& community = CreateObject("Community", &popup.transform());
        community.AddComponent<engine::ui::RectTransform>();
        community.AddComponent<engine::ui::Image>();
        popup.communityButton = &community.AddComponent<engine::ui::Button>();
        // Activating the holder wakes the popup and its toggles together, with every reference
        // set. After the frame the popup is hidden again, so a test opens or activates it before
        // it uses the toggles.
        holder.SetActive(true);
        StepFrames(1);
        return popup;
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    DataManager* data = nullptr;
};

TEST_F(SettingsAndMainMenuTest, TheSwitchesAreStoredAndReadBack) {
    DataManager::SetSFX(true);
    DataManager::SetMusic(true);
    DataManager::SetHaptic(true);
    DataManager::SetNotification(true);
    SettingsPopup& popup = BuildPopup();
    int enabled = 0, disabled = 0;
    // Subscribed after the popup is built, so the activation and hiding during its construction
    // are not counted.
    auto s = EventBus::OnSettingPanelEnabled->Subscribe([&](bool on) { ++(on ? enabled : disabled); });
    // The popup hid itself on its first frame.
    popup.gameObject().SetActive(true);
    popup.gameObject().SetActive(false);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(disabled, 1);

    popup.Open(false, nullptr);
    StepFrames(1);  // the toggles' first frame: they listen to their buttons from then on
    // Two of the four switches are tapped. The untouched ones show further down that each toggle
    // writes its own setting alone.
    for (auto* toggle : {popup.soundToggle.get(), popup.vibrationToggle.get()}) {
        EXPECT_TRUE(toggle->IsOn());
        toggle->button->onClick.Raise();
    }
    EXPECT_FALSE(DataManager::IsSFXActive());
    EXPECT_FALSE(DataManager::IsHapticActive());
    // The default of -1 tells a missing key from a stored 0, so this proves that the switch was
    // written and not merely absent.
    EXPECT_EQ(KeyValueStore::GetInt(DataManager::SfxKey, -1), 0);
    EXPECT_EQ(KeyValueStore::GetInt(DataManager::HapticKey, -1), 0);
    EXPECT_EQ(KeyValueStore::GetInt(DataManager::MusicKey, -1), 1);

    // A new session reads what was stored, and the popup shows it.
    engine::Object::Destroy(data->gameObject());
    // The frame lets the destroyed manager go before a second one takes its place. From here on
    // data points to a destroyed component and is not used again.
    StepFrames(1);
    CreateObject("DataManager2").AddComponent<DataManager>();
    EXPECT_FALSE(DataManager::IsSFXActive());
    EXPECT_TRUE(DataManager::IsMusicActive());
    // Opening the popup again refreshes its toggles from the new manager's values: sound and
    // vibration off, music and notifications on.
    popup.Open(false, nullptr);
    EXPECT_FALSE(popup.soundToggle->IsOn());
    EXPECT_TRUE(popup.musicToggle->IsOn());
    EXPECT_FALSE(popup.vibrationToggle->IsOn());
    EXPECT_TRUE(popup.notificationToggle->IsOn());
}

TEST_F(SettingsAndMainMenuTest, TheNicknameIsStoredAndAnEmptyOneBecomesTheDefault) {
    SettingsPopup& popup = BuildPopup();
    // The field's event is handled although the popup has not been opened, since the popup has
    // listened from its first frame.
    popup.inputField->onEndEdit.Raise(std::string("Skipper"));
    EXPECT_EQ(KeyValueStore::GetString(DataManager::NickNameKey), "Skipper");
    popup.Open(false, nullptr);
    EXPECT_EQ(popup.inputField->text(), "Skipper");
    // An empty name is replaced by "Player" both in storage and in the field, so the two stay
    // alike without another Open.
    popup.inputField->onEndEdit.Raise(std::string());
    EXPECT_EQ(KeyValueStore::GetString(DataManager::NickNameKey), "Player");
    EXPECT_EQ(popup.inputField->text(), "Player");
}

TEST_F(SettingsAndMainMenuTest, TheCommunityButtonOpensTheRecordsLink) {
    SettingsPopup& popup = BuildPopup();
    auto& browser = world().Service<engine::web::Browser>();
    popup.communityButton->onClick.Raise();
    // Asserted because calling back() on an empty list is undefined.
    ASSERT_FALSE(browser.OpenedUrls().empty());
    // Compared with the configuration's own value, so the test holds when the link changes.
    EXPECT_EQ(browser.OpenedUrls().back(), configuration->HybridMeta.Config().CommunityUrl);
}

TEST_F(SettingsAndMainMenuTest, TheMenuFollowsTheFlowAndRaisesItsEvent) {
    configuration->CupRoulette.Config().IsEnabled = false;
    auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
    // One entry at level 0 opens the three steps from the first race on, their bits joined with |.
    flow->FlowLevels = {{0, Step::StartBoost | Step::Cups | Step::EndlessMode}};
    CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
    auto& menu = AddView<MainMenuScreen>("Menu");
    menu.BoostRVButton = &CreateObject("Boost", &menu.transform());
    menu.CupHUD = &CreateObject("Cup", &menu.transform());
    menu.EndlessModeButton = &CreateObject("Endless", &menu.transform());
    menu.LeaguesWidget = &CreateObject("Leagues", &menu.transform());
    StepFrames(1);
    int raised = 0;
    auto s = EventBus::OnMainMenu->Subscribe([&] { ++raised; });

    // The start boost step is open in both cases, so the power-ups version alone decides: version
    // 2 hides the boost button and the earlier kind shows it.
    const struct {
        bool powerUpsV2;
        bool boostShown;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        configuration->PowerUps.Config().IsV2 = c.powerUpsV2;
        // Both passes open the same menu. The first leaves the endless button active, so the
        // second Open has to hide it again for the check before the frame step to hold.
        menu.Open(false, nullptr);
        EXPECT_EQ(menu.BoostRVButton->activeSelf(), c.boostShown) << "v2 " << c.powerUpsV2;
        EXPECT_TRUE(menu.CupHUD->activeSelf());
        EXPECT_FALSE(menu.LeaguesWidget->activeSelf());
        // The endless button shows a frame later.
        EXPECT_FALSE(menu.EndlessModeButton->activeSelf());
        StepFrames(2);
        EXPECT_TRUE(menu.EndlessModeButton->activeSelf());
    }
    // One event for each Open. The subscription was made after the menu's first frame, so nothing
    // raised while it was built could count.
    EXPECT_EQ(raised, 2);
}

}  // namespace
