/*
 * Turns toaster records into items of two layouts. Awake readies both lists, Start hooks the
 * countdown and game-loaded events, and the game-loaded handler may hook the racer's boost event,
 * whose own handler feeds a record back through NewNotif. There a record is first offered to a
 * toaster already in the side list; when no merge happens, each list that has a template for the
 * kind adds an item and fills it.
 */
#include "screens/notifications/NewNotificationView.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/startup/ABTestLoader.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

// ---- NotificationConfig ----

void NewNotificationView::NotificationConfig::Init() {
    if (AnimatedToastersVerticalLayout* layout = _layout.get()) layout->Init();
    // Rebuilt from scratch, so Init can run again; when two entries share a kind, the later one
    // wins.
    _templatesMap.clear();
    for (const NotificationTemplate& entry : _templates) _templatesMap[entry.Type] = entry.Template;
}

void NewNotificationView::NotificationConfig::Clear() {
    if (AnimatedToastersVerticalLayout* layout = _layout.get()) layout->Clear();
}

GameplayNotification* NewNotificationView::NotificationConfig::GetNotification(NotificationType type) const {
    const AnimatedToastersVerticalLayout* layout = _layout.get();
    if (!layout) return nullptr;
    for (const auto& entry : layout->ActiveItems)
        if (entry.type == type) return entry.element.get();
    return nullptr;
}

GameplayNotification* NewNotificationView::NotificationConfig::GetNotificationText(NotificationType type) {
    const auto it = _templatesMap.find(type);
    GameplayNotification* itemTemplate = it == _templatesMap.end() ? nullptr : it->second.get();
    AnimatedToastersVerticalLayout* layout = _layout.get();
    if (!itemTemplate || !layout) return nullptr;
    // Whether the item persists is read from the template, not from the new toaster.
    engine::GameObject* object = layout->AddNewItem(itemTemplate->gameObject(), type, itemTemplate->IsPersistent());
    return object ? object->GetComponent<GameplayNotification>() : nullptr;
}

// ---- NewNotificationView ----

void NewNotificationView::Awake() {
    _sideNotifications.Init();
    _middleNotifications.Init();
}

void NewNotificationView::Start() {
    _countDownStart.value = EventBus::OnCountDownStart->Subscribe([this] { OnRaceStart(); });
    // Without a loader the boost event is not hooked either, since that happens in OnGameLoaded.
    if (auto* loader = ABTestLoader::Instance())
        _gameLoaded.value = loader->OnGameLoaded.Subscribe([this] { OnGameLoaded(); });
}

void NewNotificationView::OnDestroy() {
    // The handlers capture this, so they must not outlive the view.
    _countDownStart.value.Reset();
    _gameLoaded.value.Reset();
    _startBoost.value.Reset();
}

void NewNotificationView::OnGameLoaded() {
    if (FeatureManager::Configuration().StartBoost.Config().RpmMeterIsEnabled) return;
    const auto* player = PlayerController::Instance();
    Controller::PlayerCharController* racer = player ? player->characterController.get() : nullptr;
    if (racer) _startBoost.value = racer->StartBoostSucceed.Subscribe([this] { OnStartBoost(); });
}

void NewNotificationView::OnStartBoost() {
    auto info = std::make_shared<NotifInfo>(NotificationType::StartBoost);
    info->SetText(StartBoostText);
    NewNotif(info);
}

void NewNotificationView::OnRaceStart() {
    _sideNotifications.Clear();
    _middleNotifications.Clear();
}

void NewNotificationView::NewNotif(const std::shared_ptr<NotifInfo>& info) {
    // Toasters before "GO!" or after the race are dropped.
    if (!info || !GameManager::GameStarted) return;
    if (TryMergeNotification(*info)) return;
    // A kind with templates in both lists appears twice, once in each.
    if (GameplayNotification* middle = _middleNotifications.GetNotificationText(info->Type)) middle->Show(*info);
    if (GameplayNotification* side = _sideNotifications.GetNotificationText(info->Type)) side->Show(*info);
}

// Only the side list is searched. A Coin record of 5 with a Coin toaster shown becomes Merge(5)
// and adds no item. A Land record looks for a PerfectLand toaster; if none is shown, it goes on as
// a new toaster.
bool NewNotificationView::TryMergeNotification(const NotifInfo& info) {
    NotificationType shown = NotificationType::None;
    switch (info.Type) {
        case NotificationType::Coin:
        case NotificationType::Gem: shown = info.Type; break;
        case NotificationType::Land: shown = NotificationType::PerfectLand; break;
        default: return false;
    }
    GameplayNotification* toaster = _sideNotifications.GetNotification(shown);
    if (!toaster) return false;
    toaster->Merge(info.Amount());
    return true;
}
