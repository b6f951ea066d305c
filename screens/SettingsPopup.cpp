/*
 * Connects the settings controls to stored player data, the privacy settings and the community
 * link. Awake subscribes the buttons and the name field, and OnDestroy drops those subscriptions.
 * Each Open reloads the name and the four switches from DataManager, and changes go back there
 * through callbacks. Enabling and disabling the popup is also announced over EventBus.
 */
#include "screens/SettingsPopup.h"

#include "collection/missions/MissionsReportController.h"
#include "core/EventBus.h"
#include "core/components/SettingsToggle.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/web/Browser.h"

using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;

void SettingsPopup::Awake() {
    UIPopup::Awake();
    if (auto* button = gdprButton.get()) _gdprClick.value = button->onClick.Subscribe([this] { OnGDPRButtonClick(); });
    if (auto* button = communityButton.get())
        _communityClick.value = button->onClick.Subscribe([this] { OnCommunityButtonClick(); });
    if (auto* field = inputField.get())
        _endEdit.value = field->onEndEdit.Subscribe([this](const std::string& name) { OnInputFieldEndEdit(name); });
    // The callback holds the button's reference and not the popup, so an answer that arrives after
    // the button is gone finds null and does nothing.
    engine::Ref<engine::ui::Button> privacy = gdprButton;
    KelmorTarvo::RequestGdprApplicability([privacy](bool applies) {
        if (auto* button = privacy.get()) button->gameObject().SetActive(applies);
    });
    FillName();
}

void SettingsPopup::OnDestroy() {
    _gdprClick.value.Reset();
    _communityClick.value.Reset();
    _endEdit.value.Reset();
}

void SettingsPopup::OnEnable() {
    UIPopup::OnEnable();
    EventBus::OnSettingPanelEnabled->Raise(true);
}

void SettingsPopup::OnDisable() {
    UIPopup::OnDisable();
    EventBus::OnSettingPanelEnabled->Raise(false);
}

void SettingsPopup::FillName() {
    // Filled without notifying, so that showing the stored name isn't taken for an edit.
    if (auto* field = inputField.get()) field->SetTextWithoutNotify(DataManager::GetNickName());
}

void SettingsPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIPopup::Open(useTransition, transitionParams);
    FillName();
    struct Switch {
        const engine::Ref<Game::SettingsToggle>& toggle;
        bool stored;
        void (*store)(bool);
    };
    const Switch switches[] = {
        {soundToggle, DataManager::IsSFXActive(), &DataManager::SetSFX},
        {notificationToggle, DataManager::IsNotificationActive(), &DataManager::SetNotification},
        {musicToggle, DataManager::IsMusicActive(), &DataManager::SetMusic},
        {vibrationToggle, DataManager::IsHapticActive(), &DataManager::SetHaptic},
    };
    for (const Switch& s : switches) {
        Game::SettingsToggle* toggle = s.toggle.get();
        if (!toggle) continue;
        engine::Ref<Game::SettingsToggle> ref(toggle);
        // The Switch array ends with this call, so the callback copies what it needs: the toggle's
        // reference and the setter. It stores the toggle's state as it is when the callback runs.
        toggle->Init(s.stored, [ref, store = s.store] {
            if (const auto* t = ref.get()) store(t->IsOn());
        });
    }
}

void SettingsPopup::OnGDPRButtonClick() { KelmorTarvo::ShowGDPRSettings(); }

void SettingsPopup::OnCommunityButtonClick() {
    const std::string& url = FeatureManager::Configuration().HybridMeta.Config().CommunityUrl;
    // Without a world no page opens, but the mission is still reported.
    if (engine::World* world = engine::World::Current()) world->Service<engine::web::Browser>().OpenURL(url);
    MissionsReportController::ReportMission(MissionsType::Community);
}

// Only a zero-length name is replaced by the default; one made of spaces is stored as typed.
void SettingsPopup::OnInputFieldEndEdit(const std::string& playerName) {
    if (!playerName.empty()) {
        DataManager::SetNickName(playerName);
        return;
    }
    DataManager::SetNickName(DataManager::DefaultNickName);
    FillName();
}
