/*
 * Opens rarity packs and single cards on the pack screen and replays packs that were put off. A
 * direct opening looks up the rarity's settings, opens the screen and passes the settings and the
 * callback on. Put-off packs live in a stored list: the opening of the main menu starts a routine
 * that waits for loading and then opens the oldest pack, and leaving such a pack removes it and
 * opens the next. The replaying flag spans that whole chain, so a main menu opened in between
 * starts nothing new.
 */
#include "cards/CardPackManager.h"

#include <string>
#include <utility>

#include "cards/CardPackScreen.h"
#include "collection/missions/MissionsReportController.h"
#include "core/prefs/PlayerPrefsString.h"
#include "core/startup/ABTestLoader.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/system/EnumTable.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::Cards {

namespace {

using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;
using Trevant::UISystem::UIManager;

// How long the main menu shows before a queued pack opens.
constexpr float ReplayDelaySeconds = 0.65f;

PlayerPrefsVars::PlayerPrefsString StoredQueue() {
    return PlayerPrefsVars::PlayerPrefsString(CardPackManager::CardPacksForLaterKey, "", true);
}

}  // namespace

void CardPackManager::Awake() {
    SingletonMB<CardPackManager>::Awake();
    // A manager that is not the singleton stops here, so it neither reads the queue nor subscribes
    // to the screens.
    if (Instance() != this) return;
    // Without a configuration the subscription below is skipped as well, so a main menu visit
    // replays nothing.
    if (!cardPackConfiguration) {
        engine::Log::Error("No CardPackConfiguration assigned to CardPackManager.");
        return;
    }
    LoadQueue();
    if (UIManager* ui = UIManager::Instance()) {
        // Removing first keeps the handler registered once, even if this hook runs again.
        ui->OnScreenOpened.Remove(this, &CardPackManager::OnScreenOpened);
        ui->OnScreenOpened.Add(this, &CardPackManager::OnScreenOpened);
    }
}

void CardPackManager::OnDestroy() {
    if (UIManager* ui = UIManager::Instance()) ui->OnScreenOpened.Remove(this, &CardPackManager::OnScreenOpened);
}

void CardPackManager::Update() {
    // Touches report as mouse button 0 too.
    if (engine::input::Input::GetMouseButtonDown(0))
        if (CardPackScreen* screen = cardPackScreen.get()) screen->Skip();
}

void CardPackManager::LoadQueue() {
    if (_queueLoaded) return;
    // Set before the reading, so a text that fails to parse is not tried again and a later call
    // cannot overwrite packs queued since.
    _queueLoaded = true;
    cardPacksForLaterWrapper = {};
    const PlayerPrefsVars::PlayerPrefsString stored = StoredQueue();
    const std::string text = stored.Value();
    if (text.empty()) return;
    CardPacksForLaterWrapper read;
    if (!engine::json::Json::FromJson(text, read)) {
        // Kept aside rather than overwritten by the next change of the queue.
        PlayerPrefsVars::PlayerPrefsString(std::string(CardPacksForLaterKey) + "_unreadable", "", true).SetValue(text);
        engine::Log::Warning("CardPackManager: the stored packs for later are unreadable and were set aside under " +
                             std::string(CardPacksForLaterKey) + "_unreadable; the queue starts empty.");
        return;
    }
    // A value outside the enum could find no settings and would then hold up the packs behind it,
    // so it is left out. The stored text itself changes only with the next StoreQueue.
    for (const ::CardRarity rarity : read.rarities) {
        if (engine::system::Enum<::CardRarity>::IsDefined(rarity))
            cardPacksForLaterWrapper.rarities.push_back(rarity);
        else
            engine::Log::Warning("CardPackManager: a stored pack for later of unknown rarity " +
                                 std::to_string(static_cast<int>(rarity)) + " is dropped.");
    }
}

void CardPackManager::StoreQueue() const {
    StoredQueue().SetValue(engine::json::Json::ToJson(cardPacksForLaterWrapper));
}

CardPackScreen* CardPackManager::OpenFor(::CardRarity cardPackRarity, const RarirySettings*& settings) {
    // Looked up before the screen opens, so a rarity without settings leaves the current screen in
    // place. The pointer leads into the configuration, which has to outlive its use.
    settings = Config() ? Config()->GetCardPackSettings(cardPackRarity) : nullptr;
    if (!settings) {
        engine::Log::Error("No CardPackSettings found with " + engine::system::Enum<::CardRarity>::ToString(cardPackRarity) + " rarity.");
        return nullptr;
    }
    UIManager* ui = UIManager::Instance();
    CardPackScreen* screen = ui ? ui->OpenScreen<CardPackScreen>() : nullptr;
    if (!screen) engine::Log::Error("CardPackManager: there is no CardPackScreen to open the pack on.");
    return screen;
}

void CardPackManager::OpenCardPack(::CardRarity cardPackRarity, std::function<void()> onCompleteCallBack,
                                   ScreenPlacement screenPlacement) {
    const RarirySettings* settings = nullptr;
    CardPackScreen* screen = OpenFor(cardPackRarity, settings);
    // A null screen means OpenFor has logged the reason; settings is certain to be set only when a
    // screen came back.
    if (!screen) return;
    screen->OpenCardPack(*settings, std::move(onCompleteCallBack), screenPlacement);
    MissionsReportController::ReportMission(MissionsType::Collect_Cardpack);
}

void CardPackManager::OpenCardPackWithPredefinedCards(std::vector<CardDataWrapper> predefinedCards,
                                                      ::CardRarity cardPackRarity,
                                                      std::function<void()> onCompleteCallBack,
                                                      ScreenPlacement screenPlacement) {
    const RarirySettings* settings = nullptr;
    CardPackScreen* screen = OpenFor(cardPackRarity, settings);
    if (!screen) return;
    screen->OpenCardPackWithPredefinedCards(std::move(predefinedCards), *settings, std::move(onCompleteCallBack),
                                            screenPlacement);
    MissionsReportController::ReportMission(MissionsType::Collect_Cardpack);
}

void CardPackManager::OpenCard(std::shared_ptr<CardData> cardData, std::function<void()> onCompleteCallBack) {
    // Checked before the screen opens, so a null card changes nothing on display. No settings are
    // looked up for a single card and no pack mission is reported.
    if (!cardData) {
        engine::Log::Error("Incorrect CardData.");
        return;
    }
    UIManager* ui = UIManager::Instance();
    CardPackScreen* screen = ui ? ui->OpenScreen<CardPackScreen>() : nullptr;
    if (!screen) {
        engine::Log::Error("CardPackManager: there is no CardPackScreen to open the card on.");
        return;
    }
    screen->OpenCard(std::move(cardData), std::move(onCompleteCallBack));
}

void CardPackManager::RegisterCardPackForLater(::CardRarity cardPackRarity) {
    // Without a configuration the queue was not read at creation: read it now so the stored packs
    // are kept beside the new one (they open once a configuration is there).
    LoadQueue();
    cardPacksForLaterWrapper.rarities.push_back(cardPackRarity);
    StoreQueue();
}

void CardPackManager::OnScreenOpened(Trevant::UISystem::UIScreen* screen) {
    if (!dynamic_cast<MainMenuScreen*>(screen) || cardPacksForLaterWrapper.rarities.empty()) return;
    // A queued pack waiting or showing is never started a second time.
    if (_replaying) return;
    // Set before the routine starts, so a main menu opened again during the wait does not start a
    // second one.
    _replaying = true;
    _replayRoutine = StartRoutine(ReplayWhenLoaded());
}

engine::Routine CardPackManager::ReplayWhenLoaded() {
    const engine::WaitUntil loaded([] { return *ABTestLoader::IsLoadingComplete; });
    co_await loaded;
    co_await engine::WaitForSeconds(ReplayDelaySeconds);
    ProcessCardsForLater();
}

void CardPackManager::ProcessCardsForLater() {
    if (cardPacksForLaterWrapper.rarities.empty()) {
        _replaying = false;
        if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
        return;
    }
    // The pack is only read here, not removed: it leaves the list in OnQueuedPackLeft, so a game
    // closed while it shows finds it queued again. With packs A and B stored, A opens; leaving it
    // stores B alone and opens B; leaving that stores an empty list and opens the main menu tab.
    const ::CardRarity rarity = cardPacksForLaterWrapper.rarities.front();
    const RarirySettings* settings = nullptr;
    CardPackScreen* screen = OpenFor(rarity, settings);
    if (!screen) {
        // It stays queued for a later visit; the packs behind it wait with it.
        _replaying = false;
        return;
    }
    _replaying = true;
    // The reference gives null once the manager is destroyed, so a screen that outlives it calls
    // nothing.
    screen->OpenCardPack(*settings, [this, self = engine::Ref<CardPackManager>(this)] {
        if (self.get()) OnQueuedPackLeft();
    }, ScreenPlacement::endLevel);
    // Left by continue only: no play again into a race from a pack of an earlier round.
    screen->SetReplayedPack(true);
    MissionsReportController::ReportMission(MissionsType::Collect_Cardpack);
}

void CardPackManager::OnQueuedPackLeft() {
    // Packs registered while this one was showing went to the back, so the front is still the pack
    // just left.
    if (!cardPacksForLaterWrapper.rarities.empty())
        cardPacksForLaterWrapper.rarities.erase(cardPacksForLaterWrapper.rarities.begin());
    StoreQueue();
    ProcessCardsForLater();
}

}  // namespace Trevant::Features::Cards
