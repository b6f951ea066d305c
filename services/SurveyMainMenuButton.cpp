/*
 * Offers the configured survey while its address is allowed and differs from the last one stored
 * as completed. A tap opens the popup, subscribes to its result and only then loads the page.
 * Success stores the address and hides the button; failure leaves both the button and the survey
 * available.
 */
#include "services/SurveyMainMenuButton.h"

#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/WebClient.h"
#include "services/SurveyPopup.h"
#include "services/records/SurveyRemoteConfig.h"
#include "services/records/SurveySettings.h"
#include "ui/UIManager.h"

using Store = engine::storage::KeyValueStore;

SurveySettings SurveySettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<SurveySettings>("SurveySettings", DataFile);
}

namespace {

const Trevant::Features::Survey::SurveyRemoteConfig& Record() {
    return FeatureManager::Configuration().Survey.Config();
}

// Only https pages of the hosts the survey settings allow (registered with the web client).
bool IsUrlAllowed(const std::string& url) {
    engine::World* world = engine::World::Current();
    // Without a current world there is no client to ask, and the address counts as not allowed.
    return world && world->Service<engine::web::WebClient>().IsWebViewUrlAllowed(url);
}

}  // namespace

bool SurveyMainMenuButton::IsSurveyActive() const {
    // Tested first, so the survey record is not read while the feature is off.
    if (!FeatureManager::Configuration().Survey) return false;
    const std::string url = SurveyUrl();
    return url != GetLastSurvey() && IsUrlAllowed(url);
}

std::string SurveyMainMenuButton::SurveyUrl() const { return Record().SurveyUrl; }

std::string SurveyMainMenuButton::GetLastSurvey() { return Store::GetString(SurveyKey); }

void SurveyMainMenuButton::ClearSavedData() {
    Store::SetString(SurveyKey, "");
    Store::Save();
}

void SurveyMainMenuButton::Start() {
    if (auto* b = button.get()) {
        const engine::Ref<SurveyMainMenuButton> self(this);
        _click.value = b->onClick.Subscribe([self] {
            if (SurveyMainMenuButton* survey = self.get()) survey->OnClick();
        });
    }
    // Visibility is settled here and next touched when a survey completes; a record that changes
    // in between is caught by the check in OnClick.
    gameObject().SetActive(IsSurveyActive());
}

void SurveyMainMenuButton::OnDestroy() { UnregisterEvents(); }

void SurveyMainMenuButton::OnClick() {
    // Checked again: the record may have changed since the button showed.
    if (!IsSurveyActive()) return;
    // The previous survey is forgotten as soon as a new one is tapped. If A was completed, the
    // record names B and the player gives B up, nothing is stored, so A would be offered again
    // should the record return to it.
    ClearSavedData();
    auto* ui = Trevant::UISystem::UIManager::Instance();
    SurveyPopup* popup = ui ? ui->OpenPopup<SurveyPopup>() : nullptr;
    if (!popup) return;
    _surveyPopup = popup;
    // Must come before Display: when the web view template cannot be created, the popup reports
    // failure inside that very call, and a later subscription would miss it.
    RegisterEvents();
    popup->Display(SurveyUrl(), Record().CloseURLPattern);
}

void SurveyMainMenuButton::RegisterEvents() {
    SurveyPopup* popup = _surveyPopup.get();
    if (!popup) return;
    const engine::Ref<SurveyMainMenuButton> self(this);
    _popupDone.value = popup->OnComplete.Subscribe([self](bool success) {
        if (SurveyMainMenuButton* survey = self.get()) survey->OnSurveyClosed(success);
    });
}

void SurveyMainMenuButton::UnregisterEvents() {
    _popupDone.value = {};
    _surveyPopup = nullptr;
}

void SurveyMainMenuButton::OnSurveyClosed(bool success) {
    // Unregistering first means a popup's result is handled once, whatever follows.
    UnregisterEvents();
    if (!success) return;
    gameObject().SetActive(false);
    Store::SetString(SurveyKey, SurveyUrl());
    Store::Save();
}
